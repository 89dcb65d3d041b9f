#!/usr/bin/env bash
# Runs one fuzz target for a given time:
#   bash fuzz/run.sh <preprocess_lex|run|dbc_read> <seconds> [extra libFuzzer flags]
# Builds the targets with clang into build-fuzz/ (or $NIRA_FUZZ_BUILD_DIR).
# The seeds in fuzz/corpus/<target>/ and the inputs of earlier findings in
# fuzz/regressions/<target>/ are read only; what the fuzzer finds
# new goes to build-fuzz/corpus/<target>/, crashing inputs to
# build-fuzz/artifacts/<target>/. Exits non-zero when a fault was found.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: $0 <preprocess_lex|run|dbc_read> <seconds> [libFuzzer flags]" >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2
case "$target" in
  preprocess_lex) max_len=16384 ;;
  run) max_len=8192 ;;
  dbc_read) max_len=16384 ;;
  *) echo "run.sh: unknown target $target" >&2; exit 2 ;;
esac

bash scripts/setup.sh --fuzz
build_dir="${NIRA_FUZZ_BUILD_DIR:-build-fuzz}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DNIRA_FUZZ=ON -DNIRA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target "${target}_fuzzer" >/dev/null

corpus="$build_dir/corpus/$target"
artifacts="$build_dir/artifacts/$target/"
mkdir -p "$corpus" "$artifacts"
seeds=("fuzz/corpus/$target")
[ -d "fuzz/regressions/$target" ] && seeds+=("fuzz/regressions/$target")
exec "$build_dir/fuzz/${target}_fuzzer" "$corpus" "${seeds[@]}" \
  -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts" -print_final_stats=1 "$@"
