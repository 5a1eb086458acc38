# Sourced by the end-to-end test: drives the alarm clock's windows with xdotool as a person would,
# finding controls by their place in the main window's design. Needs $design_file (the design
# table's source), $texts_file (the program's texts) and, to watch the clock, $screen_probe.

# The text the program shows under NAME, in UTF-8.
text_of() {
  sed -n "s/^$1 = //p" "$texts_file"
}

# Left, top, width and height of a control in the main window's client area, from its design.
control_box() {
  local box
  box=$(sed -n "s/.*\"$1\", {\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}.*/\1 \2 \3 \4/p" "$design_file")
  [[ -n $box ]] || fail "no control $1 in $design_file"
  echo "$box"
}

# The top-level windows, one "id "title": ..." per line. Only the program under test has windows
# on this X server.
top_level_windows() {
  xwininfo -root -children | grep '^ *0x'
}

# Every window, one "id "title": ..." per line: under a window manager, a program's top-level
# windows are children of the manager's frames.
all_windows() {
  xwininfo -root -tree | grep '^ *0x'
}

# How many top-level windows (frames, under a window manager) are on the screen.
viewable_window_count() {
  local id count=0
  for id in $(top_level_windows | awk '{ print $1 }'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then count=$((count + 1)); fi
  done
  echo "$count"
}

# The id of the window on the screen titled TITLE, if there is one.
window_titled() {
  local id
  for id in $(all_windows | awk -v title="\"$1\":" '{
      rest = substr($0, index($0, $1) + length($1) + 1)
      if (index(rest, title) == 1) print $1
    }'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return
    fi
  done
}

# Sets main_x, main_y: the screen position of the main window's client area, as the X server has
# it also inside a window manager's frame.
find_main_window_origin() {
  local info
  info=$(xwininfo -id "$main_window")
  main_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  main_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}

# The screen rectangle "x y w h" of a control.
control_on_screen() {
  local x y w h
  read -r x y w h < <(control_box "$1")
  echo "$((main_x + x)) $((main_y + y)) $w $h"
}

# xdotool's words for a click on a control at its middle, or DX pixels in from its left edge.
click_words() {
  local x y w h
  read -r x y w h < <(control_on_screen "$1")
  echo "mousemove --sync $((x + ${2:-w / 2})) $((y + h / 2)) click 1"
}

click_control() {
  xdotool $(click_words "$@")
}

# xdotool's words that select what a box holds: a click near its left end, then ctrl+a.
select_words() {
  echo "$(click_words "$1" 8) key --clearmodifiers ctrl+a"
}

# Types TEXT (without blanks) over what SELECT_WORDS selected.
type_over() {
  xdotool $1 type --delay 15 -- "$2"
}

type_into() {
  type_over "$(select_words "$1")" "$2"
}

# Types a moment a few seconds ahead into the six moment boxes and arms the alarm with 按钮2,
# provided 2.5 s are left before the moment comes (time for the clock display to take it in);
# else tries further ahead. Sets $alarm_moment, in seconds since the epoch. The boxes' places
# are worked out before the clock is read.
arm_alarm_ahead() {
  local boxes=(组合框1 组合框2 组合框3 组合框4 组合框5 组合框6) selections=() lead=5 attempt parts i
  for i in "${!boxes[@]}"; do selections[i]=$(select_words "${boxes[i]}"); done
  for attempt in 1 2 3; do
    alarm_moment=$((${EPOCHREALTIME%.*} + 1 + lead))
    read -r -a parts < <(date -d "@$alarm_moment" '+%Y %-m %-d %-H %-M %-S')
    for i in "${!boxes[@]}"; do type_over "${selections[i]}" "${parts[i]}"; done
    if ((${EPOCHREALTIME/./} <= alarm_moment * 1000000 - 2500000)); then
      click_control 按钮2
      return 0
    fi
    lead=$((lead * 2))
  done
  fail "typing the alarm moment never finished 2.5 s before it (last lead $lead s)"
}

# A digest of what the screen shows in a control's rectangle.
control_digest() {
  local x y w h
  read -r x y w h < <(control_on_screen "$1")
  "$screen_probe" digest "$x" "$y" "$w" "$h"
}

# The current-time label must change every second, whatever else is going on: within SECONDS,
# 4 unless given, after the moment in the program's life that WHEN names.
clock_label_changed() { [[ $(control_digest 标签8) != "$clock_before" ]]; }
expect_clock_ticking() {
  local when=$1 seconds=${2:-4}
  clock_before=$(control_digest 标签8)
  wait_until "$seconds" clock_label_changed || problem "标签8 (current time) did not change within $seconds s $when"
}

# Whether the main window is on the screen; sets main_window, its id.
main_window_shown() {
  main_window=$(window_titled "$(text_of 标题)")
  [[ -n $main_window ]]
}

# Help and About open from their buttons (按钮4, 按钮3), and Esc, with the pointer parked in the
# screen's corner, closes each and leaves the main window.
escape_closes_help_and_about() {
  local button_title button window_title
  for button_title in 按钮4:帮助标题 按钮3:关于标题; do
    button=${button_title%%:*} window_title=$(text_of "${button_title#*:}")
    click_control "$button"
    wait_until 10 window_titled_shown "$window_title" || fail "$button opened no window titled '$window_title'"
    xdotool mousemove --sync 2 2
    xdotool key Escape
    wait_until 5 window_titled_gone "$window_title" || fail "Esc left the window '$window_title' open"
    sleep 1
    main_window_shown || fail "Esc in '$window_title' closed the main window"
    echo "Esc closed '$window_title' and nothing else"
  done
}
window_titled_shown() { [[ -n $(window_titled "$1") ]]; }
window_titled_gone() { ! window_titled_shown "$1"; }

# Starts $program with ARGUMENTS, if any (its output in $root/program.log, its pid in
# program_pid), waits for its main window, gives that the focus and finds where its client area is.
start_program() {
  start_group "$program" "$@" >"$root/program.log" 2>&1
  program_pid=$!
  wait_until 60 main_window_shown || fail "no main window within 60 s; windows: $(top_level_windows)"
  xdotool windowfocus --sync "$main_window"
  find_main_window_origin
}
