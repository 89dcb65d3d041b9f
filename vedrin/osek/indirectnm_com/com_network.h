// Who sends and who receives the frames of the configuration, as the node
// monitor table of can_com_table.c, the CAN database (-dbc) and the frame
// pictures (-layout) all read it from the records.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_NETWORK_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_NETWORK_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vedrin {
namespace osek {
namespace indirectnm_com {

struct com_records;
struct node_row;

// The node that sends each received CAN-ID: the first node, in declaration
// order, whose OWNNODE is FALSE and whose MAINUSECANID is that CAN-ID.
std::map<std::uint32_t, std::string> monitored_nodes(const std::vector<node_row>& nodes);

// The nodes but the own node, in declaration order: those that receive
// what the own node sends.
std::vector<std::string> other_nodes(const com_records& records);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
