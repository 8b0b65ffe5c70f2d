#!/usr/bin/env bash
# Sets up, builds and starts the earlier program (version 1), from the repository's
# root, where it reads and writes Tallyquill.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./build/v1/tallyquill-v1 "$@"
