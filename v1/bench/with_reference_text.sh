#!/usr/bin/env bash
# Runs a command with the French Debian reference (about a million characters,
# package debian-reference-fr) as its last argument, in a temporary UTF-8 file.
#   v1/bench/with_reference_text.sh COMMAND [ARG...]
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/setup.sh --bench
text="$(mktemp /tmp/tq1_bench_text_XXXXXX.txt)"
trap 'rm -f "$text"' EXIT
gunzip -c /usr/share/debian-reference/debian-reference.fr.txt.gz > "$text"
"$@" "$text"
