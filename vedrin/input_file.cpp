#include "vedrin/input_file.h"

#include <fstream>

#include "vedrin/host_path.h"

namespace vedrin {

std::shared_ptr<std::istream> open_input_file(const std::string& name) {
  const input_kind kind = kind_of_input(name);
  if (kind == input_kind::directory || kind == input_kind::device) return nullptr;
  auto stream = std::make_shared<std::ifstream>(host_path(name), std::ios::in | std::ios::binary);
  if (!stream->is_open()) return nullptr;
  return stream;
}

}  // namespace vedrin
