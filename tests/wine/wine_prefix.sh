#!/usr/bin/env bash
# The Wine prefix in which the Windows build's tests run, private to one build folder:
#   wine_prefix.sh start FOLDER             makes a fresh prefix in FOLDER and starts its server
#   wine_prefix.sh run FOLDER PROGRAM ARGS  runs a Windows program in it and gives its exit code
#   wine_prefix.sh end FOLDER               ends its server and every program still running in it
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

case $command in
  start)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX" "$locales"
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
    ;;
  *)
    echo "usage: wine_prefix.sh start|run|end FOLDER [PROGRAM ARGS]" >&2
    exit 2
    ;;
esac
