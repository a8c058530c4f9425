#!/usr/bin/env bash
# Installs the Debian packages the quiz needs to build, run and be tested,
# when any of them is missing. Needs root (or sudo) on Debian 12.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev fonts-liberation libgtest-dev)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
