#include "vedrin/input_file.h"

#include <cerrno>
#include <fstream>
#include <new>

#include "vedrin/host_path.h"

namespace vedrin {

std::shared_ptr<std::istream> open_input_file(const std::string& name) {
  const input_kind kind = kind_of_input(name);
  if (kind == input_kind::directory || kind == input_kind::device) return nullptr;
  errno = 0;
  auto stream = std::make_shared<std::ifstream>(host_path(name), std::ios::in | std::ios::binary);
  // A file the C library could not allocate for is the run's out of
  // memory, not a file that cannot be opened.
  if (!stream->is_open() && errno == ENOMEM) throw std::bad_alloc();
  if (!stream->is_open()) return nullptr;
  return stream;
}

}  // namespace vedrin
