#!/usr/bin/env bash
# What a screen reader learns about the three windows of the running program through AT-SPI, the
# accessibility bus of Linux desktops: every control that takes the keyboard focus has the role of
# its kind and a name that says what it is for; a box's value is what it holds, never its name.
# The program runs on a private desktop with an accessibility bus of its own.
# Usage: screen_reader_test.sh PROGRAM DESIGN_FILE TEXTS_FILE
set -euo pipefail
program=$1 design_file=$2 texts_file=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"

begin_desktop_test e2e-screen-reader

start_private_session

# The accessibility bus, as a desktop session starts it: its launcher announces it on the session
# bus as org.a11y.Bus and starts the bus and the registry of accessible programs.
accessibility_bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
start_group /usr/libexec/at-spi-bus-launcher --launch-immediately >"$root/at-spi.log" 2>&1
wait_until 30 accessibility_bus_ready || fail "the accessibility bus did not start: $(cat "$root/at-spi.log")"
# Qt speaks to the accessibility bus when a screen reader runs; this says one does.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program

# Compares what a screen reader is told about the window TITLE with the lines on standard input.
check_window() {
  local title=$1 expected seen
  expected=$(cat)
  seen=$(/usr/bin/python3 "$here/accessible_controls.py" "$program_pid" "$title") ||
    fail "the window '$title' is not on the accessibility bus"
  if [[ $seen == "$expected" ]]; then
    echo "the window '$title': every focusable control named for what it is for"
    return
  fi
  problem "a screen reader is told this about the window '$title' (< expected, > told):"
  diff <(echo "$expected") <(echo "$seen") | grep '^[<>]' >&2 || true
}

# Opens the window TITLE with BUTTON of the main window, or closes it with Esc.
open_window() {
  local button=$1 title=$2
  shown() { [[ -n $(window_titled "$title") ]]; }
  click_control "$button"
  wait_until 10 shown || fail "$button opened no window titled '$title'"
  xdotool mousemove --sync 2 2
}
close_window() {
  local title=$1
  gone() { [[ -z $(window_titled "$title") ]]; }
  xdotool key Escape
  wait_until 10 gone || fail "Esc left the window '$title' open"
}

# Known values in the six moment boxes; the month, the hour and the minute hold the same number.
boxes=(组合框1 组合框2 组合框3 组合框4 组合框5 组合框6)
values=(2031 8 9 8 8 7)
for i in "${!boxes[@]}"; do type_into "${boxes[i]}" "${values[i]}"; done
xdotool mousemove --sync 2 2

t=$'\t'
check_window "$(text_of 标题)" <<END
filler${t}Zorvek多功能闹钟V1.1
push button${t}帮助..
push button${t}关于..
combo box${t}闹铃时间：年
text${t}闹铃时间：年${t}2031
combo box${t}闹铃时间：月
text${t}闹铃时间：月${t}8
combo box${t}闹铃时间：日
text${t}闹铃时间：日${t}9
combo box${t}闹铃时间：时
text${t}闹铃时间：时${t}8
combo box${t}闹铃时间：分
text${t}闹铃时间：分${t}8
combo box${t}闹铃时间：秒
text${t}闹铃时间：秒${t}7
check box${t}重启
check box${t}关机
check box${t}关闭程序
push button${t}开 始
check box${t}闹铃
check box${t}运行程序
combo box${t}要关闭的程序：
text${t}要关闭的程序：${t}
text${t}要运行的程序：${t}
push button${t}要运行的程序：浏览
END

open_window 按钮4 "$(text_of 帮助标题)"
check_window "$(text_of 帮助标题)" <<END
filler${t}帮助..
END
close_window "$(text_of 帮助标题)"

open_window 按钮3 "$(text_of 关于标题)"
check_window "$(text_of 关于标题)" <<END
filler${t}关于...
END
close_window "$(text_of 关于标题)"

((failures == 0)) || fail "$failures of the windows told a screen reader something else"
echo "PASS: every focusable control of the three windows is named for what it is for, with the role of its kind"
