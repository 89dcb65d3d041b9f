// Every object of the CPU section is asked once for its class, and none of
// the module's readers walks the section again.
#include "vedrin/osek/indirectnm_com/com_objects.h"

#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

// The driver's object type, read by its keyword: the communication module
// does not depend on the driver module.
const char driver_keyword[] = "CANDRV";

}  // namespace

com_objects read_com_objects(const oil_data& model) {
  using indirectnm_common::oil_cancommon;
  using indirectnm_common::oil_cannode;
  com_objects read;
  const element_list& objects = cpu_objects(model);
  read.checked.reserve(objects.size());
  for (const element_ptr& element : objects) {
    oil_cpu::object* object = as_object(element.get());
    if (!object) continue;
    if (const auto* ipdu = object_of_type<oil_ipdu>(object)) {
      read.ipdus.push_back(ipdu);
      read.checked.push_back({checked_object::kind::ipdu, object});
    } else if (const auto* node = object_of_type<oil_cannode>(object)) {
      read.nodes.push_back(node);
      read.checked.push_back({checked_object::kind::node, object});
    } else if (const auto* com = object_of_type<oil_cancom>(object)) {
      read.coms.push_back(com);
      read.checked.push_back({checked_object::kind::com, object});
    } else {
      read.checked.push_back({checked_object::kind::other, object});
      if (const auto* common = object_of_type<oil_cancommon>(object)) {
        read.cancommon = common;
      } else if (!read.driver && object->type_keyword() == driver_keyword) {
        read.driver = object;
      }
    }
  }
  return read;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
