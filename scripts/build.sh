#!/usr/bin/env bash
# Builds everything into build/ and, with --asan, again into build-asan/ with
# AddressSanitizer and UBSan. Options given after --asan, or before it, go to
# both configurations (for instance -DTQ_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
asan=0
options=()
for arg in "$@"; do
  if [ "$arg" = "--asan" ]; then asan=1; else options+=("$arg"); fi
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build -j "$jobs"
if [ "$asan" = 1 ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTQ_SANITIZE=ON -DTQ_BUILD_BENCH=OFF \
    "${options[@]}" >/dev/null
  cmake --build build-asan -j "$jobs"
fi
