#!/usr/bin/env bash
# The built program on a private desktop, held up across its alarm second: armed to run a marker
# script, stopped with SIGSTOP 1.5 s before the moment and continued with SIGCONT 1.5 s after it.
#   within-grace: the program's own grace; once it goes on, the script runs, once, and no notice
#                 comes.
#   beyond-grace: a grace of 1.5 s, which the test sets through ZORVEK_TEST_ALARM_GRACE_MS; the
#                 notice of a moment passed comes, the script never runs, and Enter closes the
#                 notice.
# Usage: stopped_across_alarm_test.sh PROGRAM SCREEN_PROBE DESIGN_FILE TEXTS_FILE within-grace|beyond-grace
set -euo pipefail
program=$1 screen_probe=$2 design_file=$3 texts_file=$4 kind=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"
source "$here/alarm_action_steps.sh"

begin_desktop_test e2e-stopped

export TZ=CST-8
start_private_session
case $kind in
  within-grace) ;;
  beyond-grace) export ZORVEK_TEST_ALARM_GRACE_MS=1500 ;;
  *) fail "unknown kind $kind" ;;
esac

marker=$root/marker.sh marks=$root/marks
printf '#!/bin/sh\ndate +%%s.%%N >>%s\n' "$marks" >"$marker"
chmod +x "$marker"

start_program
click_control 运行程序x
type_into 编辑框1 "$marker"
start_before=$(control_digest 按钮2)
arm_alarm_ahead
note "armed for $alarm_moment in $TZ"

# Stopped 1.5 s before the moment, once 按钮2 shows that it took the click, which arm_alarm_ahead
# made at least 2.5 s before the moment.
button_changed() { [[ $(control_digest 按钮2) != "$start_before" ]]; }
wait_until 2 button_changed || fail "按钮2 did not change its caption when clicked"
until_moment_plus -1500
kill -STOP "$program_pid"
stopped_at=$EPOCHREALTIME
note "stopped"
awk -v t="$stopped_at" -v m="$alarm_moment" 'BEGIN { exit !(t < m) }' ||
  fail "the program was stopped only after its moment ($(from_moment "$stopped_at") s): nothing was held up"
until_moment_plus 1500
kill -CONT "$program_pid"
note "continued after $(awk -v a="$stopped_at" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }') s"

marker_ran() { [[ -s $marks ]]; }
case $kind in
  within-grace)
    wait_until 5 marker_ran || fail "the marker script did not run within 5 s of SIGCONT"
    note "the marker script ran at $(from_moment "$(head -n1 "$marks")") s"
    sleep 3
    runs=$(wc -l <"$marks")
    ((runs == 1)) || problem "the marker script ran $runs times, not once"
    [[ -z $(window_titled "$(text_of 信息)") ]] || problem "a window titled '$(text_of 信息)' came"
    ;;
  beyond-grace)
    expect_notice
    sleep 3
    [[ ! -e $marks ]] || problem "the marker script ran, at $(from_moment "$(head -n1 "$marks")") s"
    expect_enter_closes_notice
    ;;
esac
alive "$program_pid" || fail "the program ended"
expect_clock_ticking "after it went on"

((failures == 0)) || fail "$failures checks failed"
echo "PASS ($kind): held up across its alarm second, the program did what it should once it went on"
