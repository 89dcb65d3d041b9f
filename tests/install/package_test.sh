#!/usr/bin/env bash
# Builds the Debian package of this build, unpacks it into a scratch root
# and runs the unpacked program on a shipped example against the unpacked
# definition files: what a user gets from `dpkg -i` must work on its own.
# Usage: package_test.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "package_test: $*" >&2; exit 1; }

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >cpack.log 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/pkg/*.deb)
info=$(dpkg-deb --info "$deb")
grep -q 'Package: nira' <<<"$info" || fail "package is not named nira"
# Boost is used through its headers only: nothing of it is needed at run time.
! grep -q 'Depends:.*libboost' <<<"$info" || fail "package depends on a Boost library"
root="$scratch/root"
dpkg -x "$deb" "$root"

for f in usr/bin/nira usr/bin/nira-import usr/share/man/man1/nira.1 usr/share/man/man1/nira-import.1 usr/share/doc/nira/README.md \
         usr/share/doc/nira/guide.md usr/share/doc/nira/diagnostics.md \
         usr/share/nira/impl_indirectnm_cannm.oil usr/share/nira/impl_indirectnm_candrv.oil \
         usr/share/nira/impl_indirectnm_cancom.oil; do
  [ -f "$root/$f" ] || fail "missing /$f"
done
ls "$root"/usr/lib/*/cmake/nira/niraConfig.cmake >/dev/null 2>&1 ||
  ls "$root"/usr/lib/cmake/nira/niraConfig.cmake >/dev/null 2>&1 || fail "missing niraConfig.cmake"
# Every definition file of the source tree is shipped.
for f in "$source"/data/*.oil; do
  [ -f "$root/usr/share/nira/$(basename "$f")" ] || fail "definition file $(basename "$f") not shipped"
done
# The examples, and a manual page that names the package's own folders.
for f in "$source"/examples/*.oil; do
  [ -f "$root/usr/share/doc/nira/examples/$(basename "$f")" ] || fail "example $(basename "$f") not shipped"
done
grep -qF -- '\-I /usr/share/nira ' "$root/usr/share/man/man1/nira.1" ||
  fail "the manual page does not name /usr/share/nira"
if command -v man >/dev/null 2>&1; then
  man -l "$root/usr/share/man/man1/nira.1" >/dev/null 2>&1 || fail "the manual page does not render"
fi

# Run the unpacked program outside the source tree, as a user would.
work="$scratch/work"
mkdir -p "$work"
cp "$source/examples/can_mw.oil" "$work/"
status=0
(cd "$work" && "$root/usr/bin/nira" -I "$root/usr/share/nira" -n out -indirectnm_canmw can_mw.oil) \
  >"$scratch/out.txt" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$scratch/out.txt" >&2; fail "installed nira exited with $status"; }
[ -s "$work/implementation.oil" ] || fail "implementation.oil not written"
for f in can_drv_def.h can_drv_table.c can_nm_def.h can_nm_table.c \
         can_com_def.h can_com_table.c can_com_api.h can_com_api.c; do
  [ -s "$work/out/$f" ] || fail "out/$f not generated"
done
# nira-import with the unpacked files: the example's database and back.
(cd "$work" && "$root/usr/bin/nira" -withoutinfo -I "$root/usr/share/nira" -n dbc -dbc -indirectnm_canmw can_mw.oil &&
  "$root/usr/bin/nira-import" -node engine -o engine.oil dbc/can_com.dbc &&
  "$root/usr/bin/nira" -withoutinfo -I "$root/usr/share/nira" -n again -dbc -indirectnm_canmw engine.oil) \
  >"$scratch/import.txt" 2>&1 || { cat "$scratch/import.txt" >&2; fail "installed nira-import failed"; }
cmp -s "$work/dbc/can_com.dbc" "$work/again/can_com.dbc" || fail "the database did not come back the same"
echo "package_test: $(basename "$deb") installs and runs"
