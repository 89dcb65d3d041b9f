// The parts every factory shares: the run's context and the -n rule for
// output paths.
#include "vedrin/factory.h"

#include <filesystem>

#include "vedrin/file_guard.h"
#include "vedrin/host_path.h"
#include "vedrin/host_text.h"
#include "vedrin/input_notes.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {

factory::factory(const run_context& context)
    : context_(std::make_shared<const run_context>(context)) {}

factory::factory(std::shared_ptr<const run_context> context) : context_(std::move(context)) {}

factory::~factory() = default;

namespace {

// Makes sure the output directory exists, creating one level when it is
// missing (its parents must exist). Checked again for every output file.
// A directory made here belongs to the set of the active file_guard, which
// removes it again when the run fails.
void ensure_directory(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path = host_path(directory);
  fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    // Another run may make the same directory at the same moment: one that
    // exists afterwards is as good as one made here.
    const bool made = fs::create_directory(path, ec);
    if (made && file_guard::active()) file_guard::active()->made_folder(directory);
    if (ec) {
      error_at({}, message("cannot make directory `%1%'") % console_name(directory),
               [&] { note_unmade_directory(directory); });
    }
    status = fs::status(path, ec);
  }
  if (!fs::is_directory(status)) {
    error_at({}, message("%1% is not directory") % console_name(directory), [&] { note_not_a_directory(directory); });
  }
}

// Absolute names, names under the root of a drive and drive names
// ("C:name") are taken as given.
bool is_redirectable(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  return !(name.size() >= 2 && name[1] == ':');
}

}  // namespace

std::string factory::output_path(const std::string& file_name) const {
  std::string directory;
  if (!is_redirectable(file_name) || !context_->options.get("-n", directory) || directory.empty()) {
    return file_name;
  }
  ensure_directory(directory);
  return directory + '/' + file_name;
}

}  // namespace vedrin
