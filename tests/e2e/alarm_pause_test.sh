#!/usr/bin/env bash
# The built program on a private desktop: the alarm rings with its melody, heard on the null
# sink's recording; a click on 暂 停 pauses the alarm and the recording falls silent, while the
# program runs on with its clock ticking.
# Usage: alarm_pause_test.sh PROGRAM SCREEN_PROBE SOUND_LEVELS DESIGN_FILE TEXTS_FILE
set -euo pipefail
program=$1 screen_probe=$2 sound_levels=$3 design_file=$4 texts_file=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"

begin_desktop_test e2e-pause

export TZ=CST-8
start_private_session
start_sound_server "$root"
start_recording "$root/recording.raw"

# A 100 ms window this loud (RMS) carries the melody; one this quiet is silence.
loud=300 quiet=30
# The recording's 100 ms windows, each as its start (seconds since the epoch) and its RMS.
levels() {
  "$sound_levels" "$root/recording.raw" "$recording_rate" 100 |
    awk -v start="$recording_start" '{ printf "%.3f %s\n", start + $1, $2 }'
}
# Whether the recording reaches the epoch time END.
recorded_until() {
  awk -v start="$recording_start" -v bytes="$(stat -c %s "$root/recording.raw")" -v rate=$recording_rate \
    -v end="$1" 'BEGIN { exit !(start + bytes / (2 * rate) >= end) }'
}
ringing() { levels | awk -v from="$alarm_moment" -v loud=$loud '$1 >= from && $2 >= loud { f = 1 } END { exit !f }'; }

start_program

click_control 闹铃x
arm_alarm_ahead
echo "armed for $alarm_moment"
wait_until $((alarm_moment + 5 - ${EPOCHREALTIME%.*})) ringing ||
  fail "the alarm's melody was not heard within 5 s of the moment"
sleep 2

# The pointer rests on 按钮2 since the alarm was armed: it leaves before it clicks again.
xdotool mousemove --sync "$main_x" "$main_y"
click_control 按钮2
paused_at=$EPOCHREALTIME
echo "paused at $(awk -v p="$paused_at" -v m="$alarm_moment" 'BEGIN { printf "%+.1f", p - m }') s from the moment"

wait_until 10 recorded_until "$(awk -v p="$paused_at" 'BEGIN { printf "%.3f", p + 3.5 }')" ||
  fail "the recording stopped short of 3.5 s after the pause"
read -r rang_s rang_share after_s after_max < <(levels | awk -v moment="$alarm_moment" -v paused="$paused_at" \
  -v loud=$loud '
  $1 >= moment + 1 && $1 + 0.1 <= paused { rang++; if ($2 >= loud) louder++ }
  $1 >= paused + 0.5 && $1 + 0.1 <= paused + 3.5 { after++; if ($2 > afterMax) afterMax = $2 }
  END { printf "%.1f %.2f %.1f %.0f\n", rang / 10, rang ? louder / rang : 0, after / 10, afterMax }')
echo "sound: ${rang_s} s of ringing before the pause, ${rang_share} of it loud;" \
  "from 0.5 s after it ${after_s} s, at most RMS $after_max"
awk -v s="$rang_s" -v share="$rang_share" 'BEGIN { exit !(s >= 1 && share >= 0.5) }' ||
  problem "the melody did not ring before the pause: ${rang_share} of ${rang_s} s loud"
awk -v s="$after_s" -v m="$after_max" -v quiet=$quiet 'BEGIN { exit !(s >= 2.5 && m <= quiet) }' ||
  problem "the melody went on after 暂 停 was clicked: RMS up to $after_max over ${after_s} s (at most $quiet wanted)"

alive "$program_pid" || fail "the program ended when the alarm was paused"
main_window_shown || problem "the main window is gone after the pause"
expect_clock_ticking "after the pause"

((failures == 0)) || fail "$failures checks failed"
echo "PASS: the alarm rang, 暂 停 silenced its melody, the program runs on"
