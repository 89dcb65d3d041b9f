// The CP932 converter of POSIX hosts: iconv, whose "CP932" table is the
// Windows one plus the look-alike mappings that vedrin/cp932.cpp refuses.
#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <new>

#include <string>

#include "vedrin/cp932.h"

namespace vedrin {
namespace host {

namespace {

// One direction of conversion, opened at its first use and kept for the
// process: opening a converter costs far more than converting one of our
// short texts, and every text is converted (and checked back) once. An
// open that fails for want of memory is that run's out of memory and is
// tried again at the next use; only a host without the table keeps none.
class converter {
 public:
  converter(const char* to, const char* from) : to_(to), from_(from), cd_(reinterpret_cast<iconv_t>(-1)) {}
  ~converter() {
    if (opened()) iconv_close(cd_);
  }
  converter(const converter&) = delete;
  converter& operator=(const converter&) = delete;

  // One whole conversion from the initial state; `room` is the most output
  // bytes one input byte can give.
  bool convert(const std::string& in, std::size_t room, std::string& out) {
    if (!opened() && !open()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    out.assign(in.size() * room + 4, '\0');
    char* in_ptr = const_cast<char*>(in.data());
    std::size_t in_left = in.size();
    char* out_ptr = &out[0];
    std::size_t out_left = out.size();
    errno = 0;
    const std::size_t rc = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
    if (rc == static_cast<std::size_t>(-1) && errno == ENOMEM) throw std::bad_alloc();
    out.resize(out.size() - out_left);
    return rc != static_cast<std::size_t>(-1);
  }

 private:
  bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The C library loads the table when it opens a converter, and a failed
  // allocation there may come back as any error, "unknown conversion"
  // among them. A second try tells a passing failure from a host without
  // the table; when that fails too and memory is short, it is the run's
  // out of memory.
  bool open() {
    for (int attempt = 0; attempt < 2 && !opened(); ++attempt) {
      errno = 0;
      cd_ = iconv_open(to_, from_);
    }
    if (opened()) return true;
    if (errno == ENOMEM || !memory_to_spare()) throw std::bad_alloc();
    return false;
  }
  static bool memory_to_spare() {
    void* probe = std::malloc(64 * 1024);
    std::free(probe);
    return probe != nullptr;
  }

  const char* to_;
  const char* from_;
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
