// Every object of the CPU section is asked once for its class, and none of
// the module's readers walks the section again.
#include "vedrin/osek/indirectnm_com/com_objects.h"

#include "vedrin/osek/indirectnm_candrv/oil_candrv.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

com_objects::com_objects(const oil_data& model) {
  using indirectnm_common::oil_cancommon;
  using indirectnm_common::oil_cannode;
  for (const element_ptr& element : cpu_objects(model)) {
    const oil_cpu::object* object = as_object(element.get());
    if (!object) continue;
    if (const auto* ipdu = object_of_type<oil_ipdu>(object)) {
      ipdus.push_back(ipdu);
      (ipdu->property_received() ? received_can_ids : sent_can_ids).push_back(ipdu->can_id());
    } else if (const auto* node = object_of_type<oil_cannode>(object)) {
      nodes.push_back(node);
    } else if (const auto* com = object_of_type<oil_cancom>(object)) {
      coms.push_back(com);
    } else if (const auto* common = object_of_type<oil_cancommon>(object)) {
      cancommon = common;
    } else if (!driver && object_of_type<indirectnm_candrv::oil_candrv>(object)) {
      driver = object;
    }
  }
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
