#!/usr/bin/env bash
# scripts/test with its builds and ctest stood in for: the Windows half runs whatever became of
# the Linux half, both summaries are printed, and the command fails when either half did.
set -u
test_command=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/bin"
cp "$test_command" "$tree/scripts/test"
# Builds that succeed unless LINUX_BUILD or WINDOWS_BUILD says "fails".
cat > "$tree/scripts/prepare" <<'STUB'
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_program() { [[ ${LINUX_BUILD:-} != fails ]]; }
build_windows_program() { [[ ${WINDOWS_BUILD:-} != fails ]]; }
STUB
# A ctest whose run fails in the folder that FAILING_TESTS names.
cat > "$tree/bin/ctest" <<'STUB'
#!/usr/bin/env bash
if [[ $2 == */${FAILING_TESTS:-none} ]]; then
  echo "50% tests passed, 1 tests failed out of 2"
  exit 8
fi
echo "100% tests passed, 0 tests failed out of 2"
STUB
chmod +x "$tree/bin/ctest"
failed=0

# expect EXIT SUMMARY ENVIRONMENT...: the command's exit status and its last two lines.
expect() {
  local want_exit=$1 want_summary=$2 got_exit=0 output got_summary
  shift 2
  output=$(env "$@" PATH="$tree/bin:$PATH" bash "$tree/scripts/test" 2>&1) || got_exit=$?
  got_summary=$(tail -n 2 <<<"$output")
  if [[ $got_summary != "$want_summary" ]] || { ((want_exit == 0)) && ((got_exit != 0)); } ||
     { ((want_exit != 0)) && ((got_exit == 0)); }; then
    echo "with $*: expected exit $want_exit and"
    echo "$want_summary"
    echo "got exit $got_exit and"
    echo "$got_summary"
    failed=1
  fi
}

passed="100% tests passed, 0 tests failed out of 2"
one_failed="50% tests passed, 1 tests failed out of 2"
expect 0 $'Linux tests: '"$passed"$'\nWindows tests under Wine: '"$passed" FAILING_TESTS=none
expect 1 $'Linux tests: '"$one_failed"$'\nWindows tests under Wine: '"$passed" FAILING_TESTS=build
expect 1 $'Linux tests: the build failed\nWindows tests under Wine: '"$passed" LINUX_BUILD=fails
expect 1 $'Linux tests: '"$passed"$'\nWindows tests under Wine: '"$one_failed" FAILING_TESTS=build-windows
expect 1 $'Linux tests: '"$passed"$'\nWindows tests under Wine: the build failed' WINDOWS_BUILD=fails
exit $failed
