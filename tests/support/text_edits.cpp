#include "support/text_edits.h"

#include <stdexcept>

namespace nira_test {

namespace {

// Where `from` first occurs in `text`; a `from` the text does not hold is a
// broken fixture.
std::size_t first_of(const std::string& text, const std::string& from) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("the configuration lost `" + from + "'");
  return at;
}

}  // namespace

std::string edited(std::string text, const std::vector<text_edit>& edits) {
  for (const text_edit& e : edits) text.replace(first_of(text, e.from), e.from.size(), e.to);
  return text;
}

std::string edited_everywhere(std::string text, const std::vector<text_edit>& edits) {
  for (const text_edit& e : edits) {
    for (std::size_t at = first_of(text, e.from); at != std::string::npos;
         at = text.find(e.from, at + e.to.size())) {
      text.replace(at, e.from.size(), e.to);
    }
  }
  return text;
}

}  // namespace nira_test
