#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UBSan) into build-fuzz/ and runs each
# one for a bounded time over a scratch copy of its seed corpus, so the seeds in the repository
# stay as they are. A crash or a failed check stops the script; the input that caused it is
# left in out/fuzz/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 15 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --fuzz
seconds=${1:-15}
shift || true
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTQ_FUZZ=ON -DTQ_BUILD_GUI=OFF -DTQ_BUILD_BENCH=OFF >/dev/null
mapfile -t all < <(find fuzz -mindepth 2 -maxdepth 2 -name 'fuzz_*.cpp' | sort)
targets=()
for source in "${all[@]}"; do
  program=$(basename "$(dirname "$source")")          # v1 or v2
  name=$(basename "$source" .cpp); name=${name#fuzz_}
  targets+=("tq${program#v}_fuzz_${name}:${program}:${name}")
done
if [ $# -gt 0 ]; then
  wanted=" $* "
  selected=()
  for t in "${targets[@]}"; do [[ $wanted == *" ${t%%:*} "* ]] && selected+=("$t"); done
  targets=("${selected[@]}")
fi
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]%%:*}"
mkdir -p out/fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for t in "${targets[@]}"; do
  IFS=: read -r target program name <<<"$t"
  binary=$(find build-fuzz/fuzz -name "$target" -type f -perm -u+x | head -n 1)
  seeds=fuzz/$program/corpus/$name
  mkdir -p "$scratch/$target"
  echo "== $target: $seconds s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$binary" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="out/fuzz/$target-" "$scratch/$target" "$seeds" \
    >"$scratch/$target.log" 2>&1 || status=$?
  grep -E "^Done |^stat::(number_of_executed_units|new_units_added|peak_rss_mb)" "$scratch/$target.log" || true
  if [ "$status" -ne 0 ]; then
    cat "$scratch/$target.log"
    echo "$target failed; the input is in out/fuzz/" >&2
    exit 1
  fi
done
