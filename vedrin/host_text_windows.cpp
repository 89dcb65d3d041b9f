// Host texts on Windows are names in the form of host_path.h: CP932 bytes
// and markers of the UTF-16 units CP932 cannot hold. They are read back
// through that form, so a character is printed as CP932 exactly when a
// name keeps it as CP932.
#include <filesystem>

#include "vedrin/host_path.h"
#include "vedrin/host_text.h"

namespace vedrin {

namespace {

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::vector<host_character> host_characters(const std::string& text) {
  const std::wstring wide = host_path(text).native();
  std::vector<host_character> characters;
  characters.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    host_character character;
    character.code = static_cast<char32_t>(wide[i]);
    if (character.code < 0x80) {
      character.cp932 = std::string(1, static_cast<char>(character.code));
    } else if (is_high_surrogate(character.code) && i + 1 < wide.size() &&
               is_low_surrogate(static_cast<char32_t>(wide[i + 1]))) {
      character.code = 0x10000 + ((character.code - 0xD800) << 10) + (static_cast<char32_t>(wide[i + 1]) - 0xDC00);
      ++i;
    } else if (!is_high_surrogate(character.code) && !is_low_surrogate(character.code)) {
      const std::string bytes = host_name(std::filesystem::path(std::wstring(1, wide[i])));
      if (bytes[0] != '\xFD') character.cp932 = bytes;
    }
    characters.push_back(character);
  }
  return characters;
}

std::string console_name(const std::string& name) { return name; }

}  // namespace vedrin
