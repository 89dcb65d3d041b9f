// Host texts on POSIX hosts are taken as UTF-8, the encoding of the
// terminals and file names nira meets there; a byte outside a well-formed
// sequence (an overlong form, a surrogate, a code past U+10FFFF, a lone
// continuation byte) is a byte of its own.
#include <algorithm>
#include <stdexcept>

#include "vedrin/cp932.h"
#include "vedrin/host_text.h"

namespace vedrin {

namespace {

// The length of the sequence starting with `lead` (0 for no lead byte) and
// the bits the lead byte contributes.
std::size_t sequence_length(unsigned char lead, char32_t& code) {
  if (lead >= 0xC2 && lead <= 0xDF) return code = lead & 0x1F, 2;
  if (lead >= 0xE0 && lead <= 0xEF) return code = lead & 0x0F, 3;
  if (lead >= 0xF0 && lead <= 0xF4) return code = lead & 0x07, 4;
  return 0;
}

// The character at `at` in `text`, its length in `length`; 0 when no
// well-formed sequence starts there.
bool decode(const std::string& text, std::size_t at, char32_t& code, std::size_t& length) {
  length = sequence_length(static_cast<unsigned char>(text[at]), code);
  if (length == 0 || text.size() - at < length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[at + i]);
    if ((byte & 0xC0) != 0x80) return false;
    code = (code << 6) | (byte & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return code >= smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::string cp932_of(const std::string& utf8) {
  try {
    return utf8_to_cp932(utf8);
  } catch (const std::runtime_error&) {
    return std::string();
  }
}

}  // namespace

std::vector<host_character> host_characters(const std::string& text) {
  std::vector<host_character> characters;
  characters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    host_character character;
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (byte < 0x80) {
      character.code = byte;
      character.cp932 = text.substr(at, 1);
    } else if (decode(text, at, character.code, length)) {
      character.cp932 = cp932_of(text.substr(at, length));
    } else {
      length = 1;
      character.code = byte;
      character.decoded = false;
    }
    characters.push_back(character);
    at += length;
  }
  return characters;
}

namespace {

bool is_utf8_outside_ascii(const std::string& part) {
  bool outside_ascii = false;
  for (const host_character& character : host_characters(part)) {
    if (!character.decoded) return false;
    if (character.code >= 0x80) outside_ascii = true;
  }
  return outside_ascii;
}

}  // namespace

std::string console_name(const std::string& name) {
  const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return name;
  std::string shown;
  for (std::size_t begin = 0; begin <= name.size();) {
    std::size_t end = name.find('/', begin);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(begin, end - begin);
    shown += is_utf8_outside_ascii(part) ? printable_text(part) : part;
    if (end < name.size()) shown += '/';
    begin = end + 1;
  }
  return shown;
}

}  // namespace vedrin
