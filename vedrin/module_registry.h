// What the base learns of the compiled-in modules for its own uses (the
// command line, the usage text, implementation.oil, the main catalog):
// the model's message tables, option words, usage lines and
// implementation.oil writers, all filled from the modules' rows. (The
// modules' own texts go to each run's diagnostics: run_diagnostics.h.) The model reads none of it:
// the rows reach it through its model context.
//
// The registry is built on first use from the program's module list (the
// fixed order CAN driver, CAN communication, CAN common, CAN network
// management: nira/installed_modules.cpp), so static initialisation order
// cannot bite. reset_registry() rebuilds it for a
// fresh in-process run.
#ifndef VEDRIN_MODULE_REGISTRY_H
#define VEDRIN_MODULE_REGISTRY_H

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {

namespace cmdline {
class option_array;
}

using implementation_writer = void (*)(std::ostream& out, const cmdline::option_array& options);
// A module's check of its own options, run with the command-line checks
// before implementation.oil is written; reports through the reporter.
using option_check = void (*)(const run_diagnostics& diagnostics,
                              const cmdline::option_array& options);

struct module_registry {
  // Text tables of the layers above the base (the OIL model's notes), read
  // after the base's own tables; they never repeat a key of another table.
  std::vector<message_table> message_tables;
  std::string option_words;                    // appended as they stand
  std::vector<std::string> usage_lines;
  std::vector<implementation_writer> implementation_writers;
  std::vector<option_check> option_checks;  // registration order
};

module_registry& registry();
void reset_registry();

// The list of compiled-in modules: a function that registers them in
// order. The base lies below the modules and cannot name them, so the
// program installs its list (nira/installed_modules.h) before the registry's
// first use; every rebuild of the registry fills it from that list.
using module_list = void (*)(module_registry* r);
void install_module_list(module_list list);

}  // namespace vedrin

#endif
