#include "vedrin/diagnostic_notes.h"

#include "vedrin/cp932_quote.h"
#include "vedrin/host_text.h"

namespace vedrin {

std::string quote_for_note(const std::string& text, std::size_t limit) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string::npos && text.size() <= limit) return text;
  if (end <= limit) {
    // Line ends that close the text leave nothing out.
    const bool more = text.find_first_not_of("\r\n", end) != std::string::npos;
    return text.substr(0, end) + (more ? "..." : "");
  }
  // Cut where a character ends: the text is CP932, with the markers of
  // Windows names, and half a character would make the line undecodable.
  std::size_t cut = 0;
  for (std::size_t next = 0; next <= limit; next += cp932_character_length(text, next)) cut = next;
  return text.substr(0, cut) + "...";
}

std::string quote_name_for_note(const std::string& name, std::size_t limit) {
  return quote_for_note(console_name(name), limit);
}

}  // namespace vedrin
