#!/usr/bin/env bash
# Cross-builds nira.exe and its tests for 64-bit Windows into build-mingw/
# (or $NIRA_WINDOWS_BUILD_DIR) with cmake/mingw-w64.cmake, runs every test
# there under wine64 and leaves the ZIP for Windows users in that folder.
# The tests are the unit tests, the golden end-to-end runs (stdout, stderr
# and every generated file compared with the Linux golden files after
# CR LF -> LF, each line end checked for its CR), the hostile inputs, the
# Windows-only cases (tests/nira/host_files_test.cpp) and the ZIP itself
# (tests/install/zip_test.sh). Tests that cannot run under wine skip
# themselves and say why.
#
# The wine prefix lives in the build folder (wine-prefix/), never in the
# user's home; one persistent wineserver serves the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --windows
build_dir="${NIRA_WINDOWS_BUILD_DIR:-build-mingw}"
# The optimisation of the Linux build, without its debug information,
# which would make every test program a hundred megabytes to load.
cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

WINEPREFIX="$(cd "$build_dir" && pwd)/wine-prefix"
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
# The wineserver beside the wine64 that the build found.
wine64=$(sed -n 's/^NIRA_WINE64:FILEPATH=//p' "$build_dir/CMakeCache.txt")
[ -x "$wine64" ] || { echo "test_windows: no wine64 found by the build" >&2; exit 1; }
wineserver=$(dirname "$wine64")/wineserver
# One server for the whole run, so a program starts in a fraction of a
# second; a server left over from an earlier run of this build folder
# would refuse the persistent one. The server needs the prefix folder;
# wine fills an empty one.
mkdir -p "$WINEPREFIX"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -p
trap '"$wineserver" -k' EXIT
# Making the prefix takes some seconds and prints notes; done here, they
# reach a log instead of the first test's standard error. wineboot ends
# with a failure for the 32-bit part that wine64 alone does not have.
"$build_dir/wine_run.sh" wineboot --init >"$build_dir/wineboot.log" 2>&1 || true
[ -d "$WINEPREFIX/drive_c/windows" ] || { cat "$build_dir/wineboot.log" >&2; echo "test_windows: no wine prefix" >&2; exit 1; }
# Now and then wine fails to start a test program at all (no output, no
# time spent); such a test is run again, up to three times in all. A test
# that really fails fails every time and still fails the step.
bash scripts/run_ctest.sh "$build_dir" --repeat until-pass:3

(cd "$build_dir" && cpack -G ZIP >/dev/null)
echo "test_windows: $(ls "$build_dir"/nira-*-win64.zip)"
