#!/usr/bin/env bash
# Starts a program in a fresh directory on a virtual display, waits for a window
# whose title matches, and writes a picture of the screen.
#   scripts/picture_at_start.sh PROGRAM TITLE_PATTERN OUTPUT_PNG
# The program reads and writes its settings file in that fresh directory.
set -euo pipefail
program=$(realpath "$1")
title=$2
output=$(realpath -m "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q -- "$2"; then break; fi
    sleep 0.1
  done
  sleep 1.5
  import -window root "$3"
  kill "$pid"; wait "$pid" 2>/dev/null || true
' _ "$program" "$title" "$output"
echo "wrote $3"
