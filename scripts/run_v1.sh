#!/usr/bin/env bash
# Sets up, builds and starts the earlier program (version 1). It reads and writes
# Tallyquill.txt in the current directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(cd "$root" && bash scripts/setup.sh && bash scripts/build.sh)
exec "$root/build/v1/tallyquill-v1" "$@"
