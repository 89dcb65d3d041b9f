#include "vedrin/cp932_quote.h"

#include <cstdint>
#include <cstring>

#include "vedrin/cp932.h"
#include "vedrin/host_path.h"

namespace vedrin {

namespace {

bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool is_half_width_katakana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }

// A lead and trail byte pair is a character only where CP932 assigns one;
// the host's converter knows which (the same on every host, vedrin/cp932.h).
bool is_assigned_pair(const std::string& text, std::size_t at) {
  std::string utf8;
  return host::cp932_to_utf8(text.substr(at, 2), utf8);
}

// The first byte at or after `from` with its high bit set, or the size:
// every line passes through here, so eight bytes are tested at a time.
std::size_t first_non_ascii(const std::string& text, std::size_t from) {
  const std::uint64_t high_bits = 0x8080808080808080u;
  std::size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + i, 8);
    if (eight & high_bits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

std::size_t cp932_character_length(const std::string& text, std::size_t at) {
  if (marker_unit(text, at) >= 0) return 5;
  return is_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

void escape_non_cp932(std::string& text, std::size_t from) {
  std::size_t i = first_non_ascii(text, from);
  if (i == text.size()) return;  // the usual case: ASCII
  // Next: a Japanese message, valid as a whole, told by one conversion
  // rather than one per character.
  std::string utf8;
  if (host::cp932_to_utf8(text.substr(i), utf8)) return;
  std::string escaped = text.substr(0, i);
  static const char digits[] = "0123456789ABCDEF";
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80 || is_half_width_katakana(c)) {
      escaped += text[i++];
    } else if (marker_unit(text, i) >= 0) {
      // A Windows name's character outside CP932: the console writes it.
      escaped.append(text, i, 5);
      i += 5;
    } else if (is_lead_byte(c) && i + 1 < text.size() && is_assigned_pair(text, i)) {
      escaped.append(text, i, 2);
      i += 2;
    } else {
      escaped += "\\x";
      escaped += digits[c >> 4];
      escaped += digits[c & 0xF];
      ++i;
    }
  }
  text.swap(escaped);
}

}  // namespace vedrin
