#!/usr/bin/env bash
# Times both programs' windows on hostile texts built from the French Debian reference
# (package debian-reference-fr): each line given characters outside the Basic Multilingual
# Plane, CJK, combining accents and right-to-left words, repeated to SIZE characters
# (default 10,000,000); and the same text as one line of ONE_LINE characters (default
# 100,000: the toolkit's cost for the marks of one line grows with the square of their number).
# Prints the window benchmark's table and the peak resident memory of each run.
#   scripts/hostile_bench.sh [BUILD_DIR] [SIZE] [ONE_LINE]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size=${2:-10000000}
one_line=${3:-100000}
benches=()
for name in tq2_window_bench tq1_window_bench; do
  bench=$(find "$build" -name "$name" -type f -perm -u+x | head -n 1)
  [ -n "$bench" ] || { echo "no $name under $build" >&2; exit 1; }
  benches+=("$bench")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gunzip -c /usr/share/debian-reference/debian-reference.fr.txt.gz |
  python3 -c '
import sys
size, one_line, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
extras = [" \U0001F600 ", " \u6771\u4eac\u306e ", " e\u0301te\u0301 ", " \u05e9\u05dc\u05d5\u05dd ",
          " \u0645\u0631\u062d\u0628\u0627 ", " \U0001D518\U0001D52B ", " \U0001F468\u200d\U0001F469\u200d\U0001F467 "]
lines = sys.stdin.read().split("\n")
text, i = [], 0
total = 0
while total < size:
    line = lines[i % len(lines)] + extras[i % len(extras)] + "\n"
    text.append(line); total += len(line); i += 1
text = "".join(text)[:size]
open(out + "/hostile.txt", "w", encoding="utf-8").write(text)
open(out + "/one_line.txt", "w", encoding="utf-8").write(text[:one_line].replace("\n", " "))
' "$size" "$one_line" "$work"
for bench in "${benches[@]}"; do
  for name in hostile one_line; do
    echo "== $(basename "$bench"), $name: $(python3 -c 'import sys; print(len(open(sys.argv[1], encoding="utf-8").read()))' "$work/$name.txt") characters"
    (cd "$work" && xvfb-run -a -s "-screen 0 1600x1200x24" \
      /usr/bin/time -f "peak resident memory: %M KB, %e s" "$OLDPWD/$bench" "$work/$name.txt" 2>&1 |
      grep -v "Debug:")
  done
done
