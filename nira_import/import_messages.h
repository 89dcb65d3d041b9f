// The usage text of nira-import in English and Japanese.
// The run's diagnostics search it first, then the modules' texts, from
// before the command line is read; the diagnostics of reading and
// converting a database are in the main lookup with the DBC reader's texts.
#ifndef NIRA_IMPORT_IMPORT_MESSAGES_H
#define NIRA_IMPORT_IMPORT_MESSAGES_H

#include <vector>

#include "vedrin/message.h"

namespace nira_import {

extern const char* const import_usage_text;

std::vector<vedrin::message_table> import_message_tables();

}  // namespace nira_import

#endif
