#!/usr/bin/env bash
# under_dark_desktop_theme.sh LOOK_TESTS: runs the look tests under the dark variant of the GTK
# desktop theme, which Qt follows through its gtk3 platform theme, on a private X server that GTK
# reads the theme on. Everything started here is stopped on exit.
set -euo pipefail
look_tests=$1
source "$(dirname "$0")/../e2e/desktop_test.sh"
begin_desktop_test dark-theme
make_private_home "$root"
start_x_server "$root"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/desktop_theme_leaks.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark DARK_DESKTOP_THEME=1 "$look_tests"
