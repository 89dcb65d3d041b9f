// Everything the communication module produces in one run, as text: every
// object is checked against the model first, then the records are made
// once, then every file and the -layout pictures are written from them.
// Nothing here touches the disk or standard output; the run saves the
// files in their order and shows the pictures.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_FILES_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_FILES_H

#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

extern const char* const dbc_file_name;  // "can_com.dbc"

// can_com_api.h, can_com_api.c, can_com_def.h, can_com_table.c, then with
// -dbc can_com.dbc; with -layout the pictures for standard output. The
// first fault a check finds ends the run.
module_output generate_com_files(const oil_data& model, const model_context& context);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
