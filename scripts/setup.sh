#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is
# missing (python3-canmatrix reads can_com.dbc back in the tests).
#   bash scripts/setup.sh            the build and the tests
#   bash scripts/setup.sh --fuzz     also clang and libFuzzer (fuzz/run.sh)
#   bash scripts/setup.sh --windows  also mingw-w64 and wine64 (scripts/test_windows.sh)
set -euo pipefail

packages=(g++ cmake make libboost-dev libgtest-dev googletest python3-canmatrix)
# Installed without the packages they only recommend: wine64 would bring
# fonts, sound and graphics libraries that a console program never uses.
lean_packages=()
case "${1:-}" in
  --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  --windows) lean_packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64) ;;
esac

missing() {
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || echo "$p"
  done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_lean < <(missing "${lean_packages[@]}")
if [ ${#missing_packages[@]} -gt 0 ] || [ ${#missing_lean[@]} -gt 0 ]; then
  echo "setup: installing ${missing_packages[*]} ${missing_lean[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  if [ ${#missing_packages[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing_packages[@]}"
  fi
  if [ ${#missing_lean[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing_lean[@]}"
  fi
fi
