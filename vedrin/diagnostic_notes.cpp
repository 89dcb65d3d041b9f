#include "vedrin/diagnostic_notes.h"

namespace vedrin {

std::string quote_for_note(const std::string& text, std::size_t limit) {
  std::size_t end = text.find_first_of("\r\n");
  if (end == std::string::npos) end = text.size();
  if (end <= limit) return text.substr(0, end);
  // Cut before a byte that continues a multi-byte character (UTF-8 lead
  // bytes are 0xC0 and above, continuation bytes 0x80-0xBF), so the cut
  // never leaves half a character in the line.
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

}  // namespace vedrin
