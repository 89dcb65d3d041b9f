// UTF-8 to CP932 conversion. Our Japanese texts are fixed literals, so each
// is converted once and cached by its address.
#include <iconv.h>

#include <map>
#include <stdexcept>
#include <string>

#include "vedrin/message.h"

namespace vedrin {

std::string utf8_to_cp932(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("cannot convert text to CP932");
  }
  std::string out;
  out.resize(utf8.size() * 2 + 16);
  char* in_ptr = const_cast<char*>(utf8.data());
  size_t in_left = utf8.size();
  char* out_ptr = &out[0];
  size_t out_left = out.size();
  size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) {
    throw std::runtime_error("cannot convert text to CP932: " + utf8);
  }
  out.resize(out.size() - out_left);
  return out;
}

const char* cp932(const char* utf8) {
  static std::map<const char*, std::string> cache;
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, utf8_to_cp932(utf8)).first;
  return it->second.c_str();
}

}  // namespace vedrin
