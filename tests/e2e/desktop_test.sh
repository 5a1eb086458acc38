# Sourced by the tests that run on a private desktop (private_desktop.sh, which it sources): how
# such a test reports failed checks, and its temporary folder, cleaned up with the desktop on exit.

# Reports a failed check and ends the test.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Reports a failed check that leaves the later checks worth running; counted in $failures.
failures=0
problem() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

source "$(dirname "${BASH_SOURCE[0]}")/private_desktop.sh"

# Makes $root, a new temporary folder named after NAME, and on exit stops the private desktop and
# removes the folder, first showing the end of LOG (a file in $root, program.log unless given)
# when the test failed.
begin_desktop_test() {
  root=$(mktemp -d "/tmp/$1.XXXXXX")
  output_log=$root/${2:-program.log}
  trap end_desktop_test EXIT
  trap 'exit 1' INT TERM HUP
}

# The desktop most tests run the program on: Qt with none of the machine's settings (the program
# chooses X11 itself, on its DISPLAY), the C.UTF-8 locale, a home of the test's own, an X server and
# the session and system buses.
start_private_session() {
  unset "${!QT_@}"
  export LC_ALL=C.UTF-8
  make_private_home "$root"
  start_x_server "$root"
  start_buses "$root"
}

end_desktop_test() {
  local status=$?
  if ((status != 0)) && [[ -s $output_log ]]; then
    echo "--- output of $(basename "$output_log") ---" >&2
    tail -n 40 "$output_log" >&2
  fi
  stop_private_desktop
  rm -rf "$root"
}
