#!/usr/bin/env bash
# Makes the ZIP for Windows users without running any test: nira.exe alone
# cross-built with cmake/mingw-w64.cmake into build-zip/ (or
# $NIRA_ZIP_BUILD_DIR), then packed there as nira-<version>-win64.zip.
# scripts/test_windows.sh makes the same ZIP after the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --windows
build_dir="${NIRA_ZIP_BUILD_DIR:-build-zip}"
cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DNIRA_BUILD_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
(cd "$build_dir" && cpack -G ZIP >/dev/null)
echo "make_windows_zip: $(ls "$build_dir"/nira-*-win64.zip)"
