// The text inside a DBC string (comments, units, value meanings) comes in
// whatever encoding the tool that wrote the file used: UTF-8 from newer
// tools, Windows code page 1252 from the older ones that most vehicle
// makers still run. A string that is valid UTF-8 is taken as UTF-8;
// anything else is read as CP1252, which gives every byte a meaning.
#ifndef VEDRIN_DBC_DBC_TEXT_ENCODING_H
#define VEDRIN_DBC_DBC_TEXT_ENCODING_H

#include <string>

namespace vedrin {
namespace dbc {

bool is_valid_utf8(const std::string& bytes);

// `bytes` as UTF-8 by the rule above.
std::string text_as_utf8(const std::string& bytes);

// Text of the database as a diagnostic quotes it: its first line, short,
// and with every byte that is not printable ASCII shown as '?', so that
// nothing but valid CP932 reaches the console whatever the encoding.
std::string text_for_diagnostic(const std::string& text);

}  // namespace dbc
}  // namespace vedrin

#endif
