#!/usr/bin/env bash
# `cmake --install` into an empty prefix puts the program, its desktop entry and its icon in every
# usual size where the freedesktop conventions say, and the entry starts the program and shows the
# icon installed.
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

# The icon in each of the usual sizes, every one drawn at its size in 24-bit colour, and scalable.
for pixels in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${pixels}x${pixels}/apps/$(key Icon).png
  [[ -f $icon ]] || fail "Icon '$(key Icon)' is not in the hicolor ${pixels}x${pixels} folder"
  # PNG header: width and height (4 bytes each, big-endian), bit depth, colour type (2 = RGB).
  read -r -a header < <(od -An -tu1 -j16 -N10 "$icon")
  expected="0 0 $((pixels / 256)) $((pixels % 256)) 0 0 $((pixels / 256)) $((pixels % 256)) 8 2"
  [[ ${header[*]} == "$expected" ]] ||
    fail "the icon is not $pixels x $pixels in 24-bit colour: ${header[*]}"
done
scalable=$prefix/share/icons/hicolor/scalable/apps/$(key Icon).svg
[[ $(file -b --mime-type "$scalable" 2>/dev/null) == image/svg+xml ]] ||
  fail "Icon '$(key Icon)' is not a scalable picture in the hicolor scalable folder"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
