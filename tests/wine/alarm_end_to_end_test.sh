#!/usr/bin/env bash
# The Windows program under Wine on a private X server, used as a person would with xdotool: an
# alarm a few seconds ahead with the melody and balloon, a marker program to run from a folder
# whose name holds a blank, and a sleeping program to close, named in capitals, beside another
# that must live on. Everything is checked from outside the program: the file the marker writes,
# the processes in the prefix, the notice's window and its text as Windows gives it to any
# program, and the screen. The Wine prefix and its X server are the test's own.
# Usage: alarm_end_to_end_test.sh PROGRAM.exe MARKER.exe VICTIM.exe MESSAGE_BOX_TEXT.exe
#        SCREEN_PROBE DESIGN_FILE TEXTS_FILE
set -euo pipefail
exe=$1 marker_exe=$2 victim_exe=$3 message_box_text=$4 screen_probe=$5 design_file=$6 texts_file=$7
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e=$here/../e2e
source "$e2e/desktop_test.sh"
source "$e2e/main_window_driver.sh"
source "$e2e/alarm_action_steps.sh"
source "$here/wine_desktop_test.sh"

begin_wine_test wine-alarm
# A white desktop, as on the Linux tests' X server: the balloon's dark border and shadow stand
# out against it.
xsetroot -solid white
drive_c=$wine_folder/prefix/drive_c

# Two copies of the sleeping program under names of their own, each run in the prefix in its own
# process group: the one to close and one that must live on. Their pids are those of their runs.
tag=$(basename "$root" | tr -dc 'a-zA-Z0-9' | tr 'A-Z' 'a-z')
close_name=e2eclose$tag.exe keep_name=e2ekeep$tag.exe
mkdir "$drive_c/sleepers"
start_sleeper() {
  cp "$victim_exe" "$drive_c/sleepers/$1"
  start_group "$wine_prefix" run "$wine_folder" "$drive_c/sleepers/$1" >>"$root/sleepers.log" 2>&1
}
start_sleeper "$close_name"
to_close=$!
start_sleeper "$keep_name"
to_keep=$!

# The program to run, as Windows names it: a copy of the marker program, which appends its
# command line to "<itself>.marker" each time it runs.
marker_folder='alarm e2e'
marker_name=marker$tag.exe
marker="C:\\$marker_folder\\$marker_name"
marks="$drive_c/$marker_folder/$marker_name.marker"
mkdir "$drive_c/$marker_folder"
cp "$marker_exe" "$drive_c/$marker_folder/$marker_name"

start_windows_program "$exe"
expect_clock_ticking "after start-up"
remember_balloon_corner

close_typed=$(tr 'a-z' 'A-Z' <<<"$close_name")
choose_alarm_actions "$marker" "$close_typed"
arm_alarm_ahead
note "armed for $alarm_moment"

# Armed, before the moment: the clock goes on, and nothing has happened yet.
expect_clock_ticking_while_armed
until_moment_plus -500
[[ ! -e $marks ]] || problem "the marker program ran before the alarm moment"
alive "$to_close" || problem "$close_name ended before the alarm moment"
alive "$to_keep" || problem "$keep_name ended before the alarm moment"

expect_notice

# The notice's text, read from its window by a program in the prefix.
notice_text=$(run_in_prefix "$message_box_text" "$(text_of 信息)" 2>>"$root/message_box_text.log") ||
  problem "no message box titled '$(text_of 信息)' found in the prefix"
wanted_text="$(text_of 程序)$close_typed$(text_of 已关闭)"
if [[ $notice_text == "$wanted_text" ]]; then
  note "the notice reads '$notice_text'"
else
  problem "the notice reads '$notice_text', not '$wanted_text'"
fi

marker_ran() { [[ -s $marks ]]; }
if wait_until 5 marker_ran; then
  note "the marker program ran at $(from_moment "$(stat -c %.3Y "$marks")") s"
else
  problem "the marker program $marker, typed into 编辑框1, did not run with the alarm's actions"
fi
# Windows' TerminateProcess ends it with exit code 0; the sleeping program's own end comes with 3.
if wait_until 5 dead "$to_close"; then
  wait "$to_close" && close_status=0 || close_status=$?
  note "$close_name has ended with exit code $close_status"
  ((close_status == 0)) || problem "$close_name ended with exit code $close_status, not by the program"
else
  problem "$close_name (run $to_close), typed into 进程组合框 as $close_typed, still runs after the notice came"
fi

# Where no compositing manager runs, Wine shows the balloon's layer over black, not over the
# desktop: its translucent fill lacks the white that shows through it on Linux, and the probe
# judges the fill as it would show there.
until_moment_plus 1500
expect_clock_ticking "while the notice is open"
expect_balloon_clicked_away --over-black
expect_enter_closes_notice
expect_clock_ticking "after the notice was closed"

# Long after the alarm second: each action ran exactly once, on the right process only, and the
# marker ran from its path as typed.
until_moment_plus 6500
command_lines=()
[[ ! -e $marks ]] || mapfile -t command_lines < <(tr -d '\r' <"$marks")
((${#command_lines[@]} == 1)) || problem "the marker program ran ${#command_lines[@]} times, not once"
[[ ${command_lines[0]:-} == "\"$marker\"" || ${command_lines[0]:-} == "\"$marker\" " ]] ||
  problem "the marker program was started with the command line '${command_lines[0]:-}'"
if [[ -e $marks ]]; then
  marked_at=$(stat -c %.3Y "$marks")
  awk -v t="$marked_at" -v m="$alarm_moment" 'BEGIN { exit !(t >= m) }' ||
    problem "the marker program ran at $(from_moment "$marked_at") s, before the alarm moment"
fi
alive "$to_keep" || problem "$keep_name (run $to_keep), which was not named, was ended too"
alive "$program_pid" || fail "the program ended"

((failures == 0)) || fail "$failures checks failed"
echo "PASS: marker ran once, $close_name closed and $keep_name kept, notice read and closed, balloon shown and clicked away"
