// The OIL text of an ECU's configuration: a whole-middleware configuration
// that includes "implementation.oil" and runs with
//   nira -I <definitions> -indirectnm_canmw FILE
// The text is ASCII: what the database says in other characters is kept
// in the comments with those characters as '?'.
#ifndef NIRA_IMPORT_OIL_TEXT_H
#define NIRA_IMPORT_OIL_TEXT_H

#include <string>

#include "nira_import/ecu_configuration.h"

namespace nira_import {

std::string oil_text(const ecu_configuration& config);

}  // namespace nira_import

#endif
