#!/usr/bin/env bash
# Proof that a change alters nothing observable: runs a nira binary over the
# examples (with every module option they need, -debug dumps included), every
# tests/golden input, the run fuzz corpus and its regressions (behind the
# same #include line and with the same option sets as fuzz/run_fuzzer.cpp)
# and the generated large inputs of bench/inputs.sh, and records per case the
# exit status, stdout, stderr and every file the run leaves behind. The
# dates of file banners and of the CAN database comment are masked;
# everything else is compared byte for byte.
#
#   scripts/compare_outputs.sh record BINARY DIR   # record BINARY's outputs into DIR
#   scripts/compare_outputs.sh diff DIR_A DIR_B    # compare two records
#   scripts/compare_outputs.sh BINARY_A BINARY_B   # both, in a temporary folder
#
# Exit status 0 when the records are identical. NIRA_COMPARE_JOBS sets the
# number of parallel runs (default 8).
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"
data="$repo/data"
jobs="${NIRA_COMPARE_JOBS:-8}"

# Prepares one case folder: $1 name, $2 the stack limit in KB (or "-"),
# the rest the arguments after the binary. The inputs are copied in by the
# caller.
new_case() {
  local dir="$cases/$1"
  mkdir -p "$dir"
  printf '%s\n' "$2" >"$dir/.stack"
  shift 2
  printf '%s\n' "$@" >"$dir/.args"
}

prepare_cases() {
  local e f o name
  # Examples, with and without -debug, in both languages.
  for e in can_mw:-indirectnm_canmw can_drv:-indirectnm_candrv can_nm:-indirectnm_cannm \
           minimal:-indirectnm_candrv; do
    f="${e%%:*}"
    o="${e#*:}"
    for variant in plain debug lj none views; do
      name="example_${f}_$variant"
      case "$variant" in
        plain) new_case "$name" - -I "$data" -n out "$o" "$f.oil" ;;
        debug) new_case "$name" - -debug -I "$data" -n out "$o" "$f.oil" ;;
        lj) new_case "$name" - -lj -sjis -I "$data" -n out "$o" "$f.oil" ;;
        none) new_case "$name" - -debug -os=ECC2 -I "$data" -n out "$f.oil" ;;
        views) new_case "$name" - -dbc -layout -I "$data" -n out "$o" "$f.oil" ;;
      esac
      cp "examples/$f.oil" "$cases/$name/"
    done
  done
  # Golden inputs with their own command lines.
  for g in tests/golden/*/; do
    name="golden_$(basename "$g")"
    mapfile -t args < <(sed "s|@DATA@|$data|" "$g/args")
    new_case "$name" - "${args[@]}"
    (cd "$g" && tar --exclude=./expected --exclude=./args -cf - .) | (cd "$cases/$name" && tar -xf -)
  done
  # The run fuzz corpus and regressions, as fuzz/run_fuzzer.cpp runs them.
  for f in fuzz/corpus/run/* fuzz/regressions/run/*; do
    [ -f "$f" ] || continue
    local i=0
    for o in "-indirectnm_candrv -le" "-indirectnm_cannm -lj" "-indirectnm_cancom -sjis -dbc" \
             "-indirectnm_canmw -lj -layout" "-os=ECC2"; do
      name="fuzz_$(basename "$(dirname "$f")")_$(basename "$f")_$i"
      # shellcheck disable=SC2086
      new_case "$name" - -debug -withoutinfo -I "$data" -n out $o config.oil
      { printf '#include "implementation.oil"\n'; cat "$f"; } >"$cases/$name/config.oil"
      i=$((i + 1))
    done
  done
  # Generated large inputs.
  source bench/inputs.sh
  new_case b1 - -I "$data" -n out -indirectnm_canmw b1.oil
  write_b1 >"$cases/b1/b1.oil"
  new_case b1_debug - -debug -dbc -layout -I "$data" -n out -indirectnm_canmw b1.oil
  cp "$cases/b1/b1.oil" "$cases/b1_debug/"
  new_case b2_2000_debug - -debug input.oil
  write_b2 2000 >"$cases/b2_2000_debug/input.oil"
  new_case b2_20000 - input.oil
  write_b2 20000 >"$cases/b2_20000/input.oil"
  mkdir -p "$record/scale"
  write_scale_inputs "$record/scale"
  for s in params objects braces enums; do
    new_case "scale_$s" 1024 "$s.oil"
    mv "$record/scale/$s.oil" "$cases/scale_$s/"
  done
  rmdir "$record/scale"
}

# Runs one prepared case folder ($1) with the binary ($2).
run_case() {
  local dir="$1" binary="$2" stack status=0
  mapfile -t args <"$dir/.args"
  stack="$(cat "$dir/.stack")"
  (
    cd "$dir"
    [ "$stack" = - ] || ulimit -s "$stack"
    exec "$binary" "${args[@]}" >.stdout 2>.stderr
  ) || status=$?
  echo "$status" >"$dir/.status"
  # The inputs are the same on both sides; big ones are dropped.
  find "$dir" -name '*.oil' -size +1M -delete
  local date='[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}'
  find "$dir" -type f -exec sed -i -E -e "s/^ \\*  $date\$/ *  <date>/" \
    -e "s/^(CM_ \"[^,]*, )$date,/\\1<date>,/" {} +
}
export -f run_case

record_outputs() {
  local binary record cases
  binary="$(realpath "$1")"
  record="$2"
  cases="$record/cases"
  rm -rf "$record"
  mkdir -p "$cases"
  prepare_cases
  find "$cases" -mindepth 1 -maxdepth 1 -type d -print0 |
    xargs -0 -P "$jobs" -I{} bash -c 'run_case "$1" "$2"' _ {} "$binary"
  echo "compare_outputs: recorded $(ls "$cases" | wc -l) cases of $binary in $record"
}

diff_records() {
  if diff -r "$1/cases" "$2/cases" >"$2/differences" 2>&1; then
    echo "compare_outputs: identical ($(ls "$1/cases" | wc -l) cases)"
  else
    echo "compare_outputs: DIFFERENT, see $2/differences:" >&2
    head -n 40 "$2/differences" >&2
    return 1
  fi
}

case "${1:-}" in
  record) record_outputs "$2" "$3" ;;
  diff) diff_records "$2" "$3" ;;
  *)
    [ $# -eq 2 ] || { sed -n '2,15p' "$0" >&2; exit 2; }
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    record_outputs "$1" "$work/a"
    record_outputs "$2" "$work/b"
    diff_records "$work/a" "$work/b"
    ;;
esac
