#!/usr/bin/env bash
# The built program on a private desktop: markup typed into the year box shows in the
# alarm-moment label as the characters typed. The markup is a picture tag naming a file of one
# colour that the test makes; checked from outside, on the screen, that colour never appears
# where the label is, while the label does change to show what was typed.
# Usage: typed_markup_test.sh PROGRAM SCREEN_PROBE DESIGN_FILE TEXTS_FILE
set -euo pipefail
program=$1 screen_probe=$2 design_file=$3 texts_file=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"

begin_desktop_test e2e

start_private_session

# A picture of a colour that nothing of the program is drawn in.
colour=(0 200 0)
picture=$root/picture.png
convert -size 160x12 "xc:rgb(${colour[0]},${colour[1]},${colour[2]})" "$picture"

start_program

read -r label_x label_y label_w label_h < <(control_on_screen 标签12)
label_digest() { "$screen_probe" digest "$label_x" "$label_y" "$label_w" "$label_h"; }
picture_pixels() { "$screen_probe" count "$label_x" "$label_y" "$label_w" "$label_h" "${colour[@]}"; }

# The label shows the moment of the boxes from the first tick of the clock on, a second after
# start-up, and keeps it while nobody types.
sleep 1.5
before=$(label_digest)
type_into 组合框1 "<img src=$picture>"
label_changed() { [[ $(label_digest) != "$before" ]]; }
wait_until 5 label_changed || fail "标签12 did not change within 5 s of typing into 组合框1"
sleep 1.2  # a further tick, with the whole text typed
seen=$(picture_pixels)
((seen == 0)) || fail "标签12 shows the picture that the typed markup names: $seen of its pixels are its colour"
echo "PASS: the markup typed into 组合框1 shows in 标签12 as text; the picture it names is not shown"
