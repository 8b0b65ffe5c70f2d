#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build (GUI tests on a virtual
# display) and the core tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh --asan
jobs=$(nproc)
echo "== core tests"
ctest --test-dir build --output-on-failure -LE gui -j "$jobs"
# Simulated input is global to a display, so GUI tests run one at a time.
echo "== GUI tests on a virtual display"
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --test-dir build --output-on-failure -L gui
echo "== core tests under AddressSanitizer and UBSan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
