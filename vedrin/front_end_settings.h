// Settings of the front end taken from the command line before
// preprocessing starts: the -I directories in order and the -sjis switch
// (which the preprocessor and the lexer both read). The run keeps them in
// its context and hands them to the preprocessor and the lexer.
#ifndef VEDRIN_FRONT_END_SETTINGS_H
#define VEDRIN_FRONT_END_SETTINGS_H

#include <string>
#include <vector>

namespace vedrin {

struct front_end_settings {
  std::vector<std::string> include_directories;
  bool shift_jis = false;
  // Where this program's definition files are installed, for the note
  // under a definition file not found; empty when unknown.
  std::string definition_directory;
};

// A Shift-JIS lead byte (0x81-0x9F, 0xE0-0xEF).
inline bool is_sjis_lead_byte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF);
}

}  // namespace vedrin

#endif
