#!/usr/bin/env bash
# Scale check of the front end, run on demand (never part of the test suite).
# Generates three inputs and runs the built binary on each under a small
# stack, printing the exit status, the first diagnostic line and the time:
#   params   - one object holding 200,000 parameters
#   objects  - 100,000 objects
#   braces   - parameter values nested 1,000,000 braces deep
#   enums    - attribute definitions nested 1,000,000 levels deep
# (the last two must end with the nesting-limit error, not a crash)
# Lists are right-nested parse trees, so any walk that recursed once per item
# would overflow the stack here.
#
#   bash bench/parse_scale.sh            # build/nira, 1024 KB stack
#   NIRA_BINARY=... NIRA_STACK_KB=512 bash bench/parse_scale.sh
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(realpath "${NIRA_BINARY:-build/nira}")"
stack_kb="${NIRA_STACK_KB:-1024}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source bench/inputs.sh
write_scale_inputs "$work"

printf '%-8s %6s %9s %10s  %s\n' input status seconds max_rss_kb "first diagnostic"
for name in params objects braces enums; do
  dir="$work/$name"
  mkdir "$dir"
  set +e
  (
    ulimit -s "$stack_kb"
    cd "$dir"
    /usr/bin/time -f '%e %M' -o "$dir/time" "$binary" "../$name.oil" >/dev/null 2>"$dir/stderr"
  )
  status=$?
  set -e
  # time puts a "Command exited with non-zero status" line first on failure.
  read -r seconds rss < <(tail -n 1 "$dir/time") || true
  printf '%-8s %6s %9s %10s  %s\n' "$name" "$status" "${seconds:-?}" "${rss:-?}" \
    "$(head -n 1 "$dir/stderr")"
done
