# Sourced after main_window_driver.sh by the end-to-end tests of an alarm with its actions, on
# Linux and under Wine: the steps they share, from ticking the actions to closing the notice the
# alarm leaves, each checked from outside the program. Needs $screen_probe (for the clock and the
# balloon), the program's $program_pid and, once armed, $alarm_moment.

# Seconds from the alarm moment to TIME (default now), as +1.2.
from_moment() { awk -v t="${1:-$EPOCHREALTIME}" -v m="$alarm_moment" 'BEGIN { printf "%+.1f", t - m }'; }

# Progress, stamped with the time from the alarm moment once there is one.
note() {
  if [[ -n ${alarm_moment:-} ]]; then echo "[$(from_moment) s] $*"; else echo "$*"; fi
}

# Sleeps until MS milliseconds after the alarm moment (before it, when negative).
until_moment_plus() {
  local us=$(((alarm_moment * 1000 + $1) * 1000 - ${EPOCHREALTIME/./}))
  ((us <= 0)) || sleep "$(awk -v us="$us" 'BEGIN { printf "%.3f", us / 1e6 }')"
}

# Within the seconds left before the moment, less 0.2 s: seen before the notice can cover it.
expect_clock_ticking_while_armed() {
  expect_clock_ticking "while armed" "$(awk -v t="$EPOCHREALTIME" -v m="$alarm_moment" 'BEGIN { printf "%.1f", m - 0.2 - t }')"
}

# Sets balloon_tip (where the balloon's stem touches, at the bottom-right corner of the screen)
# and corner_before, a digest of that corner as it looks without the balloon.
remember_balloon_corner() {
  local width height
  read -r width height < <(xdotool getdisplaygeometry)
  balloon_tip=($((width - 60)) $((height - 20)))
  balloon_corner=(760 600 $((width - 760)) $((height - 600)))
  corner_before=$("$screen_probe" digest "${balloon_corner[@]}")
}

# Ticks the melody and balloon (闹铃x), the program to run (运行程序x) and the program to close
# (关闭程序x), with PROGRAM typed into 编辑框1 and NAME into 进程组合框.
choose_alarm_actions() {
  click_control 闹铃x
  click_control 运行程序x
  click_control 关闭程序x
  type_into 编辑框1 "$1"
  type_into 进程组合框 "$2"
}

# The notice of the close-program action, the last of the alarm's actions: a window titled 信息,
# there within 20 s of the moment; moved aside, as a person might, it leaves the current-time
# label in sight. Sets notice_window.
notice_shown() {
  notice_window=$(window_titled "$(text_of 信息)")
  [[ -n $notice_window ]]
}
expect_notice() {
  wait_until 20 notice_shown ||
    fail "no window titled '$(text_of 信息)' within 20 s of the moment; windows: $(top_level_windows)"
  note "a window titled '$(text_of 信息)' is shown"
  xdotool windowmove --sync "$notice_window" 0 0
}

# The balloon at the bottom-right corner with its colours where they belong (OPTIONS, if any, go
# to screen_probe balloon), and a click on it takes it down. The alarm check runs on every tick
# within the alarm second, each time showing the balloon anew: call this once that second is over.
balloon_seen() { "$screen_probe" balloon "$@" "${balloon_tip[@]}" >"$root/balloon.txt"; }
corner_restored() { [[ $("$screen_probe" digest "${balloon_corner[@]}") == "$corner_before" ]]; }
expect_balloon_clicked_away() {
  local report=$root/balloon.txt
  if wait_until 10 balloon_seen "$@"; then
    note "$(cat "$report")"
    xdotool mousemove --sync $((balloon_tip[0] + 6)) $((balloon_tip[1] - 26)) click 1
    wait_until 5 corner_restored || problem "the balloon did not go away within 5 s of a click on it"
  else
    problem "no balloon at the bottom-right corner (stem tip at ${balloon_tip[*]}): $(cat "$report")"
  fi
}

# Enter closes the notice, and the program with its main window stays.
notice_closed() { ! notice_shown; }
expect_enter_closes_notice() {
  xdotool windowfocus --sync "$notice_window" key Return
  if wait_until 10 notice_closed; then
    note "the notice closed on Enter"
  else
    problem "the '$(text_of 信息)' window did not close on Enter"
  fi
  alive "$program_pid" || fail "the program ended after its notice was closed"
  main_window_shown || problem "the main window is gone after the notice was closed"
}
