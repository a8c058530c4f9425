#!/bin/sh
# Runs a program that loses memory in the named function of ours and checks
# that LeakSanitizer reports it there and that the program fails.
# Usage: expect_leak_report.sh FUNCTION COMMAND [ARGUMENT...]
function="$1"
shift
output="$("$@" 2>&1)"
status=$?
if [ "$status" -eq 0 ]; then
  echo "the leak went unnoticed: status 0"
  exit 1
fi
case "$output" in
  *"LeakSanitizer: detected memory leaks"*"$function"*) ;;
  *)
    echo "status $status, but no leak report naming $function:"
    echo "$output"
    exit 1
    ;;
esac
