#!/usr/bin/env bash
# `cmake --install` into an empty prefix puts the program, its desktop entry and its icon where
# the freedesktop conventions say, and the entry starts the program and shows the icon installed.
# Usage: install_layout_test.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/zorvek-alarm-clock.desktop
[[ -f $entry ]] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
key() { sed -n "s/^$1=//p" "$entry"; }
[[ $(key Name) == "Zorvek多功能闹钟" ]] || fail "Name is '$(key Name)'"
[[ $(key Categories) == "Utility;Clock;" ]] || fail "Categories are '$(key Categories)'"
[[ -x $prefix/bin/$(key Exec) ]] || fail "Exec '$(key Exec)' is not a program in $prefix/bin"

icon=$prefix/share/icons/hicolor/48x48/apps/$(key Icon).png
[[ -f $icon ]] || fail "Icon '$(key Icon)' is not in the hicolor 48x48 folder"
# PNG header: width and height (4 bytes each, big-endian), bit depth, colour type (2 = RGB).
read -r -a header < <(od -An -tu1 -j16 -N10 "$icon")
[[ ${header[*]} == "0 0 0 48 0 0 0 48 8 2" ]] || fail "the icon is not 48 x 48 in 24-bit colour: ${header[*]}"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
