#include "vedrin/osek/banner.h"

#include <cstddef>
#include <ctime>
#include <ostream>
#include <string>

#include "vedrin/host_text.h"
#include "vedrin/message_format.h"
#include "vedrin/number_text.h"

namespace vedrin {
namespace osek {

const char* const version_line = "NIRA Version 2.11";

namespace {

// Appends `value` in decimal, padded on the left with `pad` to `width`.
void append_number(std::string& text, int value, std::size_t width, char pad) {
  const std::size_t start = text.size();
  append_integer(text, value);
  const std::size_t length = text.size() - start;
  if (length < width) text.insert(start, width - length, pad);
}

// The local time laid out as C's ctime lays it out, 24 characters and a
// newline ("Fri Jan  1 00:00:45 2027", the day padded with a blank). It is
// built here rather than taken from ctime because the Windows C library
// pads the day with a zero: the banners read the same on every host. The
// newline is kept even if the clock cannot be read, so the banner keeps its
// five lines.
std::string read_date() {
  static const char days[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  const std::tm* t = std::localtime(&now);
  if (!t || t->tm_wday < 0 || t->tm_wday > 6 || t->tm_mon < 0 || t->tm_mon > 11) return "\n";
  std::string text = days[t->tm_wday];
  text += ' ';
  text += months[t->tm_mon];
  append_number(text, t->tm_mday, 3, ' ');
  text += ' ';
  append_number(text, t->tm_hour, 2, '0');
  text += ':';
  append_number(text, t->tm_min, 2, '0');
  text += ':';
  append_number(text, t->tm_sec, 2, '0');
  text += ' ';
  append_number(text, t->tm_year + 1900, 0, ' ');
  text += '\n';
  return text;
}

// The run's date, read once: the C library checks the time zone file each
// time it is asked for the local time.
const std::string& date_text(const run_context& context) {
  if (context.banner_date.empty()) context.banner_date = read_date();
  return context.banner_date;
}

}  // namespace

std::string banner(const run_context& context, const std::string& file_name,
                   banner_indent short_indent) {
  if (!context.options.has("-withoutinfo")) {
    // The command line holds names as the host has them: printed as CP932
    // or escapes, never in the bytes of another encoding.
    const std::string command_line = comment_safe(printable_text(context.invocation));
    return (message_format("/*\n *  %1%\n *  %2% *  %3%\n *  %4%\n */\n") % file_name % date_text(context) %
            version_line % command_line)
        .str();
  }
  if (short_indent == banner_indent::one_blank) {
    return (message_format("/*\n * %1%\n * %2%\n */\n") % file_name % version_line).str();
  }
  return (message_format("/*\n *  %1%\n *  %2%\n */\n") % file_name % version_line).str();
}

std::string banner_line(const run_context& context, const std::string& file_name) {
  if (context.options.has("-withoutinfo")) return file_name + ", " + version_line;
  std::string date = date_text(context);
  if (!date.empty() && date.back() == '\n') date.pop_back();
  return file_name + ", " + date + ", " + version_line + ", " + context.invocation;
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
