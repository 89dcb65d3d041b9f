// The -n rule: generated files go into the folder -n names, which is made
// (one level) when it is missing.
#include "vedrin/output_path.h"

#include <filesystem>

#include "vedrin/cp932_quote.h"
#include "vedrin/file_guard.h"
#include "vedrin/host_path.h"
#include "vedrin/host_text.h"
#include "vedrin/input_notes.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {

// Makes sure the output directory exists, creating one level when it is
// missing (its parents must exist).
void ensure_directory(const run_diagnostics& diagnostics, const std::string& directory,
                      file_guard& set) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path = host_path(directory);
  fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    // Another run may make the same directory at the same moment: one that
    // exists afterwards is as good as one made here.
    const bool made = fs::create_directory(path, ec);
    if (made) set.made_folder(directory);
    if (ec) {
      error_at(diagnostics, {}, message("cannot make directory `%1%'") % console_name(directory),
               [&] { note_unmade_directory(diagnostics, directory); });
    }
    status = fs::status(path, ec);
  }
  if (!fs::is_directory(status)) {
    error_at(diagnostics, {}, message("%1% is not directory") % console_name(directory),
             [&] { note_not_a_directory(diagnostics, directory); });
  }
}

// Absolute names, names under the root of a drive and drive names
// ("C:name") are taken as given.
bool is_redirectable(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  return !(name.size() >= 2 && name[1] == ':');
}

}  // namespace

std::string output_path(const cmdline::option_array& options, const std::string& file_name) {
  std::string directory;
  if (!is_redirectable(file_name) || !options.get("-n", directory) || directory.empty()) {
    return file_name;
  }
  return directory + '/' + file_name;
}

void make_output_directory(const run_diagnostics& diagnostics, const cmdline::option_array& options,
                           file_guard& set) {
  std::string directory;
  if (options.get("-n", directory) && !directory.empty())
    ensure_directory(diagnostics, directory, set);
}

std::string module_file_path(const cmdline::option_array& options, const char* option,
                             const std::string& default_name) {
  std::string value;
  if (!options.get(option, value) || value.empty()) value = default_name;
  return output_path(options, value);
}

std::string path_file_name(const std::string& path) {
  std::string::size_type start = 0;
  if (path.size() >= 2 && path[1] == ':') start = 2;  // drive name
#ifdef _WIN32
  // A Windows name is CP932, where 0x5C ('\\') is also the trail byte of
  // characters such as 0x955C: it is read character by character.
  for (std::size_t at = start; at < path.size(); at += cp932_character_length(path, at)) {
    if (path[at] == '\\' || path[at] == '/') start = at + 1;
  }
#else
  std::string::size_type slash = path.find_last_of("\\/");
  if (slash != std::string::npos && slash >= start) start = slash + 1;
#endif
  return path.substr(start);
}

}  // namespace vedrin
