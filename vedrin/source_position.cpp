#include "vedrin/source_position.h"

#include <unordered_set>

namespace vedrin {

// Never emptied: positions made by an earlier run in the same process (a
// test keeping a model, say) still point here. A run opens a handful of
// files, so the table stays small.
const std::string& intern_file_name(const std::string& name) {
  static std::unordered_set<std::string> names;
  return *names.insert(name).first;
}

}  // namespace vedrin
