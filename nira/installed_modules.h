// The CAN modules compiled into the programs, one row each. The base and
// the model lie below the modules and name none of them; the programs hand
// this table to the registry (vedrin::install_module_list) before its first
// use, and to the model through its context.
#ifndef NIRA_INSTALLED_MODULES_H
#define NIRA_INSTALLED_MODULES_H

#include <vector>

namespace vedrin {
struct message_table;
struct module_registry;
namespace osek {
struct module_descriptor;
}
}  // namespace vedrin

namespace nira {

// The rows in the fixed order CAN driver, CAN communication, CAN common,
// CAN network management (the order of option words, usage lines, message
// tables and implementation.oil lines; generation follows the rows' keys).
const std::vector<const vedrin::osek::module_descriptor*>& installed_modules();

// Registers the model's texts, then what the base reads of every row.
void register_installed_modules(vedrin::module_registry* r);

// Hands the list above to the registry.
void install_modules();

// The rows' own texts, in row order, for a run's diagnostics.
std::vector<vedrin::message_table> installed_message_tables();

}  // namespace nira

#endif
