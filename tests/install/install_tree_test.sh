#!/usr/bin/env bash
# Installs this build with plain `cmake --install` into a scratch prefix and
# checks what a user finds there: a stripped program, the examples under
# share/doc/nira/examples, a manual page that names the definition folder
# of this very prefix, and an installed example that runs against the
# installed definition files.
# Usage: install_tree_test.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "install_tree_test: $*" >&2; exit 1; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }

program="$prefix/bin/nira"
[ -x "$program" ] || fail "no bin/nira"
if readelf -S "$program" | grep -q '\.debug_info'; then fail "bin/nira carries debug information"; fi
if readelf -S "$program" | grep -q '\.symtab'; then fail "bin/nira is not stripped"; fi
[ -x "$prefix/bin/nira-import" ] || fail "no bin/nira-import"
if readelf -S "$prefix/bin/nira-import" | grep -q '\.symtab'; then fail "bin/nira-import is not stripped"; fi
[ -f "$prefix/share/man/man1/nira-import.1" ] || fail "no manual page of nira-import"
# The build itself keeps its debug information.
readelf -S "$build/nira" | grep -q '\.debug_info' || fail "the build lost its debug information"

for f in "$source"/examples/*.oil; do
  cmp -s "$f" "$prefix/share/doc/nira/examples/$(basename "$f")" ||
    fail "example $(basename "$f") not installed under share/doc/nira/examples"
done

page="$prefix/share/man/man1/nira.1"
[ -f "$page" ] || fail "no manual page"
grep -qF -- "\\-I $prefix/share/nira " "$page" || fail "the manual page does not name $prefix/share/nira"
grep -q "$prefix/share/doc/nira/examples/" "$page" || fail "the manual page does not name the examples"
if grep -q '@[A-Z_]*@' "$page"; then fail "the manual page keeps a placeholder: $(grep -o '@[A-Z_]*@' "$page" | head -1)"; fi
grep -q '"nira [0-9.]*"' "$page" || fail "the manual page has no version"

# The page's own example, on an installed example.
work="$scratch/work"
mkdir "$work"
cp "$prefix/share/doc/nira/examples/minimal.oil" "$work/"
(cd "$work" && "$program" -I "$prefix/share/nira" -n out -indirectnm_candrv minimal.oil) >"$scratch/run.log" 2>&1 ||
  { cat "$scratch/run.log" >&2; fail "the installed example does not run"; }
[ -s "$work/out/can_drv_table.c" ] || fail "the installed example generated nothing"
echo "install_tree_test: cmake --install gives a stripped program, its examples and its own paths"
