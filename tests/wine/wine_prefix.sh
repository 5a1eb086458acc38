#!/usr/bin/env bash
# The Wine prefix in which the Windows build's tests run, private to one build folder:
#   wine_prefix.sh start FOLDER             makes a fresh prefix in FOLDER and starts its server
#                                           and a private X display for its windows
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

# The private X server: its display number and process id are kept in FOLDER.
display_file=$folder/display
xvfb_pid_file=$folder/xvfb.pid

start_display() {
  local n=90
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  echo $! >"$xvfb_pid_file"
  echo ":$n" >"$display_file"
  for _ in $(seq 100); do
    [[ -e /tmp/.X11-unix/X$n ]] && return 0
    kill -0 "$(cat "$xvfb_pid_file")" 2>/dev/null || break
    sleep 0.1
  done
  echo "wine_prefix.sh: the X server on :$n did not start" >&2
  exit 1
}

stop_display() {
  [[ -e $xvfb_pid_file ]] || return 0
  kill "$(cat "$xvfb_pid_file")" 2>/dev/null || true
  rm -f "$xvfb_pid_file" "$display_file"
}

[[ -e $display_file ]] && DISPLAY=$(cat "$display_file") && export DISPLAY

case $command in
  start)
    wineserver -k 2>/dev/null || true
    stop_display
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX" "$locales"
    start_display
    export DISPLAY=$(cat "$display_file")
    [[ -e $locales/$chinese/LC_CTYPE ]] || localedef -i zh_CN -f UTF-8 "$locales/$chinese"
    # The server stays up between the tests' programs (and a minute after the last), so that
    # each program starts at once.
    wineserver -p60
    in_chinese wineboot -i
    # Wine falls back to code page 1252 without a word when it cannot use the locale.
    if ! in_chinese wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP |
      grep -q 'REG_SZ *936'; then
      echo "wine_prefix.sh: the prefix's ANSI code page is not 936" >&2
      exit 1
    fi
    ;;
  run)
    in_chinese wine "$@"
    ;;
  end)
    wineserver -k || true
    wineserver -w
    stop_display
    ;;
  *)
    echo "usage: wine_prefix.sh start|run|end FOLDER [PROGRAM ARGS]" >&2
    exit 2
    ;;
esac
