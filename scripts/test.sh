#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test: the normal build
# (GUI tests on a virtual display), then every test again under AddressSanitizer
# and UBSan, then each fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test --fuzz
bash scripts/build.sh --asan -DTQ_WERROR=ON
jobs=$(nproc)
# Simulated input is global to a display, so GUI tests run one at a time.
gui_tests() {
  xvfb-run -a -s "-screen 0 1600x1200x24" ctest --test-dir "$1" --output-on-failure -L gui
}
echo "== tests without a display"
ctest --test-dir build --output-on-failure -LE gui -j "$jobs"
echo "== GUI tests on a virtual display"
gui_tests build
export UBSAN_OPTIONS=print_stacktrace=1
echo "== tests without a display, under AddressSanitizer and UBSan"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -LE gui -j "$jobs"
# GTK, GLib and fontconfig keep caches for the life of the process, which
# LeakSanitizer reports as leaks: the GUI run checks memory errors only.
echo "== GUI tests under AddressSanitizer and UBSan"
ASAN_OPTIONS=detect_leaks=0 gui_tests build-asan
echo "== fuzz targets, 15 s each"
bash scripts/fuzz.sh 15
