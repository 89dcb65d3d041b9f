#!/usr/bin/env bash
# Installs this build into a scratch prefix, then configures and builds the
# consumer project of tests/consumer against it: find_package(nira) must
# work, the generated C must compile against the stand-in target headers,
# an edit to the OIL file must regenerate and recompile, and a build with
# nothing changed must not run nira again.
# Usage: consumer_test.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "consumer_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
cp "$source/examples/can_mw.oil" "$scratch/config.oil"
consumer="$scratch/consumer"
cmake -S "$source/tests/consumer" -B "$consumer" -DCMAKE_PREFIX_PATH="$scratch/prefix" \
  -DCONSUMER_OIL="$scratch/config.oil" -DCONSUMER_MODULE=-indirectnm_canmw \
  -DCONSUMER_TARGET_HEADERS="$source/tests/fixtures/target" >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; fail "configure failed"; }

build_consumer() {
  cmake --build "$consumer" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log" >&2; fail "build failed"; }
}
ran_nira() { grep -q 'nira: generating' "$scratch/build.log"; }

build_consumer
ran_nira || fail "first build did not run nira"
[ -f "$consumer/libcan_config.a" ] || fail "library not built"
[ -f "$consumer/nira_config/implementation.oil" ] || fail "implementation.oil not kept in the build tree"
[ ! -e "$scratch/implementation.oil" ] || fail "implementation.oil written beside the OIL file"

build_consumer
! ran_nira || fail "a build with nothing changed ran nira again"

# An edit to the configuration reaches the generated header.
sleep 1
sed -i 's/TOBTIME = 500;/TOBTIME = 600;/' "$scratch/config.oil"
build_consumer
ran_nira || fail "an edit to the OIL file did not regenerate"
grep -q 'CAN_NM_TOB_LIMIT.*((UINT16)(600))' "$consumer/generated/can_nm_def.h" || fail "the edit did not reach can_nm_def.h"
grep -q 'can_nm_table.c' "$scratch/build.log" || fail "the table was not recompiled"
echo "consumer_test: find_package(nira) and nira_generate work"
