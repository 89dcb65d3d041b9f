// The CP932 converter of POSIX hosts: iconv, whose "CP932" table is the
// Windows one plus the look-alike mappings that vedrin/cp932.cpp refuses.
#include <iconv.h>

#include <string>

#include "vedrin/cp932.h"

namespace vedrin {
namespace host {

namespace {

// One direction of conversion, opened at its first use and kept for the
// process: opening a converter costs far more than converting one of our
// short texts, and every text is converted (and checked back) once.
class converter {
 public:
  converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~converter() {
    if (opened()) iconv_close(cd_);
  }
  converter(const converter&) = delete;
  converter& operator=(const converter&) = delete;

  // One whole conversion from the initial state; `room` is the most output
  // bytes one input byte can give.
  bool convert(const std::string& in, std::size_t room, std::string& out) {
    if (!opened()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    out.assign(in.size() * room + 4, '\0');
    char* in_ptr = const_cast<char*>(in.data());
    std::size_t in_left = in.size();
    char* out_ptr = &out[0];
    std::size_t out_left = out.size();
    const std::size_t rc = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
    out.resize(out.size() - out_left);
    return rc != static_cast<std::size_t>(-1);
  }

 private:
  bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

}  // namespace

// A CP932 code is never longer than the UTF-8 form of its character;
// UTF-8 needs at most three bytes for one CP932 byte (halfwidth katakana).
bool utf8_to_cp932(const std::string& utf8, std::string& cp932) {
  static converter to_cp932("CP932", "UTF-8");
  return to_cp932.convert(utf8, 1, cp932);
}

bool cp932_to_utf8(const std::string& cp932, std::string& utf8) {
  static converter to_utf8("UTF-8", "CP932");
  return to_utf8.convert(cp932, 3, utf8);
}

}  // namespace host
}  // namespace vedrin
