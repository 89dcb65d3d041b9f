// The parts every factory shares: its own copy of the command line, the
// input's OIL version text, and the -n rule for output paths.
#include "vedrin/factory.h"

#include <filesystem>

#include "vedrin/host_path.h"
#include "vedrin/input_notes.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {

factory::factory(const cmdline::option_array& options, std::string version)
    : options_(std::make_shared<const cmdline::option_array>(options)),
      version_(std::move(version)) {}

factory::~factory() = default;

namespace {

// Makes sure the output directory exists, creating one level when it is
// missing (its parents must exist). Checked again for every output file.
void ensure_directory(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path = host_path(directory);
  fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    // Another run may make the same directory at the same moment: one that
    // exists afterwards is as good as one made here.
    fs::create_directory(path, ec);
    if (ec) {
      error_at({}, message("cannot make directory `%1%'") % directory,
               [&] { note_unmade_directory(directory); });
    }
    status = fs::status(path, ec);
  }
  if (!fs::is_directory(status)) {
    error_at({}, message("%1% is not directory") % directory, [&] { note_not_a_directory(directory); });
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
  if (!is_redirectable(file_name) || !options_->get("-n", directory) || directory.empty()) {
    return file_name;
  }
  ensure_directory(directory);
  return directory + '/' + file_name;
}

}  // namespace vedrin
