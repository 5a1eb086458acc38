#!/usr/bin/env bash
# scripts/check_includes on small trees: it passes includes that point down and within a folder,
# and fails an include that points up, one from a folder outside the order, and a folder of
# sources outside the order.
set -u
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0

# expect PASS|FAIL DESCRIPTION FILE CONTENT...: a tree of one file besides a harmless base.
expect() {
  local want=$1 what=$2 file=$3 content=$4
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/ui" "$tree/datetime" "$(dirname "$tree/$file")"
  printf '#include "datetime/date_time.h"\n#include <vector>\n' > "$tree/ui/base.cpp"
  printf '%s\n' "$content" > "$tree/$file"
  mkdir -p "$tree/build" && touch "$tree/build/CMakeCache.txt"
  printf '#include "app/main.cpp"\n' > "$tree/build/generated.h"
  local got=PASS
  "$check" "$tree" > "$tree.out" 2>&1 || got=FAIL
  if [[ $got != "$want" ]]; then
    echo "$what: expected $want, got $got"; cat "$tree.out"; failed=1
  fi
  rm -f "$tree.out"
}

expect PASS "down and within a folder" alarm/a.cpp $'#include "ui/timer.h"\n#include "alarm/b.h"'
expect PASS "a test includes any library" tests/ui/t.cpp '#include "app/x.h"'
expect FAIL "up" datetime/d.cpp '#include "ui/timer.h"'
expect FAIL "up, spaced" melody/m.h '  #  include   "synth/s.h"'
expect FAIL "a library includes a test" ui/u.cpp '#include "tests/ui/fixture.h"'
expect FAIL "from a folder outside the order" ui/u.cpp '#include "notice/balloon_tip.h"'
expect FAIL "a folder outside the order" notice/n.cpp '#include <vector>'
exit $failed
