#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
# fonts-liberation2: metric-compatible stand-ins of Arial, Times New Roman and
# Courier New, which the forms and reports are laid out for;
# qt6-translations-l10n: Qt's own German dialog texts; xvfb, xauth, xdotool,
# imagemagick, openbox (a window manager): scripts/screenshots.sh.
pkgs=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
      poppler-utils libxml2-dev libssl-dev fonts-liberation2 qt6-translations-l10n xvfb xauth xdotool x11-utils imagemagick openbox)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
