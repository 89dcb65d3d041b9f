#!/usr/bin/env bash
# Builds the program and the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $NIRA_BUILD_DIR) and runs
# every test there; any report of either sanitizer fails the test it shows in.
set -euo pipefail
cd "$(dirname "$0")/.."
export NIRA_BUILD_DIR="${NIRA_BUILD_DIR:-build-asan}"
bash scripts/build.sh -DNIRA_SANITIZE=ON
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
bash scripts/run_ctest.sh "$NIRA_BUILD_DIR"
