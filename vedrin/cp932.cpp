// The conversions every host shares; the converter itself is the host's
// (cp932_posix.cpp, cp932_windows.cpp). Our Japanese texts are fixed
// literals: converted while building (cp932_literals.cpp), or else once
// and cached by their address.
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

namespace {
bool is_ascii(const char* text) {
  for (; *text; ++text) {
    if (static_cast<unsigned char>(*text) >= 0x80) return false;
  }
  return true;
}
}  // namespace

// An ASCII text is its own CP932 on every host.
const char* cp932(const char* utf8) {
  if (is_ascii(utf8)) return utf8;
  if (const char* built = built_cp932(utf8)) return built;
  static std::map<const char*, std::string> cache;
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, utf8_to_cp932(utf8)).first;
  return it->second.c_str();
}

}  // namespace vedrin
