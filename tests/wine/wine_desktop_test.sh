# Sourced after desktop_test.sh and main_window_driver.sh by the tests of the Windows program
# under Wine on a private X server: a fresh Wine prefix of the test's own with its X server, ended
# with every program still running in it when the test ends, also when it fails; the program
# started in it; and the keys that select a box's text in a Windows edit field.
wine_prefix=$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh

# Selecting a box's text with the keys every Windows edit field knows.
select_words() {
  echo "$(click_words "$1" 8) key --clearmodifiers End shift+Home"
}

# Makes $root (named after NAME) with a home of its own, and in it a fresh prefix, $wine_folder,
# whose X server DISPLAY then names.
begin_wine_test() {
  begin_desktop_test "$1"
  wine_folder=$root/wine
  trap end_wine_test EXIT
  make_private_home "$root"
  "$wine_prefix" start "$wine_folder" >"$root/prefix.log" 2>&1 ||
    fail "no Wine prefix: $(tail -5 "$root/prefix.log")"
  export DISPLAY=:$(head -n1 "$wine_folder/display")
}

end_wine_test() {
  local status=$?
  "$wine_prefix" end "$wine_folder" >/dev/null 2>&1 || true
  set +e
  (exit "$status")
  end_desktop_test
}

# Runs a Windows program in the prefix and gives its exit code.
run_in_prefix() {
  "$wine_prefix" run "$wine_folder" "$@"
}

# Starts the Windows program EXE in the prefix as start_program does.
start_windows_program() {
  program=$wine_prefix
  start_program run "$wine_folder" "$1"
}
