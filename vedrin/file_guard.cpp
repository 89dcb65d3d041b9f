#include "vedrin/file_guard.h"

#include "vedrin/folder_lock.h"
#include "vedrin/interrupt_cleanup.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {
// The guard whose set the writers fill; guards nest, the innermost wins.
file_guard* innermost = nullptr;

// A run writes eight module files and a database; room for them is taken
// when the guard begins, so that staging a file never has to grow the list
// after its temporary file exists.
const std::size_t usual_set_size = 16;
}  // namespace

file_guard::file_guard() : previous_(innermost) {
  entries_.reserve(usual_set_size);
  innermost = this;
}

// Allocates nothing: it also runs while an out-of-memory error unwinds.
file_guard::~file_guard() {
  for (entry& e : entries_) discard_staged(e.file, e.in_place);
  innermost = previous_;
}

file_guard* file_guard::active() { return innermost; }

stage_outcome file_guard::stage(const std::string& path, const std::string& text) {
  // The entry exists before the temporary file does: should the list fail
  // to grow, there is no file yet to lose track of.
  entries_.emplace_back();
  const stage_outcome outcome = stage_file(path, text, entries_.back().file);
  if (outcome != stage_outcome::staged) entries_.pop_back();
  return outcome;
}

void file_guard::commit() {
  std::vector<std::string> targets;
  for (const entry& e : entries_) targets.push_back(e.file.target);
  const folder_locks locks(targets);
  const std::string* refused = nullptr;
  {
    const interrupts_deferred deferred;
    for (entry& e : entries_) {
      e.in_place = put_in_place(e.file);
      if (!e.in_place) {
        refused = &e.file.path;
        break;
      }
    }
  }
  if (refused) reporter().error(message("cannot create file `%1%'") % *refused);
}

}  // namespace vedrin
