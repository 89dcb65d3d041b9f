#!/usr/bin/env bash
# Rebuilds the seed corpora in fuzz/corpus/ from the project's own OIL
# files: the examples, the definition files and every golden case input.
#   preprocess_lex/  each file as it is;
#   run/             each file without its #include "implementation.oil"
#                    line (the run target puts that line in front itself);
#                    the definition files are left out, as they are no CPU text.
# Run it after adding golden cases, review the diff, commit the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
rm -rf fuzz/corpus/preprocess_lex fuzz/corpus/run
mkdir -p fuzz/corpus/preprocess_lex fuzz/corpus/run
while IFS= read -r file; do
  name="$(echo "$file" | tr '/' '_')"
  cp "$file" "fuzz/corpus/preprocess_lex/$name"
  case "$file" in
    data/*) ;;
    *) grep -v '^[[:space:]]*#include "implementation.oil"' "$file" >"fuzz/corpus/run/$name" || true ;;
  esac
done < <(find examples data tests/golden -name '*.oil' -not -path '*/expected/*' | sort)
echo "make_corpus: $(ls fuzz/corpus/preprocess_lex | wc -l) preprocess_lex seeds, $(ls fuzz/corpus/run | wc -l) run seeds"
