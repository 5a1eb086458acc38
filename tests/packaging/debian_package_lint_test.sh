#!/usr/bin/env bash
# The Debian package that CPack builds passes lintian, Debian's package checker, without an error
# and without a warning other than those accepted below, each with its reason.
# Usage: debian_package_lint_test.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$1 output=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# Warnings a Debian maintainer would leave as they are for this package:
accepted=(
)

rm -rf "$output"
mkdir -p "$output"
cpack --config "$build/CPackConfig.cmake" -B "$output" >"$output/cpack.log" 2>&1 ||
  fail "CPack built no package: $(tail -5 "$output/cpack.log")"
packages=("$output"/*.deb)
((${#packages[@]} == 1)) && [[ -f ${packages[0]} ]] || fail "CPack built ${#packages[@]} packages"

suppress=()
((${#accepted[@]} == 0)) || suppress=(--suppress-tags "$(IFS=,; echo "${accepted[*]}")")
lintian --display-info --fail-on error,warning "${suppress[@]}" "${packages[0]}" ||
  fail "lintian found errors or warnings in $(basename "${packages[0]}")"
echo "PASS: lintian finds no error and no warning in $(basename "${packages[0]}")"
