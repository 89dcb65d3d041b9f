// One walk over the CPU section collects the IPDUs, the nodes and the
// driver's bit rate; the frames themselves come from the IPDU objects.
#include "vedrin/osek/indirectnm_com/com_network.h"

#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/module_support.h"
#include "vedrin/osek/oil_data.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

std::map<std::uint32_t, std::string> monitored_nodes(const std::vector<node_entry>& nodes) {
  std::map<std::uint32_t, std::string> first;
  for (const node_entry& node : nodes) {
    if (node.own_node == "FALSE") first.emplace(node.main_use_can_id, node.name);  // keeps the first
  }
  return first;
}

namespace {

ipdu_frame frame_of(const oil_ipdu& ipdu) {
  ipdu_frame frame;
  frame.ipdu = &ipdu;
  frame.source = ipdu.initial_frame_source();
  frame.initial_bytes = initial_frame_bytes(frame.source, ipdu.layout_fault_notes());
  return frame;
}

}  // namespace

com_network collect_com_network(const oil_data& model) {
  com_network network;
  std::vector<node_entry> nodes;
  bool driver_seen = false;
  for (const element_ptr& element : cpu_objects(model)) {
    if (const auto* ipdu = dynamic_cast<const oil_ipdu*>(element.get())) {
      network.frames.push_back(frame_of(*ipdu));
    } else if (const auto* node =
                   dynamic_cast<const indirectnm_common::oil_cannode*>(element.get())) {
      network.nodes.push_back(node->name());
      if (node->is_own_node()) network.own_node = node->name();
      nodes.push_back({node->name(), node->own_node_text(), node->main_use_can_id()});
    } else if (const auto* object = dynamic_cast<const oil_cpu::object*>(element.get())) {
      // The driver module need not be selected; its object is read by path.
      if (!driver_seen && object->type_keyword() == "CANDRV") {
        driver_seen = true;
        network.baudrate_kbps = optional_number(*object, "BAUDRATE");
      }
    }
  }
  network.monitored = monitored_nodes(nodes);
  return network;
}

std::vector<std::string> other_nodes(const com_network& network) {
  std::vector<std::string> others;
  for (const std::string& node : network.nodes) {
    if (node != network.own_node) others.push_back(node);
  }
  return others;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
