#!/usr/bin/env bash
# Runs the earlier program's window benchmark on the French Debian reference (about a
# million characters) on a virtual display. Usage: v1/bench/run_window_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
source_text=/usr/share/debian-reference/debian-reference.fr.txt.gz
text="$(mktemp /tmp/tq1_bench_text_XXXXXX.txt)"
trap 'rm -f "$text"' EXIT
gunzip -c "$source_text" > "$text"
xvfb-run -a -s "-screen 0 1600x1200x24" "$build/v1/bench/tq1_window_bench" "$text"
