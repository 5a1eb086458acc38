#!/usr/bin/env bash
# The Windows program under Wine on a private X server, used as a person would with xdotool: its
# main window appears with its title, the current-time label changes every second, an alarm armed
# a few seconds ahead with no action ticked leaves the program running past its moment, the Help
# and About windows open and close with Esc, and Esc in the main window ends the program with exit
# code 0. The Wine prefix and its X server are the test's own, stopped also when it fails.
# Usage: program_end_to_end_test.sh PROGRAM.exe SCREEN_PROBE DESIGN_FILE TEXTS_FILE
set -euo pipefail
exe=$1 screen_probe=$2 design_file=$3 texts_file=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e=$here/../e2e
source "$e2e/desktop_test.sh"
source "$e2e/main_window_driver.sh"
source "$here/wine_desktop_test.sh"

# The prefix comes with an X server of its own, on which its programs show their windows.
begin_wine_test wine-e2e
start_windows_program "$exe"
echo "the window titled '$(text_of 标题)' appeared"

# 标签8 shows the time.
expect_clock_ticking "after start-up"

# An alarm with no action ticked: 按钮2 turns into its pause caption, and the program runs on
# past the moment.
start_button=$(control_digest 按钮2)
start_button_changed() { [[ $(control_digest 按钮2) != "$start_button" ]]; }
arm_alarm_ahead
wait_until 5 start_button_changed || fail "按钮2 did not change when clicked"
while ((${EPOCHREALTIME%.*} < alarm_moment + 3)); do sleep 0.5; done
alive "$program_pid" || fail "the program ended at the alarm moment"
main_window_shown || fail "the main window is gone after the alarm moment"
echo "armed with no action, the program ran on past the moment"

# Help and About open from their buttons and Esc closes each, leaving the main window.
escape_closes_help_and_about

# Esc in the main window ends the program with exit code 0.
xdotool windowfocus --sync "$main_window" key Escape
wait_until 10 dead "$program_pid" || fail "Esc left the program running"
wait "$program_pid" && status=0 || status=$?
((status == 0)) || fail "the program ended with exit code $status after Esc"
((failures == 0)) || fail "$failures checks failed"
echo "PASS: Esc ended the program with exit code 0"
