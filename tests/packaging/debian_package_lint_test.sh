#!/usr/bin/env bash
# The Debian package that CPack builds passes lintian, Debian's package checker, with no error and
# no warning. Lintian's informational tags are shown and let pass: today the hardening ones (the
# program is built with the compiler's own flags, not with dpkg-buildflags) and the .comment
# section that stripping leaves.
# Usage: debian_package_lint_test.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$1 output=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$output"
mkdir -p "$output"
cpack --config "$build/CPackConfig.cmake" -B "$output" >"$output/cpack.log" 2>&1 ||
  fail "CPack built no package: $(tail -5 "$output/cpack.log")"
packages=("$output"/*.deb)
((${#packages[@]} == 1)) && [[ -f ${packages[0]} ]] || fail "CPack built ${#packages[@]} packages"

lintian --display-info --fail-on error,warning "${packages[0]}" ||
  fail "lintian found errors or warnings in $(basename "${packages[0]}")"
echo "PASS: lintian finds no error and no warning in $(basename "${packages[0]}")"
