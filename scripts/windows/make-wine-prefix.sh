#!/usr/bin/env bash
# make-wine-prefix.sh DIR: makes a fresh Wine prefix in DIR for the Windows
# tests. Needs DISPLAY (an X server) and wine64.
set -euo pipefail
export WINEPREFIX="$1"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no first-run Mono or Gecko installers
wine_dir=/usr/lib/wine

"$wine_dir/wine64" wineboot --init >/dev/null 2>&1

settings=(
  # Without a window manager, every hide waits for one otherwise.
  'HKCU\Software\Wine\X11 Driver|Managed|REG_SZ|N'
  # The windows' "Times New Roman": otherwise Wine picks a sans face.
  'HKCU\Software\Wine\Fonts\Replacements|Times New Roman|REG_SZ|Liberation Serif'
  # A crash ends the test program instead of waiting on a dialog.
  'HKCU\Software\Wine\WineDbg|ShowCrashDialog|REG_DWORD|0'
)
for setting in "${settings[@]}"; do
  IFS='|' read -r key name type value <<<"$setting"
  "$wine_dir/wine64" reg add "$key" /v "$name" /t "$type" /d "$value" /f >/dev/null 2>&1
done

# Wine's own fonts (title-bar buttons, message boxes) are not read where
# Debian puts them.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

"$wine_dir/wineserver" -w  # the registry is on disk before the tests start
