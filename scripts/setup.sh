#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is
# missing (python3-canmatrix reads can_com.dbc back in the tests).
#   bash scripts/setup.sh           the build and the tests
#   bash scripts/setup.sh --fuzz    also clang and libFuzzer (fuzz/run.sh)
set -euo pipefail

packages=(g++ cmake make libboost-dev libgtest-dev googletest python3-canmatrix)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
