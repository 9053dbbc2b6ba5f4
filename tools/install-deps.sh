#!/usr/bin/env bash
# Installs, as root on Debian 12, every package the build, the tests and the demo need.
# Safe to run again: it installs only what is missing, and calls no package manager when nothing
# is. Every name here is a real package (not a virtual one, which dpkg never reports installed).
set -euo pipefail

PACKAGES=(
  build-essential clang cmake ninja-build ccache lld pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-5compat-dev
  qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev
  libqt6sql6-sqlite qt6-svg-dev qt6-image-formats-plugins qt6-translations-l10n
  qtkeychain-qt6-dev
  libssl-dev libgl-dev zlib1g-dev libsqlite3-dev
  xvfb xauth xdotool poppler-utils fonts-wqy-microhei wbritish tzdata
  python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
