// The names of the configuration that the COM files turn into C
// identifiers (node macros, frame structures, message bit-fields and access
// macros) against each other and against every fixed name of the generated
// C (vedrin/osek/indirectnm_common/generated_names.h). A collision compiles
// into a redefined macro, a duplicate member or a macro that eats a
// declaration, so it is refused at the declaration of the object that
// takes the name, before any file is written.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_NAME_COLLISIONS_H
#define VEDRIN_OSEK_INDIRECTNM_COM_NAME_COLLISIONS_H

#include "vedrin/message.h"
#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// The checker; it does nothing unless the COM module is selected, since no
// other module writes a name of the configuration into C.
void check_generated_names(const element_list& objects, const model_context& context);

// The table of its texts (the module's row lists it).
extern const message_table name_collision_texts;

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
