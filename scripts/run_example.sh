#!/usr/bin/env bash
# Sets up, builds, then generates the shipped example: the whole CAN
# middleware from examples/can_mw.oil when it is there, otherwise the CAN
# driver alone from examples/minimal.oil. Runs from the repository root:
# implementation.oil lands there, the generated files in out/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
nira="${NIRA_BUILD_DIR:-build}/nira"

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
