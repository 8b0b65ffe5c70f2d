#!/usr/bin/env bash
# Runs GUI tests again and again to find those that fail only now and then.
#
#   bash scripts/repeat_gui_tests.sh [options] N [FILTER]
#
# Each GUI test of a build (ctest label gui), or those whose name matches the
# ctest regular expression FILTER, runs N times, each run a process of its own
# as in scripts/test.sh. With --suite, the whole GUI suite (or the tests that
# match FILTER) runs N times in a row instead (J suites at once with -j J).
#
#   -b DIR     the build directory, from the repository's root (default build;
#              build-asan runs with the ASAN_OPTIONS and UBSAN_OPTIONS of
#              scripts/test.sh)
#   -j J       J runs at once, each worker on a virtual display of its own
#              (simulated input goes to one display only) (default 1)
#   --load     keeps every core busy with shell loops while the runs go on
#   --suite    N runs of the whole suite rather than N runs of each test
#   -o DIR     where the output of failed runs goes (default out/repeat-gui)
#
# Prints, for each test that failed at least once, failures/runs, and the logs
# of the failed runs stay in the output directory. Exits 1 if any run failed.
# Not part of scripts/test.sh; it builds nothing (run scripts/build.sh first).
set -uo pipefail
# Read whole before it runs, so that editing the script does not upset a run.
{
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$0")/.."

build=build
jobs=1
load=0
suite=0
out=out/repeat-gui
usage() { sed -n '2,22p' "$self" | sed 's/^# \{0,1\}//' >&2; exit 2; }
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -b) [ $# -ge 2 ] || usage; build=$2; shift 2 ;;
    -j) [ $# -ge 2 ] || usage; jobs=$2; shift 2 ;;
    -o) [ $# -ge 2 ] || usage; out=$2; shift 2 ;;
    --load) load=1; shift ;;
    --suite) suite=1; shift ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) args+=("$1"); shift ;;
  esac
done
[ ${#args[@]} -ge 1 ] && [ ${#args[@]} -le 2 ] || usage
runs=${args[0]}
filter=${args[1]:-}
[[ "$runs" =~ ^[1-9][0-9]*$ && "$jobs" =~ ^[1-9][0-9]*$ ]] || usage
[ -f "$build/CTestTestfile.cmake" ] || { echo "no build in $build: run scripts/build.sh first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: run scripts/setup.sh --test" >&2; exit 2; }

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# The GUI tests as "index<TAB>program/name" (a name may be in both programs):
# from "12: Test command: .../build/v2/tq2_gui_tests ..." and "  Test  #12: Suite.Name".
select=(-L gui)
[ -n "$filter" ] && select+=(-R "$filter")
mapfile -t tests < <(ctest --test-dir "$build" -N -V "${select[@]}" | awk '
  / Test command: / { split($0, a, ": Test command: "); n = a[1] + 0
                      split(a[2], w, " "); c = split(w[1], d, "/"); prog[n] = d[c - 1] }
  /^ *Test *#[0-9]*: / { n = $2; sub(/^#/, "", n); sub(/:$/, "", n); n += 0
                         name = $0; sub(/^ *Test *#[0-9]*: /, "", name)
                         print n "\t" (n in prog ? prog[n] "/" : "") name }')
[ ${#tests[@]} -gt 0 ] || { echo "no GUI test matches '${filter}' in $build" >&2; exit 2; }

mkdir -p "$out"
rm -f "$out"/*.log "$out"/results.tsv "$out"/suite-failures.tsv  # from an earlier run
work=$(mktemp -d)
busy=()
cleanup() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The tasks, round by round: "round<TAB>index<TAB>program/name" for each test,
# or "round" for a whole suite. Worker w takes tasks w, w+J, w+2J...
for ((round = 1; round <= runs; ++round)); do
  if [ "$suite" = 1 ]; then
    printf '%s\t\t\n' "$round"
  else
    for t in "${tests[@]}"; do printf '%s\t%s\n' "$round" "$t"; done
  fi
done >"$work/tasks"
total=$(wc -l <"$work/tasks")

# One worker: its share of the tasks, one after the other, on its display.
cat >"$work/worker.sh" <<'EOF'
#!/usr/bin/env bash
build=$1; tasks=$2; worker=$3; jobs=$4; out=$5; results=$6; shift 6
select=("$@")
n=0
while IFS=$'\t' read -r round index test; do
  if [ $((n++ % jobs)) -ne "$worker" ]; then continue; fi
  if [ -n "$test" ]; then
    log="$out/${test//\//_}.run$round.log"
    ctest --test-dir "$build" --output-on-failure --timeout 300 -I "$index,$index" >"$log" 2>&1
    rc=$?
    if grep -q "No tests were found" "$log"; then rc=2; fi
    printf '%s\t%s\t%s\n' "$test" "$round" "$rc" >>"$results"
  else
    log="$out/suite.run$round.log"
    ctest --test-dir "$build" --output-on-failure --timeout 300 "${select[@]}" >"$log" 2>&1
    rc=$?
    printf 'suite\t%s\t%s\n' "$round" "$rc" >>"$results"
    # Which tests of the suite failed, by index ("  181 - Suite.Name (Failed)").
    sed -n 's/^[[:space:]]*\([0-9]*\) - .* (\(Failed\|Timeout\|SEGFAULT\|Subprocess aborted\|Exception\|Not Run\).*/\1/p' \
      "$log" | while read -r failed; do
      printf '%s\t%s\n' "$failed" "$round" >>"${results%/*}/suitefail.$worker"; done
  fi
  [ "$rc" = 0 ] && rm -f "$log"
  printf '.' >&2
done <"$tasks"
EOF

busy_loops() {
  for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy+=($!)
  done
}
[ "$load" = 1 ] && busy_loops

what="${#tests[@]} GUI tests of $build"
if [ "$suite" = 1 ]; then what="the GUI suite of $build (${#tests[@]} tests)"; fi
echo "== $runs runs of $what, $jobs at once$([ "$load" = 1 ] && echo ", every core kept busy")"
start=$(date +%s)
workers=()
for ((w = 0; w < jobs; ++w)); do
  # xvfb-run -a looks for a free display from the given number up; distinct
  # starting numbers and a short stagger keep the workers from racing for one.
  xvfb-run -a -n $((100 + 10 * w)) -s "-screen 0 1600x1200x24" \
    bash "$work/worker.sh" "$build" "$work/tasks" "$w" "$jobs" "$out" "$work/results.$w" "${select[@]}" &
  workers+=($!)
  sleep 0.3
done
for pid in "${workers[@]}"; do wait "$pid"; done
echo >&2

cat "$work"/results.* 2>/dev/null >"$out/results.tsv"
done_runs=$(wc -l <"$out/results.tsv")
failed=0
if [ "$suite" = 1 ]; then
  bad=$(awk -F'\t' '$3 != 0' "$out/results.tsv" | wc -l)
  echo "suite runs: $done_runs of $total done, $bad failed"
  [ "$bad" -gt 0 ] && failed=1
  if cat "$work"/suitefail.* >"$out/suite-failures.tsv" 2>/dev/null && [ -s "$out/suite-failures.tsv" ]; then
    echo "tests that failed in a suite run (failures/$runs):"
    printf '%s\n' "${tests[@]}" >"$work/names"
    awk -F'\t' -v n="$runs" 'NR == FNR { name[$1] = $2; next } { bad[$1]++ }
      END { for (i in bad) printf "  %s  %d/%d\n", (i in name ? name[i] : "#" i), bad[i], n }' \
      "$work/names" "$out/suite-failures.tsv" | sort
  fi
else
  summary=$(awk -F'\t' '{runs[$1]++; if ($3 != 0) bad[$1]++}
    END {for (t in bad) printf "  %s  %d/%d\n", t, bad[t], runs[t]}' "$out/results.tsv" | sort)
  bad=$(awk -F'\t' '$3 != 0' "$out/results.tsv" | wc -l)
  echo "runs: $done_runs of $total done, $bad failed"
  if [ -n "$summary" ]; then
    echo "tests that failed (failures/runs):"
    echo "$summary"
    failed=1
  fi
fi
[ "$done_runs" -lt "$total" ] && failed=1
echo "time: $(($(date +%s) - start)) s; logs of failed runs in $out/"
exit "$failed"
}
