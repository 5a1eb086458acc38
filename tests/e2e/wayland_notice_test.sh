#!/usr/bin/env bash
# The built program on a native Wayland desktop without XWayland: a headless Weston of the test's
# own, its session bus with a stand-in notification service. The program starts there (its main
# window made on the compositor under its title), and when an armed alarm fires, its notice
# arrives at the notification service: urgent, under the program's name and icon, with the
# balloon's text. No input reaches a window on a headless Weston, so the test arms the alarm
# through the accessibility tree, as a screen reader's user could.
# Usage: wayland_notice_test.sh PROGRAM NOTIFICATION_SERVICE ARM_ALARM_ATSPI TEXTS_FILE
set -euo pipefail
program=$1 notification_service=$2 arm_alarm=$3 texts_file=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"

begin_desktop_test e2e-wayland

text_of() { sed -n "s/^$1 = //p" "$texts_file"; }

unset "${!QT_@}" DISPLAY
export TZ=CST-8 LC_ALL=C.UTF-8
make_private_home "$root"
start_buses "$root"

# Weston on no hardware, with no X server beside it, its socket in the test's runtime folder.
start_group weston --backend=headless-backend.so --socket=wayland-alarm --idle-time=0 \
  --width=1024 --height=768 >"$root/weston.log" 2>&1
wait_until 30 test -S "$XDG_RUNTIME_DIR/wayland-alarm" || fail "Weston did not start: $(tail -5 "$root/weston.log")"
export WAYLAND_DISPLAY=wayland-alarm

start_group "$notification_service" >"$root/notices.log" 2>&1
wait_until 30 grep -q '^serving$' "$root/notices.log" || fail "the stand-in notification service did not start"

# The client side of the program's Wayland traffic goes to its log, where its windows show.
QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client \
  start_group "$program" >"$root/program.log" 2>&1
program_pid=$!
title=$(text_of 标题)
main_window_made() { grep -aqF "set_title(\"$title\")" "$root/program.log"; }
wait_until 60 main_window_made || fail "no window titled $title made on Weston within 60 s"
alive "$program_pid" || fail "the program ended"
echo "the main window is on Weston"

# The script picks the moment once it has found every control, and says which it armed for.
armed=$(/usr/bin/python3 "$arm_alarm" "$(basename "$program")" "$(text_of 闹铃)" "$(text_of 开始)") ||
  fail "the alarm could not be armed through the accessibility tree"
echo "$armed"
alarm_moment=$(sed -n 's/^armed for \([0-9]*\)$/\1/p' <<<"$armed")
[[ -n $alarm_moment ]] || fail "the arming script named no moment"

notice="app=Zorvek多功能闹钟 icon=zorvek-alarm-clock summary=Zorvek多功能闹钟 body=$(text_of 时间到了) urgency=2"
notified() { grep -qF "Notify 1 $notice" "$root/notices.log"; }
wait_until $((alarm_moment + 5 - ${EPOCHREALTIME%.*})) notified ||
  fail "no notice within 5 s of the moment; the service saw: $(cat "$root/notices.log")"
notified_at=$EPOCHREALTIME
awk -v at="$notified_at" -v moment="$alarm_moment" 'BEGIN { exit !(at >= moment) }' ||
  fail "the notice came before the moment"
# The alarm second has two ticks of the alarm timer: the second notice replaces the first.
replaced() { grep -q '^CloseNotification 1$' "$root/notices.log" && grep -q '^Notify 2 ' "$root/notices.log"; }
wait_until 3 replaced || problem "the second tick did not replace the notice: $(cat "$root/notices.log")"
alive "$program_pid" || fail "the program ended"
echo "notices: $(tr '\n' ';' <"$root/notices.log")"
((failures == 0)) || exit 1
echo "PASS"
