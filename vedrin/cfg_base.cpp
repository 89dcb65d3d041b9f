// Writers compose their whole text in memory and only then touch the disk.
// The text goes to a fresh temporary file beside the target, which is
// renamed over the target once every byte is written, flushed and closed:
// a run that dies half-way never leaves a truncated file under the final
// name, and any failure on the way is reported instead of passing silently.
#include "vedrin/cfg_base.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "vedrin/file_guard.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace fs = std::filesystem;

namespace vedrin {

cfg_base::cfg_base(std::string name, std::string path)
    : path_(std::move(path)), name_(std::move(name)) {
  file_guard::register_path(path_);
}

cfg_base::~cfg_base() = default;

namespace {

[[noreturn]] void cannot_create(const std::string& path) {
  reporter().error(message("cannot create file `%1%'") % path);
}

// Writes `text` to an already opened file and closes it; false when any
// byte did not reach the file.
bool write_and_close(std::FILE* file, const std::string& text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fflush(file) == 0 && ok;
  ok = !std::ferror(file) && ok;
  return std::fclose(file) == 0 && ok;
}

// Creates a temporary file that did not exist before in the directory of
// `target` and sets `temporary` to its path; null when none could be made.
std::FILE* open_temporary(const fs::path& target, fs::path& temporary) {
  static unsigned serial = 0;
  const fs::path directory = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::ostringstream name;
    name << '.' << target.filename().string() << '.' << ++serial << ".tmp";
    temporary = directory / name.str();
    // "x": exclusive creation, so an existing file is never reused.
    if (std::FILE* file = std::fopen(temporary.string().c_str(), "wx")) return file;
    if (errno != EEXIST) break;
  }
  return nullptr;
}

// The file whose content is replaced: the target of a symbolic link, so
// that the link itself survives the rename.
fs::path replaced_file(const std::string& path) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    fs::path resolved = fs::canonical(path, ec);
    if (!ec) return resolved;
  }
  return fs::path(path);
}

// Devices and pipes cannot be replaced by a rename; they are written in place.
bool needs_direct_write(const fs::path& target, std::ios_base::openmode mode) {
  if (mode & (std::ios_base::app | std::ios_base::in)) return true;
  std::error_code ec;
  fs::file_status status = fs::status(target, ec);
  return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

void write_direct(const std::string& path, const std::string& text,
                  std::ios_base::openmode mode) {
  std::ofstream file(path, mode | std::ios_base::out);
  if (!file) cannot_create(path);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.flush();
  file.close();
  if (file.fail()) cannot_create(path);
}

void write_by_rename(const std::string& path, const std::string& text) {
  const fs::path target = replaced_file(path);
  fs::path temporary;
  std::FILE* file = open_temporary(target, temporary);
  if (!file) cannot_create(path);
  bool ok = write_and_close(file, text);
  std::error_code ec;
  if (ok) {
    fs::rename(temporary, target, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(temporary, ec);
    cannot_create(path);
  }
}

}  // namespace

void cfg_base::save(std::ios_base::openmode mode) {
  std::ostringstream text;
  if (write(text)) write_dependent(text);
  text << '\n';
  const fs::path target = replaced_file(path_);
  if (needs_direct_write(target, mode)) {
    write_direct(path_, text.str(), mode);
  } else {
    write_by_rename(path_, text.str());
  }
}

std::string cfg_base::file_name() const {
  std::string::size_type start = 0;
  if (path_.size() >= 2 && path_[1] == ':') start = 2;  // drive name
  std::string::size_type slash = path_.find_last_of("\\/");
  if (slash != std::string::npos && slash >= start) start = slash + 1;
  return path_.substr(start);
}

std::string include_guard(const std::string& file_name) {
  std::string guard;
  for (char c : file_name) {
    const unsigned byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z')) {
      guard += static_cast<char>(byte - 'a' + 'A');
    } else if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) {
      guard += c;
    } else if (byte == ' ' || (byte > ' ' && byte < 0x7f)) {
      guard += '_';  // a blank or punctuation: every other printable ASCII byte
    } else {
      guard += (boost::format("x%x") % byte).str();
    }
  }
  return guard;
}

}  // namespace vedrin
