// The table is an include file that the build writes from the sources; it
// opens with a row for the empty text, so that it is never empty, also in a
// build without the Python that writes the rest.
#include <algorithm>
#include <cstring>

#include "vedrin/cp932.h"

namespace vedrin {

namespace {

const built_cp932_text rows[] = {
    {"", ""},
#include "cp932_literals.inc"
};

bool utf8_before(const built_cp932_text& row, const char* utf8) { return std::strcmp(row.utf8, utf8) < 0; }

}  // namespace

built_cp932_table built_cp932_texts() { return {rows, sizeof rows / sizeof rows[0]}; }

const char* built_cp932(const char* utf8) {
  const built_cp932_text* end = rows + sizeof rows / sizeof rows[0];
  const built_cp932_text* row = std::lower_bound(rows, end, utf8, utf8_before);
  return row != end && std::strcmp(row->utf8, utf8) == 0 ? row->cp932 : nullptr;
}

}  // namespace vedrin
