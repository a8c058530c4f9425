#!/usr/bin/env bash
# run-tests.sh BUILD_DIR [CTEST_ARGS...]: runs the Windows build's tests with
# CTest under wine64, in a fresh Wine prefix and an X server of their own.
set -euo pipefail
build="$1"
shift
here="$(cd "$(dirname "$0")" && pwd)"

work="$(mktemp -d)"
display=""
cleanup() {
  WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# An X server on the first free display number from :90 up.
for number in $(seq 90 199); do
  [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
  display=":$number"
  break
done
[ -n "$display" ] || { echo "run-tests.sh: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

export DISPLAY="$display"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
bash "$here/make-wine-prefix.sh" "$WINEPREFIX"

echo "Windows tests under wine64 on $DISPLAY; one program by hand:" \
  "DISPLAY=$DISPLAY WINEPREFIX=<a prefix made by make-wine-prefix.sh> $here/run-in-wine.sh PROGRAM.exe"
ctest --test-dir "$build" "$@"
