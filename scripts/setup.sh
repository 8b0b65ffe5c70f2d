#!/usr/bin/env bash
# Installs the packages that building and testing need (Debian/Ubuntu).
set -euo pipefail

packages=(cmake g++ make pkg-config libwxgtk3.2-dev libgtk-3-dev libgtest-dev libgmock-dev
          xvfb xauth xfonts-base x11-utils debian-reference-fr imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
