// The CAN driver module: the CANDRV object type and the two files
// can_drv_def.h and can_drv_table.c. Selected by -indirectnm_candrv or the
// whole middleware.
#ifndef VEDRIN_OSEK_INDIRECTNM_CANDRV_CANDRV_MODULE_H
#define VEDRIN_OSEK_INDIRECTNM_CANDRV_CANDRV_MODULE_H

#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

extern const module_descriptor module;

// The module's files from the model; no CANDRV object is "no %1% object"
// (ends the run).
module_output generate(const oil_data& model, const model_context& context);

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin

#endif
