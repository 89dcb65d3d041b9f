// The CP932 converter of POSIX hosts: iconv, whose "CP932" table is the
// Windows one plus the look-alike mappings that vedrin/cp932.cpp refuses.
#include <iconv.h>

#include <string>

#include "vedrin/cp932.h"

namespace vedrin {
namespace host {

namespace {

// One whole conversion; `room` is the most output bytes one input byte
// can give.
bool convert(const char* to, const char* from, const std::string& in, std::size_t room,
             std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.assign(in.size() * room + 4, '\0');
  char* in_ptr = const_cast<char*>(in.data());
  std::size_t in_left = in.size();
  char* out_ptr = &out[0];
  std::size_t out_left = out.size();
  const std::size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  out.resize(out.size() - out_left);
  return rc != static_cast<std::size_t>(-1);
}

}  // namespace

// A CP932 code is never longer than the UTF-8 form of its character;
// UTF-8 needs at most three bytes for one CP932 byte (halfwidth katakana).
bool utf8_to_cp932(const std::string& utf8, std::string& cp932) {
  return convert("CP932", "UTF-8", utf8, 1, cp932);
}

bool cp932_to_utf8(const std::string& cp932, std::string& utf8) {
  return convert("UTF-8", "CP932", cp932, 3, utf8);
}

}  // namespace host
}  // namespace vedrin
