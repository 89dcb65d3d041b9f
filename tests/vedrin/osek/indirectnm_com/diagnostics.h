// Captures the diagnostics of code that reports through the reporter, so a
// test can pin the exact line an error prints.
#ifndef NIRA_TESTS_VEDRIN_OSEK_INDIRECTNM_COM_DIAGNOSTICS_H
#define NIRA_TESTS_VEDRIN_OSEK_INDIRECTNM_COM_DIAGNOSTICS_H

#include <functional>
#include <sstream>
#include <string>

#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace nira_test {

// The diagnostics `action` printed, through the English diagnostics it is
// handed, before it stopped the run; "(no error)" when it returned normally.
inline std::string error_of(const std::function<void(const vedrin::run_diagnostics&)>& action) {
  std::ostringstream captured;
  const vedrin::run_diagnostics english(captured);
  std::string result = "(no error)";
  try {
    action(english);
  } catch (const vedrin::reporter::terminator&) {
    result = captured.str();
  }
  return result;
}

}  // namespace nira_test

#endif
