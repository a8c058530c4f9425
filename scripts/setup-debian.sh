#!/usr/bin/env bash
# setup-debian.sh NEED...: installs the Debian 12 packages that each NEED
# asks for, when any of them is missing:
#   run      build and run the quiz
#   tests    build and run the tests on Linux
#   windows  cross-build the 32-bit Windows program
#   wine     build the Windows tests and run them under Wine
# Installing needs root, or sudo.
set -euo pipefail

packages=()
for need in "$@"; do
  case "$need" in
    run) packages+=(cmake make g++ qt6-base-dev libxcb1-dev fonts-liberation) ;;
    tests) packages+=(cmake make g++ qt6-base-dev libxcb1-dev fonts-liberation libgtest-dev) ;;
    windows) packages+=(cmake make g++-mingw-w64-i686-posix binutils-mingw-w64-i686) ;;
    wine) packages+=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
                     wine64 fonts-wine fonts-liberation xvfb) ;;
    *) echo "setup-debian.sh: unknown need '$need' (run, tests, windows, wine)" >&2; exit 2 ;;
  esac
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | LC_ALL=C sort -u); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "These Debian packages are missing: ${missing[*]}." >&2
  echo "Install them as root (su -c 'apt-get install ${missing[*]}'), or install sudo, then run this again." >&2
  exit 1
fi

echo "Installing the missing Debian packages: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
