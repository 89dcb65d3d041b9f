#include "nira/exit_status.h"

#include <cstring>
#include <exception>
#include <new>
#include <ostream>
#include <string>

#include "vedrin/cp932_quote.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace nira {

namespace {

// The text of a standard exception goes out without a program word or a
// translation (it may come from the formatting or file-system libraries),
// but like every console line in CP932 only: a file-system error quotes
// the path it failed on, which may hold any bytes.
int report_standard_exception(const vedrin::run_diagnostics& diagnostics, const std::exception& e) {
  try {
    std::string text = e.what();
    vedrin::escape_non_cp932(text);
    diagnostics.stream() << text << std::endl;
  } catch (...) {
  }
  return 1;
}

// Anything that is neither a diagnostic nor a standard exception is a fault
// of the program itself (vedrin::internal_error among them). The report
// throws the terminator like every fatal message; it must not leave here.
int report_internal_error(const vedrin::run_diagnostics& diagnostics) {
  try {
    vedrin::reporter(diagnostics).fatal_plain(vedrin::message("internal error"));
  } catch (...) {
  }
  return 1;
}

// Out of memory anywhere in the run. The line was made when the language
// was chosen, and writing it allocates nothing, so it goes out however
// little memory is left.
int report_out_of_memory(const vedrin::run_diagnostics& diagnostics) {
  const char* line = diagnostics.out_of_memory_line();
  try {
    diagnostics.stream().write(line, static_cast<std::streamsize>(std::strlen(line))).flush();
  } catch (...) {
  }
  return 1;
}

ending latest = ending::returned;

}  // namespace

int exit_status_of(const vedrin::run_diagnostics& diagnostics, const std::function<int()>& sequence) {
  try {
    latest = ending::returned;
    return sequence();
  } catch (const vedrin::reporter::terminator&) {
    latest = ending::diagnostic;
    return 1;  // the diagnostic has been written
  } catch (const std::bad_alloc&) {
    latest = ending::out_of_memory;
    return report_out_of_memory(diagnostics);
  } catch (const std::exception& e) {
    latest = ending::standard_exception;
    return report_standard_exception(diagnostics, e);
  } catch (...) {
    latest = ending::other_exception;
    return report_internal_error(diagnostics);
  }
}

ending last_ending() { return latest; }

}  // namespace nira
