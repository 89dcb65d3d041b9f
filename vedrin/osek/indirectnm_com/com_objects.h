// The objects the communication module reads, sorted by type in one walk
// over the CPU section: its own CANCOM and IPDU objects, the nodes, the
// CANCOMMON whose main cycle it counts in and the CANDRV whose bit rate
// -layout shows. The model makes it once (oil_data::derived) for the
// checks and the records of the module.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_OBJECTS_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_OBJECTS_H

#include <cstdint>
#include <vector>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {

class oil_data;

namespace indirectnm_common {
class oil_cannode;
}

namespace indirectnm_com {

class oil_cancom;
class oil_ipdu;

// Every pointer is into the model, which must outlive this record; each
// list is in declaration order.
struct com_objects {
  // REQUIRES: a built model.
  explicit com_objects(const oil_data& model);

  std::vector<const oil_cancom*> coms;
  std::vector<const oil_ipdu*> ipdus;
  std::vector<const indirectnm_common::oil_cannode*> nodes;
  const oil_cpu::object* cancommon = nullptr;  // the last CANCOMMON, or null
  // The first CANDRV, or null; the driver module need not be selected, and
  // only the bit rate is read of it.
  const oil_cpu::object* driver = nullptr;
  // The CANIDs of the IPDUs whose IPDUPROPERTY is RECEIVED, and of the others.
  std::vector<std::uint32_t> received_can_ids;
  std::vector<std::uint32_t> sent_can_ids;
};

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
