#!/usr/bin/env bash
# Closing a program on a private desktop when two processes have its name: first one of another
# user, then one of the user the clock runs as. The clock passes over the other user's and ends
# its own user's; the notice comes. Starting a process as another user takes root: without it the
# test is skipped (exit 77).
# Usage: close_program_end_to_end_test.sh PROGRAM DESIGN_FILE TEXTS_FILE
set -euo pipefail
program=$1 design_file=$2 texts_file=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop_test.sh"
source "$here/main_window_driver.sh"
source "$here/alarm_action_steps.sh"

if ((EUID != 0)); then
  echo "SKIP: only root can start a process as another user"
  exit 77
fi

begin_desktop_test e2e-close

start_private_session

# A copy of sleep under a unique name, run by the user of id USER_ID (the group of the same id), the
# leader of its own process group, last in started_groups.
tag=$(basename "$root" | tr -dc 'a-zA-Z0-9' | tr 'A-Z' 'a-z')
name=e2eowner$tag
mkdir -m 755 "$root/bin"
chmod 755 "$root"
cp /bin/sleep "$root/bin/$name"
start_named_process_as() {
  local pid_file=$root/$1.pid
  setsid -f sh -c 'echo $$ >"$1" && exec setpriv --reuid="$2" --regid="$2" --clear-groups "$3" 600' sh "$pid_file" \
    "$1" "$root/bin/$name" </dev/null >/dev/null 2>&1
  wait_until 10 test -s "$pid_file" || fail "the process of user $1 did not start"
  started_groups+=("$(cat "$pid_file")")
}
start_named_process_as 65534 # nobody
theirs=${started_groups[-1]}
start_named_process_as 0
ours=${started_groups[-1]}
((theirs < ours)) || fail "the other user's process ($theirs) does not come before ours ($ours) in the process table"

start_program

click_control 关闭程序x
type_into 进程组合框 "$name"
arm_alarm_ahead
echo "armed for $alarm_moment"

expect_notice
wait_until 5 dead "$ours" || fail "our own $name (pid $ours) still runs after the notice came"
alive "$theirs" || fail "the other user's $name (pid $theirs) was ended"
expect_enter_closes_notice
alive "$theirs" || fail "the other user's $name (pid $theirs) was ended after the notice"
((failures == 0)) || fail "$failures checks failed"
echo "PASS: the other user's $name kept running, our own was closed, the notice came and closed"
