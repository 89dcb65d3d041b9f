#include "vedrin/osek/banner.h"

#include <ctime>
#include <ostream>

#include "vedrin/host_text.h"
#include "vedrin/message_format.h"
#include "vedrin/osek/osek_sg_factory.h"

namespace vedrin {
namespace osek {

const char* const version_line = "NIRA Version 2.11";

namespace {

// ctime's text: 24 characters and a newline. The newline is kept even if
// the clock cannot be read, so the banner keeps its five lines.
std::string date_text() {
  std::time_t now = std::time(nullptr);
  const char* text = std::ctime(&now);
  return text ? std::string(text) : std::string("\n");
}

}  // namespace

void write_banner(std::ostream& out, const std::string& file_name, banner_indent short_indent) {
  const auto& main = current_factory();
  if (!main || !main->options().has("-withoutinfo")) {
    // The command line holds names as the host has them: printed as CP932
    // or escapes, never in the bytes of another encoding.
    const std::string command_line = main ? comment_safe(printable_text(main->command_line())) : std::string();
    out << message_format("/*\n *  %1%\n *  %2% *  %3%\n *  %4%\n */\n") % file_name % date_text() %
               version_line % command_line;
  } else if (short_indent == banner_indent::one_blank) {
    out << message_format("/*\n * %1%\n * %2%\n */\n") % file_name % version_line;
  } else {
    out << message_format("/*\n *  %1%\n *  %2%\n */\n") % file_name % version_line;
  }
}

std::string banner_line(const std::string& file_name) {
  const auto& main = current_factory();
  if (main && main->options().has("-withoutinfo")) return file_name + ", " + version_line;
  std::string date = date_text();
  if (!date.empty() && date.back() == '\n') date.pop_back();
  return file_name + ", " + date + ", " + version_line + ", " + (main ? main->command_line() : "");
}

std::string comment_safe(const std::string& text) {
  std::string safe;
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    // A line end inside an argument would let a backslash (or the "??/"
    // trigraph) splice the next line onto it, and a "*" before the splice
    // with a "/" after it would end the comment; C compilers take a lone CR
    // as a line end too.
    if (text[i] == '\n' || text[i] == '\r') {
      safe += ' ';
      continue;
    }
    safe += text[i];
    if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/') safe += '\\';
  }
  return safe;
}

}  // namespace osek
}  // namespace vedrin
