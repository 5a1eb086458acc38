#!/usr/bin/env bash
# The Wine prefix in which the Windows build's tests run, private to one build folder:
#   wine_prefix.sh start FOLDER             makes a fresh prefix in FOLDER, starts a private X
#                                           display of 1024 × 768 for its windows and its server
#   wine_prefix.sh run FOLDER PROGRAM ARGS  runs a Windows program in it and gives its exit code
#   wine_prefix.sh end FOLDER               ends its server, every program still running in it
#                                           and its display
# Programs run with the ANSI code page 936, which Wine takes from the Chinese locale made here in
# FOLDER, and without Wine's debugging messages.
set -euo pipefail
command=$1
folder=$(realpath -m "$2")
shift 2

export WINEPREFIX=$folder/prefix
export WINEDEBUG=-all
locales=$folder/locale
chinese=zh_CN.UTF-8
# The programs need neither the .NET nor the web-browser component, whose installers would ask,
# nor the desktop's menu entries for a prefix that lives as long as a test run.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

in_chinese() { LOCPATH=$locales LC_ALL=$chinese "$@"; }

# The display's number and its server's process, kept in FOLDER while it runs.
display_file=$folder/display
xvfb_pid_file=$folder/xvfb.pid

end_display() {
  if [[ -e $xvfb_pid_file ]]; then
    kill "$(cat "$xvfb_pid_file")" 2>/dev/null || true
    rm -f "$xvfb_pid_file" "$display_file"
  fi
}

start_display() {
  end_display
  # Xvfb picks a free display and writes its number; its output goes to a file, so that the
  # test run does not wait for it.
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >"$folder/xvfb.log" 2>&1 &
  echo $! >"$xvfb_pid_file"
  for _ in $(seq 100); do
    [[ -s $display_file ]] && break
    sleep 0.1
  done
  [[ -s $display_file ]] || { echo "wine_prefix.sh: Xvfb did not start" >&2; exit 1; }
}

[[ -s $display_file ]] && export DISPLAY=:$(head -n1 "$display_file")

case $command in
  start)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX" "$locales"
    start_display
    export DISPLAY=:$(head -n1 "$display_file")
    [[ -e $locales/$chinese/LC_CTYPE ]] || localedef -i zh_CN -f UTF-8 "$locales/$chinese"
    # The server stays up between the tests' programs (and a minute after the last), so that
    # each program starts at once.
    wineserver -p60
    # Its output goes to a file: the desktop process it starts stays, and would hold the test
    # run's output open.
    in_chinese wineboot -i >"$folder/wineboot.log" 2>&1
    # Wine falls back to code page 1252 without a word when it cannot use the locale.
    if ! in_chinese wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP |
      grep -q 'REG_SZ *936'; then
      echo "wine_prefix.sh: the prefix's ANSI code page is not 936" >&2
      exit 1
    fi
    ;;
  run)
    # Now and then, with several programs starting at once, Wine's loader loses its connection
    # to the server before the program has run at all ("wine client error"); such a start is
    # made once more. Whatever the program itself does counts as it is.
    errors=$(mktemp)
    status=0
    in_chinese wine "$@" 2>"$errors" || status=$?
    if ((status != 0)) && grep -q '^wine client error' "$errors"; then
      status=0
      in_chinese wine "$@" 2>"$errors" || status=$?
    fi
    cat "$errors" >&2
    rm -f "$errors"
    exit "$status"
    ;;
  end)
    wineserver -k || true
    wineserver -w
    end_display
    ;;
  *)
    echo "usage: wine_prefix.sh start|run|end FOLDER [PROGRAM ARGS]" >&2
    exit 2
    ;;
esac
