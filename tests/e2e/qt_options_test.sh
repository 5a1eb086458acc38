#!/usr/bin/env bash
# The built program on a private desktop, started with options that Qt would take from a command
# line: -reverse (which mirrors a window, putting each check box's box right of its caption) and
# -stylesheet (a sheet that paints every control green). The program reads no command line: its
# window looks as it always does, each check box's box at its left, and nothing is green.
# Usage: qt_options_test.sh PROGRAM SCREEN_PROBE DESIGN_FILE TEXTS_FILE
set -euo pipefail
program=$1 screen_probe=$2 design_file=$3 texts_file=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"

begin_desktop_test e2e-qt-options

start_private_session

green=(0 200 0)
echo "* { background: rgb(${green[0]},${green[1]},${green[2]}); }" >"$root/green.qss"
start_program -reverse -stylesheet "$root/green.qss"

# Flat blue, the frame of a check box's box.
frame=(123 158 189)
box_width=13
for check_box in 重启x 关机x 关闭程序x 闹铃x 运行程序x; do
  read -r x y w h < <(control_on_screen "$check_box")
  at_left=$("$screen_probe" count "$x" "$y" "$box_width" "$h" "${frame[@]}")
  elsewhere=$("$screen_probe" count "$((x + box_width))" "$y" "$((w - box_width))" "$h" "${frame[@]}")
  ((at_left > 0 && elsewhere == 0)) ||
    problem "$check_box: its box is not at its left ($at_left frame pixels there, $elsewhere right of it)"
done

read -r client_w client_h < <(xwininfo -id "$main_window" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | paste -sd' ')
painted=$("$screen_probe" count "$main_x" "$main_y" "$client_w" "$client_h" "${green[@]}")
((painted == 0)) || problem "the style sheet given on the command line painted $painted pixels of the window"

((failures == 0)) || exit 1
echo "PASS: Qt took no option from the command line: no mirrored window, no style sheet"
