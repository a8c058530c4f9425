#!/usr/bin/env bash
# setup_debian_test.sh SETUP_SCRIPT: runs the setup script as a user who is
# not root, with every package missing, against stand-ins for dpkg-query,
# id and sudo, and checks what the user is told and what would run as root.
set -uo pipefail
setup="$1"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT
mkdir "$stubs/bin"
# Only these tools are on the PATH: no sudo unless a case adds one.
for tool in bash sort grep env cat; do ln -s "$(command -v "$tool")" "$stubs/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$stubs/bin/dpkg-query"  # nothing is installed
printf '#!/bin/sh\necho 1000\n' >"$stubs/bin/id"        # not root
chmod +x "$stubs/bin/dpkg-query" "$stubs/bin/id"

# Without root and without sudo: the packages are named, nothing runs.
output="$(PATH="$stubs/bin" bash "$setup" run 2>&1)"
status=$?
[ "$status" -eq 1 ] || fail "without sudo: status $status, not 1"
case "$output" in
  *"missing: cmake fonts-liberation g++ libxcb1-dev make qt6-base-dev."*"apt-get install"*) ;;
  *) fail "without sudo, the message does not name the packages and how to install them: $output" ;;
esac

# With sudo: apt-get runs through sudo, with the noninteractive front end
# passed through env (sudo drops it from the environment), and one line
# says what is being installed before apt starts.
printf '#!/bin/sh\necho "sudo $*"\n' >"$stubs/bin/sudo"
chmod +x "$stubs/bin/sudo"
output="$(PATH="$stubs/bin" bash "$setup" run 2>&1)"
status=$?
expected="Installing the missing Debian packages: cmake fonts-liberation g++ libxcb1-dev make qt6-base-dev
sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends cmake fonts-liberation g++ libxcb1-dev make qt6-base-dev"
[ "$status" -eq 0 ] || fail "with sudo: status $status, not 0"
[ "$output" = "$expected" ] || fail "with sudo, expected:
$expected
got:
$output"

# Running the quiz needs no test framework.
case "$output" in *libgtest-dev*) fail "'run' installs libgtest-dev" ;; esac

[ "$failures" -eq 0 ]
