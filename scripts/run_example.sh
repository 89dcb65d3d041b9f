#!/usr/bin/env bash
# Sets up, builds, then generates the shipped example: the whole CAN
# middleware from examples/can_mw.oil when it is there, otherwise the CAN
# driver alone from examples/minimal.oil. Runs from the repository root:
# implementation.oil lands there, the generated files in out/.
set -euo pipefail
cd "$(dirname "$0")/.."
nira="${NIRA_BUILD_DIR:-build}/nira"
# A first build takes minutes: its progress lines ("[ 42%] Building ...")
# show that it moves. Only the program is built; scripts/test.sh builds the
# tests.
echo "run_example: building $nira"
NIRA_BUILD_TARGET=nira bash scripts/build.sh

if [ -f examples/can_mw.oil ]; then
  args=(-I data -n out -indirectnm_canmw examples/can_mw.oil)
else
  args=(-I data -n out -indirectnm_candrv examples/minimal.oil)
fi

# out/ belongs to this script: start it empty so the listing below shows
# exactly what this run wrote.
rm -rf out
echo "run_example: $nira ${args[*]}"
status=0
"$nira" "${args[@]}" || status=$?
echo "run_example: exit status $status"
echo "run_example: files written:"
for f in implementation.oil out/*; do
  if [ -f "$f" ]; then echo "  $f ($(wc -c <"$f") bytes)"; fi
done
exit "$status"
