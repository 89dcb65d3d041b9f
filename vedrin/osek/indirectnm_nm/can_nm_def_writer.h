// The text of can_nm_def.h: the CANNM settings as macros, then the number of
// monitored nodes, which sizes the node table of can_nm_table.c.
#ifndef VEDRIN_OSEK_INDIRECTNM_NM_CAN_NM_DEF_WRITER_H
#define VEDRIN_OSEK_INDIRECTNM_NM_CAN_NM_DEF_WRITER_H

#include <cstdint>
#include <iosfwd>

#include "vedrin/osek/indirectnm_nm/oil_cannm.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

// The settings block, from the " /***** Object CANNM *****/" line to the
// empty line after CAN_NM_MAIN_CYCLE. The TOB timeout is left out in OMT mode.
void write_cannm_macros(const cannm_record& record, std::ostream& out);

// The CAN_NM_MON_NODE_MAX line and an empty line.
void write_mon_node_max(std::uint32_t node_count, std::ostream& out);


}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin

#endif
