// Captures the diagnostics of code that reports through the reporter, so a
// test can pin the exact line an error prints.
#ifndef NIRA_TESTS_VEDRIN_OSEK_INDIRECTNM_COM_DIAGNOSTICS_H
#define NIRA_TESTS_VEDRIN_OSEK_INDIRECTNM_COM_DIAGNOSTICS_H

#include <functional>
#include <sstream>
#include <string>

#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace nira_test {

// The diagnostics `action` printed before it stopped the run; "(no error)"
// when it returned normally.
inline std::string error_of(const std::function<void()>& action) {
  std::ostringstream captured;
  vedrin::set_diagnostic_stream(&captured);
  std::string result = "(no error)";
  try {
    action();
  } catch (const vedrin::reporter::terminator&) {
    result = captured.str();
  }
  vedrin::set_diagnostic_stream(nullptr);
  return result;
}

}  // namespace nira_test

#endif
