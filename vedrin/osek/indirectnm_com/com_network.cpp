/*
 * Answers who sends and who receives from the node rows in one pass each, copying the names so
 * that the results do not depend on the rows afterwards.
 */
#include "vedrin/osek/indirectnm_com/com_network.h"

#include "vedrin/osek/indirectnm_com/com_records.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

std::map<std::uint32_t, std::string> monitored_nodes(const std::vector<node_row>& nodes) {
  std::map<std::uint32_t, std::string> first;
  for (const node_row& node : nodes) {
    if (node.own_node == "FALSE") first.emplace(node.main_use_can_id, node.name);  // keeps the first
  }
  return first;
}

std::vector<std::string> other_nodes(const com_records& records) {
  std::vector<std::string> others;
  for (const node_row& node : records.nodes) {
    // An empty own_node filters out no named node.
    if (node.name != records.own_node) others.push_back(node.name);
  }
  return others;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
