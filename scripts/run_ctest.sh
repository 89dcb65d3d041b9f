#!/usr/bin/env bash
# Runs every test of a build folder with ctest and keeps a passing run short:
# the line of each passed test is left out, everything else is shown as ctest
# prints it (a failed test with its whole output, a skipped one, the summary).
# A skipped test then gets its reason, read from ctest's own log of the run,
# since ctest itself prints only the word "Skipped".
#   bash scripts/run_ctest.sh BUILD_DIR [more ctest arguments]
set -euo pipefail
build_dir="$1"
shift
status=0
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@" |
  grep --line-buffered -Ev '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$' ||
  status=${PIPESTATUS[0]}

# In the log each test's output follows its "N/M Test: NAME" line; GoogleTest
# writes "FILE:LINE: Skipped" and the reason on the lines after it.
log="$build_dir/Testing/Temporary/LastTest.log"
if [ -f "$log" ]; then
  awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
    /: Skipped$/ { reading = 1; reason = ""; next }
    reading && /^\[  SKIPPED \]/ { printf "skipped: %s: %s\n", name, reason; reading = 0; next }
    reading { reason = reason (reason == "" ? "" : " ") $0 }
  ' "$log"
fi
exit "$status"
