// POSIX hosts tell devices by the file type stat() gives.
#include <filesystem>

#include "vedrin/input_file.h"

namespace vedrin {

input_kind kind_of_input(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(name, ec);
  if (ec || !fs::exists(status)) return input_kind::missing;
  switch (status.type()) {
    case fs::file_type::directory:
      return input_kind::directory;
    case fs::file_type::character:
    case fs::file_type::block:
      return input_kind::device;
    default:
      return input_kind::file;
  }
}

}  // namespace vedrin
