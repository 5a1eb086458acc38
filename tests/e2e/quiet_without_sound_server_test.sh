#!/usr/bin/env bash
# The built program on a private desktop with no sound server: at start, when its synthesizer
# tries the sound device once, and when the alarm rings and the melody tries it again and again,
# nothing shows and nothing is printed on the terminal (ALSA, under FluidSynth, would print its
# own errors: no card, an unknown PCM "default").
# Usage: quiet_without_sound_server_test.sh PROGRAM DESIGN_FILE TEXTS_FILE
set -euo pipefail
program=$1 design_file=$2 texts_file=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"

begin_desktop_test e2e-quiet

start_private_session
# No sound server, and none that the sound libraries could find or start.
export PULSE_SERVER=unix:$root/no-sound-server
mkdir -p "$XDG_CONFIG_HOME/pulse"
echo "autospawn = no" >"$XDG_CONFIG_HOME/pulse/client.conf"

start_program
click_control 闹铃x
arm_alarm_ahead
balloon_shown() { (($(viewable_window_count) > 1)); }
wait_until $((alarm_moment - ${EPOCHREALTIME%.*} + 5)) balloon_shown || fail "the alarm showed no balloon"
sleep 3  # the melody keeps trying the sound device meanwhile

alive "$program_pid" || fail "the program ended"
[[ ! -s $root/program.log ]] || fail "the program printed $(wc -l <"$root/program.log") lines"
echo "PASS: with no sound server the program started and rang its alarm without printing anything"
