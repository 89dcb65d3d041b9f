// The lint checks of network management (see vedrin/osek/module_lint.h): an
// own-node index that points at another row of the node table, and a
// monitoring time the NM cycle cannot keep.
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_NM_LINT_H
#define VEDRIN_OSEK_INDIRECTNM_NM_NM_LINT_H

#include "vedrin/message.h"
#include "vedrin/osek/oil_element.h"

namespace vedrin {
namespace osek {

struct model_context;
namespace indirectnm_nm {

// -Wmynodeid: MYNODEID is the index of the own node in CAN_NM_NODE_CFG_TBL,
// whose rows follow the order of the CANNODE objects; warns when it names
// another row, or none.
void lint_my_node_id(const element_list& objects, const model_context& context);
// -Wmain-cycle: TOBTIME of a CANNM that monitors with TOB.
void lint_tob_time(const element_list& objects, const model_context& context);

// The table of their texts (the module's row lists it).
extern const message_table nm_lint_texts;

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
