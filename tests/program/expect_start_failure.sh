#!/bin/sh
# Runs a program that must fail to start and checks how it ends: status 1
# (not a crash or an abort) and exactly the expected line on stderr.
# Usage: expect_start_failure.sh EXPECTED_LINE COMMAND [ARGUMENT...]
expected="$1"
shift
stderr_file="$(mktemp)"
trap 'rm -f "$stderr_file"' EXIT
"$@" >/dev/null 2>"$stderr_file"
status=$?
actual="$(cat "$stderr_file")"
if [ "$status" -ne 1 ]; then
  echo "expected status 1, got $status; stderr was:"
  echo "$actual"
  exit 1
fi
if [ "$actual" != "$expected" ]; then
  echo "expected on stderr: $expected"
  echo "got:                $actual"
  exit 1
fi
