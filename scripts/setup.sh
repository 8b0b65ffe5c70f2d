#!/usr/bin/env bash
# Installs the packages that building needs (Debian/Ubuntu), and with
#   --test        what the tests need as well (a virtual X display),
#   --bench       what the benchmarks need (a virtual display, the French Debian reference),
#   --screenshot  what scripts/screenshot.sh needs (a virtual display, X tools, ImageMagick),
#   --fuzz        what scripts/fuzz.sh needs (clang and its libFuzzer runtime).
set -euo pipefail

packages=(cmake g++ make pkg-config libwxgtk3.2-dev libgtk-3-dev libgtest-dev libgmock-dev)
display=(xvfb xauth xfonts-base)
for option in "$@"; do
  case "$option" in
    --test) packages+=("${display[@]}") ;;
    --bench) packages+=("${display[@]}" debian-reference-fr) ;;
    --screenshot) packages+=("${display[@]}" x11-utils imagemagick) ;;
    --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    *) echo "usage: $0 [--test] [--bench] [--screenshot] [--fuzz]" >&2; exit 2 ;;
  esac
done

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
