#!/usr/bin/env bash
# Installs, on Debian, what building, running and testing the program needs.
set -euo pipefail
PACKAGES=(cmake g++ make qt6-base-dev libgl-dev qt6-translations-l10n googletest libgtest-dev libbenchmark-dev
          libxcb1-dev clang clang-format libclang-rt-14-dev fonts-liberation poppler-utils xvfb xauth
          desktop-file-utils libcups2-dev)
missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
