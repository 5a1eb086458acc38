#!/usr/bin/env bash
# The built program on a private desktop keeps the computer awake while its alarm is armed. The
# stand-ins record what they are asked: with "portal", a portal on the session bus, which alone
# should be asked; with "logind", no portal there, so logind on the system bus is. Arming makes
# exactly one request, pausing lets it go, arming again makes a new one, and ending the program
# lets that go.
# Usage: keep_awake_test.sh PROGRAM STAND_INS DESIGN_FILE TEXTS_FILE portal|logind
set -euo pipefail
program=$1 stand_ins=$2 design_file=$3 texts_file=$4 mode=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"

begin_desktop_test "e2e-awake-$mode"

start_private_session

reason=$(text_of 闹铃已设定)
case $mode in
  portal)
    stand_in_options=(--portal)
    taken() { echo "Inhibit(\"\", 12, reason $reason) = /org/freedesktop/portal/desktop/request/$1"; }
    let_go() { echo "Close(/org/freedesktop/portal/desktop/request/$1)"; }
    ;;
  logind)
    stand_in_options=()
    taken() { echo "Inhibit(idle, $(text_of 程序名), $reason, block) = fd $1"; }
    let_go() { echo "fd $1 closed"; }
    ;;
  *) fail "no such mode: $mode" ;;
esac

calls_file=$root/calls.log
start_group "$stand_ins" "${stand_in_options[@]}" >"$calls_file" 2>"$root/stand-ins.log"
wait_until 30 grep -qx ready "$calls_file" || fail "the stand-ins did not start: $(cat "$root/stand-ins.log")"

# What the stand-ins were asked so far, one call a line.
calls() { grep -vx ready "$calls_file" || true; }
there_are_calls() { (($(calls | wc -l) >= $1)); }
# Waits for COUNT calls, and a second more for any that should not come, then compares all the
# calls so far with EXPECTED, one a line; WHAT names the step when they differ.
expect_calls() {
  local count=$1 expected=$2 what=$3
  wait_until 10 there_are_calls "$count" || true
  sleep 1
  [[ $(calls) == "$expected" ]] ||
    problem "$what: the stand-ins were asked"$'\n'"$(calls)"$'\n'"instead of"$'\n'"$expected"
}

start_program
sleep 1
[[ -z $(calls) ]] || problem "asked before the alarm was armed: $(calls)"

click_control 按钮2
expect_calls 1 "$(taken 1)" "armed"

# The pointer rests on 按钮2 after each click: it leaves before it clicks again.
xdotool mousemove --sync "$main_x" "$main_y"
click_control 按钮2
expect_calls 2 "$(taken 1; let_go 1)" "paused"

xdotool mousemove --sync "$main_x" "$main_y"
click_control 按钮2
expect_calls 3 "$(taken 1; let_go 1; taken 2)" "armed again"

xdotool windowfocus --sync "$main_window" key Escape
wait_until 20 dead "$program_pid" || fail "the program did not end on Esc"
expect_calls 4 "$(taken 1; let_go 1; taken 2; let_go 2)" "ended while armed"

((failures == 0)) || fail "$failures checks failed"
echo "PASS ($mode): the armed alarm held the computer awake once per arming and let go on pause and at the end"
