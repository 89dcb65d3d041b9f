// The comment at the top of every generated file: the file name, the date
// of the run, the generator's version and the command line that produced
// it. With -withoutinfo the date and command line are left out, so two runs
// on the same input give byte-identical files.
#ifndef VEDRIN_OSEK_BANNER_H
#define VEDRIN_OSEK_BANNER_H

#include <iosfwd>
#include <string>

#include "vedrin/run_context.h"

namespace vedrin {
namespace osek {

extern const char* const version_line;  // "NIRA Version 2.11"

// Blanks after each asterisk in the -withoutinfo form: headers use one,
// sources two (the full form always uses two).
enum class banner_indent { one_blank, two_blanks };

// The banner of a C file, from the run's -withoutinfo and invocation.
std::string banner(const run_context& context, const std::string& file_name,
                   banner_indent short_indent);

// The same facts on one line, for files that are not C: "name, date,
// version, command line", or "name, version" with -withoutinfo. The
// command line is left as the host gave it, for the file's own escaping.
std::string banner_line(const run_context& context, const std::string& file_name);


// `text` made safe inside a C comment: every "*/" becomes "*\/", every line
// end (LF or CR) a blank, every other byte stays as typed.
std::string comment_safe(const std::string& text);

}  // namespace osek
}  // namespace vedrin

#endif
