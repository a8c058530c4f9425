#!/usr/bin/env bash
# Sets up, builds and starts the quiz.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

bash "$root/scripts/setup-debian.sh" run
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build" --target quiz -j "$(nproc)"
exec "$root/build/quiz/quiz"
