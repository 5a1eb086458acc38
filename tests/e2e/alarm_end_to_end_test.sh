#!/usr/bin/env bash
# The built program on a private desktop, used as a person would: an alarm a few seconds ahead
# with the melody and balloon, a marker script to run and a process to close. Everything is
# checked from outside the program: the files the script writes, the processes, the windows, the
# screen and the sound the null sink carries.
# Usage: alarm_end_to_end_test.sh PROGRAM SCREEN_PROBE SOUND_LEVELS DESIGN_FILE TEXTS_FILE
set -euo pipefail
program=$1 screen_probe=$2 sound_levels=$3 design_file=$4 texts_file=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"
source "$here/alarm_action_steps.sh"

begin_desktop_test e2e

# Local time in a fixed zone, the same for the program and for the moment typed.
export TZ=CST-8
start_private_session
start_sound_server "$root"
start_recording "$root/recording.raw"

# Two processes of our own, named uniquely: the one to close and one that must live on. Each is
# a copy of sleep that is not a child of this shell (so that its end is nobody's news here), the
# leader of its own process group, last in started_groups.
start_named_process() {
  local pid_file=$root/$1.pid
  cp /bin/sleep "$root/bin/$1"
  setsid -f sh -c 'echo $$ >"$1"; exec "$2" 600' sh "$pid_file" "$root/bin/$1"
  wait_until 10 test -s "$pid_file" || fail "$1 did not start"
  started_groups+=("$(cat "$pid_file")")
}
tag=$(basename "$root" | tr -dc 'a-zA-Z0-9' | tr 'A-Z' 'a-z')
close_name=e2eclose$tag keep_name=e2ekeep$tag
mkdir "$root/bin"
start_named_process "$close_name"
to_close=${started_groups[-1]}
start_named_process "$keep_name"
to_keep=${started_groups[-1]}

# The program to run: appends a line to a file each time it runs, and notes the Qt settings it was
# given: none, as the program was given none (what it chooses for its own Qt stays its own).
marker=$root/marker.sh marks=$root/marks qt_settings=$root/qt_settings
printf '#!/bin/sh\ndate +%%s.%%N >>%s\nenv | grep "^QT_" >>%s\n' "$marks" "$qt_settings" >"$marker"
chmod +x "$marker"

start_program
expect_clock_ticking "after start-up"
remember_balloon_corner

choose_alarm_actions "$marker" "$close_name"
arm_alarm_ahead
note "armed for $alarm_moment in $TZ"

# Armed, before the moment: the clock goes on, and nothing has happened yet.
expect_clock_ticking_while_armed
until_moment_plus -500
[[ ! -e $marks ]] || problem "the marker script ran before the alarm moment"
alive "$to_close" || problem "$close_name ended before the alarm moment"

expect_notice

marker_ran() { [[ -s $marks ]]; }
if wait_until 5 marker_ran; then
  note "the marker script ran at $(from_moment "$(head -n1 "$marks")") s"
else
  problem "the marker script $marker, typed into 编辑框1, did not run with the alarm's actions"
fi
if wait_until 5 dead "$to_close"; then
  note "$close_name has ended"
else
  problem "$close_name (pid $to_close), typed into 进程组合框, still runs after the notice came"
fi

until_moment_plus 1500
expect_clock_ticking "while the notice is open"
expect_balloon_clicked_away
expect_enter_closes_notice
expect_clock_ticking "after the notice was closed"

# Long after the alarm second: each action ran exactly once, on the right process only.
until_moment_plus 6500
runs=0
[[ ! -e $marks ]] || runs=$(wc -l <"$marks")
((runs == 1)) || problem "the marker script ran $runs times, not once"
[[ ! -s $qt_settings ]] || problem "the marker script was given the clock's own Qt settings: $(tr '\n' ' ' <"$qt_settings")"
alive "$to_keep" || problem "$keep_name (pid $to_keep), which was not named, was ended too"
alive "$program_pid" || fail "the program ended"

# The sound: silent up to just before the moment, the melody from shortly after it on. The alarm
# check runs within half a second of the moment, the melody opens with a one-beat lead-in and its
# first play waits for the sound server to take the stream: it is heard about a second after.
read -r quiet_s quiet_max onset loud_s loud_share loud_mean < <(
  "$sound_levels" "$root/recording.raw" "$recording_rate" 100 | awk -v start="$recording_start" \
    -v moment="$alarm_moment" -v loud=300 '
    { t = start + $1 }
    t + 0.1 <= moment - 0.3 { quiet++; if ($2 > quietMax) quietMax = $2 }
    t >= moment + 3 { after++; sum += $2; if ($2 >= loud) louder++ }
    $2 >= loud && onset == "" { onset = sprintf("%+.1f", t - moment) }
    END {
      printf "%.1f %.0f %s %.1f %.2f %.0f\n", quiet / 10, quietMax, onset == "" ? "none" : onset,
             after / 10, after ? louder / after : 0, after ? sum / after : 0
    }')
note "sound: ${quiet_s} s before the moment at most RMS $quiet_max; first loud at ${onset} s;" \
  "${loud_s} s from 3 s after it: ${loud_share} of it loud, mean RMS $loud_mean"
awk -v s="$quiet_s" -v m="$quiet_max" 'BEGIN { exit !(s >= 2 && m <= 30) }' ||
  problem "the recording was not silent before the moment: ${quiet_s} s, RMS up to $quiet_max (at most 30 wanted)"
awk -v o="$onset" -v s="$loud_s" -v share="$loud_share" 'BEGIN { exit !(o != "none" && o >= -0.3 && o <= 3 && s >= 3 && share >= 0.8) }' ||
  problem "the recording did not carry the melody after the moment: first loud at $onset s, ${loud_share} of ${loud_s} s loud"

((failures == 0)) || fail "$failures checks failed"
echo "PASS: marker ran once, $close_name closed and $keep_name kept, notice closed, balloon shown and clicked away, melody recorded"
