#!/usr/bin/env bash
# Sets up, builds and runs every test: once in an ordinary build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer. Needs no display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

bash "$root/scripts/setup-debian.sh"

run_suite() {
  local build="$1"
  shift
  cmake -S "$root" -B "$build" "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

run_suite "$root/build-tests" -DCMAKE_BUILD_TYPE=Debug
UBSAN_OPTIONS=print_stacktrace=1 run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON
