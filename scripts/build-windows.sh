#!/usr/bin/env bash
# Sets up and cross-builds the 32-bit Windows program (a statically linked,
# stripped GUI program with its icon and version block) in build-windows/,
# then prints the path of the .exe.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"

bash "$root/scripts/setup-debian.sh" windows
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-i686.cmake" >/dev/null
cmake --build "$build" --target quiz -j "$(nproc)" >&2
echo "$build/quiz/quiz.exe"
