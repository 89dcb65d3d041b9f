// The table of the CAN modules compiled into this program.
#include "nira/installed_modules.h"

#include <ostream>
#include <string>

#include "vedrin/module_registry.h"
#include "vedrin/osek/indirectnm_candrv/candrv_module.h"
#include "vedrin/osek/indirectnm_com/can_com_module.h"
#include "vedrin/osek/indirectnm_common/can_common_module.h"
#include "vedrin/osek/indirectnm_nm/can_nm_module.h"
#include "vedrin/osek/model_texts.h"
#include "vedrin/osek/module_descriptor.h"

namespace nira {

namespace osek = vedrin::osek;

// The table is built on the first call and kept for the process; its row order decides the order
// of option words, usage lines, checks and message tables.
const std::vector<const osek::module_descriptor*>& installed_modules() {
  static const std::vector<const osek::module_descriptor*> rows = {
      &osek::indirectnm_candrv::module,
      &osek::indirectnm_com::module,
      &osek::indirectnm_common::module,
      &osek::indirectnm_nm::module,
  };
  return rows;
}

namespace {

// The IMPLEMENTATION lines of every row, in row order.
void write_implementation_lines(std::ostream& out, const vedrin::cmdline::option_array& options) {
  for (const osek::module_descriptor* module : installed_modules()) {
    // A module's own writer comes first and is called without the selects() test; a row with
    // neither writer nor file adds nothing.
    if (module->write_implementation) {
      module->write_implementation(out, options);
    } else if (module->implementation_file && osek::selects(options, *module)) {
      out << "\t#include <" << module->implementation_file << ">\n";
    }
  }
}

}  // namespace

// Only appends, so running it twice on one registry would repeat the module words, usage lines and
// checks.
void register_installed_modules(vedrin::module_registry* r) {
  osek::register_model_texts(r);
  r->implementation_writers.push_back(&write_implementation_lines);
  for (const osek::module_descriptor* module : installed_modules()) {
    for (const char* word : module->option_words) {
      // The blank goes before each word because the list is joined directly to other words and
      // later split at whitespace.
      r->option_words += ' ';
      r->option_words += word;
    }
    r->usage_lines.insert(r->usage_lines.end(), module->usage_lines.begin(),
                          module->usage_lines.end());
    r->option_checks.insert(r->option_checks.end(), module->option_checks.begin(),
                            module->option_checks.end());
  }
}

// Reads the rows directly, not the registry, so it does not depend on install_modules() having
// run.
std::vector<vedrin::message_table> installed_message_tables() {
  std::vector<vedrin::message_table> tables;
  for (const osek::module_descriptor* module : installed_modules()) {
    for (const vedrin::message_table* table : module->messages) tables.push_back(*table);
  }
  return tables;
}

// Passes the function, not a filled registry; the lexer fuzz target calls this for each input, so
// repeated calls must stay harmless.
void install_modules() { vedrin::install_module_list(&register_installed_modules); }

}  // namespace nira
