#!/usr/bin/env bash
# The program's synthesizer on a real sound server (PulseAudio with a null sink, recorded) that
# is killed and started again on the same socket: the melody is heard again within about a
# second of the server's return, once while it plays on and once when it starts afresh after the
# server went away in its quiet time; the player neither crashes nor hangs, prints nothing while
# it waits for the server, and ends when asked.
# Usage: sound_server_restart_test.sh PLAYER SOUND_LEVELS
set -euo pipefail
player=$1 sound_levels=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/desktop_test.sh"

begin_desktop_test sound-restart player.log

# How soon the player must be connected again after the server is back, and how soon the melody
# must be heard after a play or once a recording runs.
back_within=1.0
heard_within=1.5
# A 100 ms window this loud (RMS) carries the melody.
loud=300

make_private_home "$root"

# The sound server, started anew each time on the same socket, its group in $server; and a
# recording of it, the current one in $recording. Neither holds the player's input open.
recordings=0
start_server() {
  start_sound_server "$root" 3>&-
  server=${started_groups[-1]}
  server_up=$EPOCHREALTIME
}
record() {
  recordings=$((recordings + 1))
  recording=$root/recording$recordings.raw
  start_recording "$recording" 3>&-
}
kill_server() {
  kill -KILL -- "-$server"
  wait_until 5 dead "$server" || fail "the sound server (pid $server) outlived SIGKILL"
  wait "$server" 2>/dev/null || true
  echo "sound server killed"
}

# Seconds from the epoch time FROM to the first loud window of the current recording, or none.
first_loud_after() {
  "$sound_levels" "$recording" "$recording_rate" 100 | awk -v start="$recording_start" -v from="$1" \
    -v loud=$loud '
    start + $1 >= from && $2 >= loud { printf "%.1f\n", start + $1 - from; found = 1; exit }
    END { if (!found) print "none" }'
}
heard_since() { [[ $(first_loud_after "$1") != none ]]; }
# Checks that the melody was heard within $heard_within s of the epoch time FROM.
expect_heard() {
  local from=$1 what=$2 onset
  wait_until "$(awk -v s=$heard_within 'BEGIN { print s + 1 }')" heard_since "$from" || true
  onset=$(first_loud_after "$from")
  echo "$what: melody heard after $onset s"
  awk -v o="$onset" -v s=$heard_within 'BEGIN { exit !(o != "none" && o <= s) }' ||
    problem "$what: the melody was not heard within $heard_within s (first loud window: $onset)"
}
# Whether the player has a connection to the sound server (it holds one while its device is open).
player_connected() { pactl list short clients | grep -qw "$(basename "$player")"; }
expect_player_alive() {
  alive "$player_pid" || fail "the player ended $1: $(tail -n 5 "$root/player.log")"
}

start_server
record
# The player's input: a pipe that only this script writes to, on descriptor 3. The player opens
# it itself (a command started in the background reads nothing else than /dev/null).
mkfifo "$root/commands"
exec 3<>"$root/commands"
start_group sh -c 'exec "$0" <"$1"' "$player" "$root/commands" >"$root/player.log" 2>&1 3>&-
player_pid=$!

# The first play loads the SoundFont.
echo play >&3
first_play=$EPOCHREALTIME
wait_until 20 heard_since "$first_play" || fail "the melody was never heard on the first sound server"
echo "first play: melody heard after $(first_loud_after "$first_play") s"

# The server goes away under the playing melody and comes back on the same socket. A recording
# takes a second or two to start, so the player's return is seen from the server's side.
kill_server
sleep 1
expect_player_alive "when its sound server was killed mid-melody"
start_server
if wait_until 3 player_connected; then
  back=$(awk -v now="$EPOCHREALTIME" -v up="$server_up" 'BEGIN { printf "%.1f", now - up }')
  echo "server back while the melody plays: the player connected again after $back s"
  awk -v b="$back" -v s=$back_within 'BEGIN { exit !(b <= s) }' ||
    problem "the player connected again $back s after the server was back, not within $back_within s"
else
  problem "the player did not connect again within 3 s of the server's return"
fi
record
expect_heard "$recording_start" "server back while the melody plays"

# Stopped, the device stays open for a few quiet seconds; the server goes away in them and comes
# back: the next play is heard.
echo stop >&3
sleep 1
kill_server
sleep 1
start_server
record
expect_player_alive "when its sound server was killed in its quiet time"
echo play >&3
expect_heard "$EPOCHREALTIME" "played after the server came back"

# At the end of its input the player ends by itself.
exec 3>&-
wait_until 10 dead "$player_pid" || fail "the player still runs 10 s after its input ended (hangs)"
status=0
wait "$player_pid" || status=$?
((status == 0)) || problem "the player ended with status $status"
# Trying again and again while the server is away is quiet: nothing is printed.
[[ ! -s $root/player.log ]] || problem "the player printed $(wc -l <"$root/player.log") lines"

((failures == 0)) || fail "$failures checks failed"
echo "PASS: the melody came back after each restart of the sound server"
