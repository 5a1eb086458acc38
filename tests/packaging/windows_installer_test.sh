#!/usr/bin/env bash
# The Windows installer under Wine: run silently it puts the program under Program Files with a
# Start-menu shortcut and an entry in the installed-programs list; the installed program starts
# and shows its window on a private X server; the uninstaller, run silently, takes away every
# file and the registry entry the installer made. The portable zip holds the program alone.
# It runs in a Wine prefix of its own, made in FOLDER, whose programs all see the X server.
#   windows_installer_test.sh WINE_PREFIX_SCRIPT FOLDER SETUP.exe PORTABLE.zip
set -euo pipefail
wine_prefix=$1
folder=$(realpath -m "$2")
setup=$(realpath "$3")
portable=$(realpath "$4")
drive=$folder/prefix/drive_c
product=Zorvek多功能闹钟
install_dir="$drive/Program Files/$product"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZorvekAlarmClock'
work=$(mktemp -d)
program=

finish() {
  "$wine_prefix" end "$folder" >/dev/null 2>&1 || true
  [[ -z $program ]] || wait "$program" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { "$wine_prefix" run "$folder" "$@"; }
# Polls a command every 0.2 s for up to SECONDS.
wait_until() {
  local tries=$(($1 * 5))
  shift
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.2
  done
}
# The files of the prefix's drive, but for the temporary folders that Wine's programs use.
files_of_drive() {
  (cd "$drive" && find . -path './users/*/Temp' -prune -o -path './windows/temp' -prune -o -print |
    sort)
}
# The installed-programs entry, exported by Wine's reg in UTF-16 and read here in UTF-8.
entry() {
  run reg export "$key" 'C:\entry.reg' /y >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$drive/entry.reg" | tr -d '\r'
  rm -f "$drive/entry.reg"
}

# The prefix comes with an X server of its own, where the installed program shows.
"$wine_prefix" start "$folder" >/dev/null 2>&1 || fail "no Wine prefix"
export DISPLAY=:$(head -n1 "$folder/display")

(cd "$work" && cmake -E tar tf "$portable") >"$work/zip"
[[ $(cat "$work/zip") == zorvek-alarm-clock.exe ]] || fail "the zip holds: $(cat "$work/zip")"

files_of_drive >"$work/before"
run "$setup" /S || fail "the installer ended with $?"
files_of_drive >"$work/installed"
comm -13 "$work/before" "$work/installed" >"$work/made"
for made in "./Program Files/$product/zorvek-alarm-clock.exe" \
  "./Program Files/$product/uninstall.exe" \
  "./ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"; do
  grep -qxF "$made" "$work/made" || fail "the installer did not make $made"
done
[[ -s $shortcut ]] || fail "no Start-menu shortcut"

entry >"$work/entry" || fail "no entry in the installed-programs list"
for value in "\"DisplayName\"=\"$product\"" '"DisplayVersion"="1.1.0.0"' \
  "\"DisplayIcon\"=\"C:\\\\Program Files\\\\$product\\\\zorvek-alarm-clock.exe,0\"" \
  "\"UninstallString\"=\"\\\"C:\\\\Program Files\\\\$product\\\\uninstall.exe\\\"\""; do
  grep -qxF "$value" "$work/entry" || fail "the entry lacks $value: $(cat "$work/entry")"
done

# The installed program: its window shows, then it is ended.
run "C:\\Program Files\\$product\\zorvek-alarm-clock.exe" &
program=$!
wait_until 60 xdotool search --onlyvisible --name '^Zorvek' >/dev/null ||
  fail "the installed program showed no window"
run taskkill /f /im zorvek-alarm-clock.exe >/dev/null 2>&1 || fail "the program could not be ended"
wait "$program" 2>/dev/null || true
program=

# The uninstaller copies itself to a temporary folder and carries on from there.
run "C:\\Program Files\\$product\\uninstall.exe" /S || fail "the uninstaller ended with $?"
wait_until 60 test ! -e "$install_dir" || fail "the program's folder is still there"
files_of_drive >"$work/after"
left=$(comm -12 "$work/made" "$work/after")
[[ -z $left ]] || fail "the uninstaller left $left"
! entry >/dev/null || fail "the installed-programs entry is still there"
echo "installed, started and uninstalled without a trace"
