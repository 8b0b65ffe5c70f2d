#!/usr/bin/env bash
# Sets up, builds and starts the current program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./build/v2/tallyquill "$@"
