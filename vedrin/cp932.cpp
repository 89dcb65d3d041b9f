// The conversions every host shares; the converter itself is the host's
// (cp932_posix.cpp, cp932_windows.cpp). Our Japanese texts are fixed
// literals, so each is converted once and cached by its address.
#include "vedrin/cp932.h"

#include <map>
#include <stdexcept>
#include <string>

#include "vedrin/message.h"

namespace vedrin {

std::string utf8_to_cp932(const std::string& utf8) {
  std::string bytes;
  std::string back;
  if (!host::utf8_to_cp932(utf8, bytes) || !host::cp932_to_utf8(bytes, back) || back != utf8) {
    throw std::runtime_error("cannot convert text to CP932: " + utf8);
  }
  return bytes;
}

std::string cp932_to_utf8(const std::string& cp932) {
  std::string text;
  if (!host::cp932_to_utf8(cp932, text)) throw std::runtime_error("text is not CP932");
  return text;
}

const char* cp932(const char* utf8) {
  static std::map<const char*, std::string> cache;
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, utf8_to_cp932(utf8)).first;
  return it->second.c_str();
}

}  // namespace vedrin
