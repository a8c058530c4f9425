#!/usr/bin/env bash
# Sets up, builds and runs every test: on Linux once in an ordinary build and
# once with AddressSanitizer and UndefinedBehaviorSanitizer; the resources of
# the 32-bit Windows program; and the behaviour tests on the Win32 forms
# layer, built for x86_64 and run under wine64 in an X server of their own.
# Needs no display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

bash "$root/scripts/setup-debian.sh" tests windows wine

run_suite() {
  local build="$1"
  shift
  cmake -S "$root" -B "$build" "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

windows_program="$(bash "$root/scripts/build-windows.sh")"
run_suite "$root/build-tests" -DCMAKE_BUILD_TYPE=Debug -DQUIZ_WINDOWS_PROGRAM="$windows_program"
UBSAN_OPTIONS=print_stacktrace=1 run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON

windows_tests="$root/build-tests-windows"
cmake -S "$root" -B "$windows_tests" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$windows_tests" -j "$jobs"
bash "$root/scripts/windows/run-tests.sh" "$windows_tests" --output-on-failure -j "$jobs"
