// The COM configuration as the CAN database (-dbc) and the frame pictures
// (-layout) see it: every IPDU with its layout and initial frame, and the
// nodes that send and receive the frames. Everything here is read through
// the same functions the table and API files are made with (the IPDU's
// collect_layout, initial_frame_bytes, byte_count), so the three views of a
// frame cannot drift apart.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_NETWORK_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_NETWORK_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vedrin/osek/indirectnm_com/initial_frame.h"

namespace vedrin {
namespace osek {

namespace indirectnm_com {

struct com_objects;
class oil_ipdu;

// One IPDU with its frame. The IPDU belongs to the model, which must
// outlive this record.
struct ipdu_frame {
  const oil_ipdu* ipdu = nullptr;
  frame_source source;                      // name, sizes, data ID and layout
  std::vector<std::uint32_t> initial_bytes;  // as the table row writes them
};

// A CANNODE as the node-monitor rule reads it.
struct node_entry {
  std::string name;
  std::string own_node;  // the OWNNODE text, "TRUE" or "FALSE"
  std::uint32_t main_use_can_id = 0;
};

// The node that sends each received CAN-ID: the first node, in declaration
// order, whose OWNNODE is FALSE and whose MAINUSECANID is that CAN-ID. The
// node-monitor table of can_com_table.c and the CAN database both name it.
std::map<std::uint32_t, std::string> monitored_nodes(const std::vector<node_entry>& nodes);

struct com_network {
  std::vector<ipdu_frame> frames;   // declaration order
  std::vector<std::string> nodes;   // every CANNODE, declaration order
  std::string own_node;             // the own node's name; empty without one
  std::map<std::uint32_t, std::string> monitored;  // monitored_nodes
  // The BAUDRATE of the first CANDRV object in kbit/s; 0 without one.
  std::uint32_t baudrate_kbps = 0;
};

// REQUIRES: the model has passed the checks of every object (check_objects_for_tables).
com_network collect_com_network(const com_objects& objects);

// The other nodes, in declaration order: those that receive what the own
// node sends.
std::vector<std::string> other_nodes(const com_network& network);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
