#!/usr/bin/env bash
# run-in-wine.sh PROGRAM.exe [ARGS...]: runs one Windows test program under
# wine64, in the prefix and on the display that run-tests.sh set up.
#
# Wine's helper processes inherit the program's output and keep it open for
# seconds after the program ends, so the output goes through files. A program
# that crashes under Wine can still end with status 0: Wine's "Unhandled"
# crash report turns into a failing status.
set -uo pipefail
: "${WINEPREFIX:?run the Windows tests through scripts/windows/run-tests.sh}"
wine64="${QUIZ_WINE64:-/usr/lib/wine/wine64}"

output="$(mktemp -d)"
trap 'rm -rf "$output"' EXIT
"$wine64" "$@" >"$output/stdout" 2>"$output/stderr" </dev/null
status=$?
cat "$output/stdout"
cat "$output/stderr" >&2
if [ "$status" -eq 0 ] && grep -q '^wine: Unhandled\|Unhandled exception' "$output/stdout" "$output/stderr"; then
  echo "run-in-wine.sh: the program crashed under Wine" >&2
  status=1
fi
exit "$status"
