#!/usr/bin/env bash
# Esc on a real desktop, typed as a person types it: with a drop-down list open, Esc closes that
# list and nothing else, whichever way the box got the focus and the list was opened, and the same
# with an edit field's context menu; with nothing open over it, Esc closes the Help window, the
# About window, and last the main window, which ends the program.
# Usage: escape_key_test.sh PROGRAM DESIGN_FILE TEXTS_FILE [--window-manager]
#   --window-manager  runs a window manager on the private desktop, as on a user's desktop
set -euo pipefail
program=$1 design_file=$2 texts_file=$3 window_manager=${4:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"

begin_desktop_test e2e-esc

start_private_session
start_sound_server "$root"
if [[ $window_manager == --window-manager ]]; then
  start_window_manager "$root"
  echo "with a window manager"
fi

start_program

# The pointer goes back here after each step, so that no click moves it to where it already is.
park_pointer() { xdotool mousemove --sync 2 2; }

# Drop-down lists and menus are windows of their own: one more window is viewable while one is
# open.
windows_before_popup=$(viewable_window_count)
popup_open() { (($(viewable_window_count) > windows_before_popup)); }
popup_closed() { ! popup_open; }

# Gives BOX the focus: "click" into its edit field, or "tab" from the control before it.
focus_box() {
  local box=$1 way=$2 before=$3
  case $way in
    click) click_control "$box" 8 ;;
    tab)
      click_control "$before" 8
      xdotool key --clearmodifiers Tab
      ;;
    none) click_control 编辑框1 8 ;;  # the focus elsewhere: the arrow's click gives it to the box
  esac
}

# Opens BOX's list with Alt+Down or with a click on its arrow at the box's right end, or the
# context menu of its edit field with the right mouse button.
open_popup() {
  local box=$1 how=$2 x y w h
  read -r x y w h < <(control_on_screen "$box")
  case $how in
    alt-down) xdotool key --clearmodifiers alt+Down ;;
    arrow) xdotool mousemove --sync $((x + w - 6)) $((y + h / 2)) click 1 ;;
    menu) xdotool mousemove --sync $((x + 12)) $((y + h / 2)) click 3 ;;
  esac
}

escape_closes_only_the_popup() {
  local box=$1 way=$2 before=$3 how=$4 what="$1, focus by $2, opened by $4"
  focus_box "$box" "$way" "$before"
  open_popup "$box" "$how"
  wait_until 5 popup_open || fail "$what: nothing dropped down"
  xdotool key Escape
  wait_until 5 popup_closed || fail "$what: Esc left it open"
  sleep 1
  alive "$program_pid" || fail "$what: Esc ended the program"
  main_window_shown || fail "$what: Esc closed the main window"
  park_pointer
  echo "$what: Esc closed it and nothing else"
}

park_pointer
for box_before in 组合框4:组合框3 进程组合框:运行程序x; do
  box=${box_before%%:*} before=${box_before#*:}
  escape_closes_only_the_popup "$box" click "$before" alt-down
  escape_closes_only_the_popup "$box" click "$before" arrow
  escape_closes_only_the_popup "$box" tab "$before" alt-down
  escape_closes_only_the_popup "$box" none "$before" arrow
done
escape_closes_only_the_popup 编辑框1 click 进程组合框 menu

# With no list open, Esc closes the Help and About windows, each leaving the main window.
escape_closes_help_and_about

# Last, Esc in a box with its list closed closes the main window, and the program ends.
click_control 组合框4 8
xdotool key Escape
wait_until 10 dead "$program_pid" || fail "Esc with no list open left the program running"
wait "$program_pid" && status=0 || status=$?
((status == 0)) || fail "the program ended with status $status after Esc"
echo "PASS: Esc closed each open list and menu alone, then the Help and About windows, then the main window"
