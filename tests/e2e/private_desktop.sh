# Sourced by the tests on a private desktop (through desktop_test.sh) and by the side-by-side
# bench: a private desktop in a temporary folder, made of an X server, a session bus, an empty
# stand-in for the system bus and a sound server with a null sink whose output can be recorded.
# Every process started here is a process-group leader, ended with its group by
# stop_private_desktop, which the sourcing script runs on exit. The sourcing script defines fail
# MESSAGE, which reports and exits.

started_groups=()

# Runs a command in the background as the leader of a new process group; its pid is in $!.
start_group() {
  setsid "$@" &
  started_groups+=("$!")
}

# Whether process PID runs (a process that has ended but is not yet reaped does not).
alive() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [[ -n $state && $state != Z && $state != X ]]
}
dead() { ! alive "$1"; }

# Ends the process groups, the last started first, each with SIGTERM and, after 5 s, SIGKILL.
stop_private_desktop() {
  local i pid
  for ((i = ${#started_groups[@]} - 1; i >= 0; i--)); do
    pid=${started_groups[i]}
    kill -TERM -- "-$pid" 2>/dev/null || true
    wait_until 5 dead "$pid" || kill -KILL -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  started_groups=()
}

# Polls a condition (a command) every 0.1 s for up to SECONDS (with decimals); false when it
# never held.
wait_until() {
  local deadline=$((${EPOCHREALTIME/./} + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1e6 }')))
  shift
  until "$@"; do
    ((${EPOCHREALTIME/./} < deadline)) || return 1
    sleep 0.1
  done
}

# A home, runtime folder and settings of our own, so that nothing of the machine's is touched.
make_private_home() {
  local root=$1
  mkdir -p "$root/home" "$root/run"
  chmod 700 "$root/run"
  export HOME=$root/home XDG_RUNTIME_DIR=$root/run
  export XDG_CONFIG_HOME=$root/home/.config XDG_CACHE_HOME=$root/home/.cache XDG_DATA_HOME=$root/home/.local/share
  unset WAYLAND_DISPLAY SESSION_MANAGER XAUTHORITY PULSE_SERVER PULSE_COOKIE
}

# Xvfb, 1024 x 768 in 24-bit colour, white background, on the first free display number.
start_x_server() {
  local root=$1 number
  : >"$root/display"
  start_group Xvfb -displayfd 3 -screen 0 1024x768x24 -wr -nolisten tcp -noreset 3>"$root/display" 2>"$root/xvfb.log"
  wait_until 30 grep -q . "$root/display" || fail "Xvfb did not start: $(cat "$root/xvfb.log")"
  number=$(head -n1 "$root/display")
  export DISPLAY=:$number
}

# A window manager, as a user's desktop has: it frames, places and focuses the windows. Ready once
# it has announced itself on the root window.
window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
start_window_manager() {
  local root=$1
  start_group openbox --sm-disable >"$root/openbox.log" 2>&1
  wait_until 30 window_manager_running || fail "openbox did not start: $(tail -5 "$root/openbox.log")"
}

# A bus daemon with nothing on it; its address in $bus_address.
start_bus() {
  local root=$1 name=$2
  : >"$root/$name.address"
  start_group dbus-daemon --session --nofork --print-address=1 >"$root/$name.address" 2>/dev/null
  wait_until 30 grep -q . "$root/$name.address" || fail "the $name D-Bus daemon did not start"
  bus_address=$(head -n1 "$root/$name.address")
}

start_buses() {
  local root=$1
  start_bus "$root" session-bus
  export DBUS_SESSION_BUS_ADDRESS=$bus_address
  # The shutdown and restart requests go to the system bus: this one has no login manager on it.
  start_bus "$root" system-bus
  export DBUS_SYSTEM_BUS_ADDRESS=$bus_address
}

# PulseAudio with one null sink, "private", the default sink; reached only through its own socket.
start_sound_server() {
  local root=$1
  local socket=$XDG_RUNTIME_DIR/pulse-private
  start_group pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --use-pid-file=no \
    --load="module-null-sink sink_name=private rate=44100" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" >"$root/pulseaudio.log" 2>&1
  export PULSE_SERVER=unix:$socket
  wait_until 30 pactl info >/dev/null 2>&1 || fail "PulseAudio did not start: $(tail -5 "$root/pulseaudio.log")"
}

# Records what the null sink plays, raw signed 16-bit little-endian, one channel at
# $recording_rate Hz, into FILE. Sets $recording_start, the wall-clock time (seconds since the
# epoch) of the recording's first sample.
recording_rate=44100
start_recording() {
  local file=$1 seen_at bytes
  start_group parec --device=private.monitor --raw --format=s16le --rate=$recording_rate --channels=1 \
    --latency-msec=20 >"$file" 2>"$file.log"
  wait_until 30 test -s "$file" || fail "the recording of the null sink did not start"
  seen_at=$EPOCHREALTIME
  bytes=$(stat -c %s "$file")
  recording_start=$(awk -v at="$seen_at" -v bytes="$bytes" -v rate=$recording_rate \
    'BEGIN { printf "%.3f", at - bytes / (2 * rate) }')
}
