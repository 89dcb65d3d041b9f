// The body of can_drv_table.c: the identifier of every message slot, the
// mask registers, and the ASU table, one bit per standard identifier for
// the received identifiers that no slot holds.
#ifndef VEDRIN_OSEK_INDIRECTNM_CANDRV_CAN_DRV_TABLE_WRITER_H
#define VEDRIN_OSEK_INDIRECTNM_CANDRV_CAN_DRV_TABLE_WRITER_H

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>


namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

// What the tables are built from, as the CANDRV object gives it.
struct drv_table_values {
  std::string use_polling_receive;  // the USEPOLRCV text
  std::uint32_t slot_id_base = 0;   // the NM window's first identifier
  std::vector<std::uint32_t> received_ids;
};

// Writes the slot identifier table, the slot mask table and the ASU table.
void write_can_drv_table(const drv_table_values& values, std::ostream& out);

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin

#endif
