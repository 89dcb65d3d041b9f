// The frames come from the IPDU objects, the bit rate from the driver's.
#include "vedrin/osek/indirectnm_com/com_network.h"

#include "vedrin/osek/indirectnm_com/com_objects.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/module_support.h"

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
  frame.initial_bytes = initial_frame_bytes(frame.source);
  return frame;
}

}  // namespace

com_network collect_com_network(const com_objects& objects) {
  com_network network;
  network.frames.reserve(objects.ipdus.size());
  for (const oil_ipdu* ipdu : objects.ipdus) network.frames.push_back(frame_of(*ipdu));
  std::vector<node_entry> nodes;
  for (const indirectnm_common::oil_cannode* node : objects.nodes) {
    network.nodes.push_back(node->name());
    if (node->is_own_node()) network.own_node = node->name();
    nodes.push_back({node->name(), node->own_node_text(), node->main_use_can_id()});
  }
  network.monitored = monitored_nodes(nodes);
  if (objects.driver) network.baudrate_kbps = optional_number(*objects.driver, "BAUDRATE");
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
