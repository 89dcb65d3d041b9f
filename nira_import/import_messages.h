// The usage text of nira-import in English and Japanese.
// register_import_messages() makes it known to the lookup before the
// command line is read; the diagnostics of reading and converting a
// database are in the main lookup with the DBC reader's texts.
#ifndef NIRA_IMPORT_IMPORT_MESSAGES_H
#define NIRA_IMPORT_IMPORT_MESSAGES_H

#include "vedrin/message.h"

namespace nira_import {

extern const char* const import_usage_text;

void register_import_messages();

}  // namespace nira_import

#endif
