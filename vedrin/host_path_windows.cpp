// The Windows form of a name (see host_path.h): CP932 bytes, and 0xFD with
// four hex digits for each UTF-16 unit that CP932 cannot hold. A unit
// counts as held only when its code decodes back to it and is no single
// byte that only Win32 maps (0x80, 0xA0, 0xFD-0xFF), so every name comes
// back as the same UTF-16 text.
#include "vedrin/host_path.h"

#include <windows.h>

#include <cstdio>

namespace vedrin {

namespace {

const UINT cp932_page = 932;
const char marker = '\xFD';

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The CP932 bytes of one UTF-16 unit, or empty when CP932 has none.
std::string cp932_of(wchar_t unit) {
  if (unit >= 0xD800 && unit <= 0xDFFF) return std::string();  // no half of a pair is in CP932
  char bytes[4];
  BOOL used_default = FALSE;
  const int size = WideCharToMultiByte(cp932_page, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, sizeof bytes, nullptr,
                                       &used_default);
  if (size <= 0 || used_default) return std::string();
  const unsigned first = static_cast<unsigned char>(bytes[0]);
  if (size == 1 && (first == 0x80 || first == 0xA0 || first >= 0xFD)) return std::string();
  wchar_t back[2];
  if (MultiByteToWideChar(cp932_page, MB_ERR_INVALID_CHARS, bytes, size, back, 2) != 1 || back[0] != unit) {
    return std::string();
  }
  return std::string(bytes, static_cast<std::size_t>(size));
}

void append_cp932(std::wstring& wide, const char* bytes, std::size_t size) {
  if (size == 0) return;
  const int length = MultiByteToWideChar(cp932_page, 0, bytes, static_cast<int>(size), nullptr, 0);
  if (length <= 0) return;
  const std::size_t start = wide.size();
  wide.resize(start + static_cast<std::size_t>(length));
  MultiByteToWideChar(cp932_page, 0, bytes, static_cast<int>(size), &wide[start], length);
}

}  // namespace

long marker_unit(const std::string& name, std::size_t at) {
  if (name[at] != marker || name.size() - at < 5) return -1;
  long unit = 0;
  for (std::size_t i = at + 1; i < at + 5; ++i) {
    const int digit = hex_digit(name[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

std::filesystem::path host_path(const std::string& name) {
  std::wstring wide;
  wide.reserve(name.size());
  std::size_t at = 0;
  while (at < name.size()) {
    const long unit = marker_unit(name, at);
    if (unit >= 0) {
      wide += static_cast<wchar_t>(unit);
      at += 5;
      continue;
    }
    // 0xFD is no trail byte, so a run of CP932 ends before the next one;
    // a 0xFD that starts no marker goes to the converter as it is.
    std::size_t end = name.find(marker, at + 1);
    if (end == std::string::npos) end = name.size();
    append_cp932(wide, name.data() + at, end - at);
    at = end;
  }
  return std::filesystem::path(wide);
}

std::string host_name(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  std::string name;
  name.reserve(wide.size());
  for (const wchar_t unit : wide) {
    if (unit < 0x80) {
      name += static_cast<char>(unit);
      continue;
    }
    const std::string bytes = cp932_of(unit);
    if (!bytes.empty()) {
      name += bytes;
      continue;
    }
    static const char digits[] = "0123456789ABCDEF";
    name += marker;
    for (int shift = 12; shift >= 0; shift -= 4) name += digits[(unit >> shift) & 0xF];
  }
  return name;
}

void remove_host_file(const char* name) noexcept {
  try {
    _wremove(host_path(name).c_str());
    return;
  } catch (...) {
  }
  std::remove(name);
}

bool is_valid_host_name(const std::string& name) {
  bool high_before = false;  // the unit just before was the first half of a pair
  for (std::size_t at = 0; at < name.size();) {
    const long unit = marker_unit(name, at);
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high_before != low) return false;
    high_before = high;
    at += unit >= 0 ? 5 : 1;
  }
  return !high_before;
}

}  // namespace vedrin
