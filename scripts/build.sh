#!/usr/bin/env bash
# Sets up, configures and builds into build/ (or $NIRA_BUILD_DIR); with
# $NIRA_BUILD_TARGET only that target (and what it needs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build_dir="${NIRA_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" ${NIRA_BUILD_TARGET:+--target "$NIRA_BUILD_TARGET"}
