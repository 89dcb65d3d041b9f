// What the configuration of one ECU holds, as plain records ready for the
// OIL text: its nodes, the frames it sends and receives with their
// signals, and the few settings of the other objects that the database
// decides. Remarks are the lines of the comment written above an object:
// what the database says about it that OIL has no attribute for.
#ifndef NIRA_IMPORT_ECU_CONFIGURATION_H
#define NIRA_IMPORT_ECU_CONFIGURATION_H

#include <cstdint>
#include <string>
#include <vector>

namespace nira_import {

struct ecu_message {
  std::string name;
  std::string networkmessage;
  std::uint32_t bit_position = 0;  // the frame bit of its most significant bit
  std::uint32_t size = 0;
  std::uint32_t initial_value = 0;
  std::vector<std::string> remarks;
  int line = 0;  // of its SG_ in the database
};

enum class transmission { direct, periodic, mixed };

struct ecu_ipdu {
  std::string name;
  std::uint32_t can_id = 0;
  std::uint32_t size_in_bits = 0;
  bool received = false;
  transmission mode = transmission::direct;
  std::uint32_t period = 0, offset = 0;  // ms, for the periodic modes
  std::uint32_t timeout = 0, first_timeout = 0;  // ms; 0: none
  bool data_format = false;
  std::uint32_t data_id = 0;
  std::vector<ecu_message> messages;
  std::vector<std::string> remarks;
  int line = 0;  // of its BO_ in the database
  std::vector<std::string> senders;  // the database's, for the nodes' CAN-IDs
};

struct ecu_node {
  std::string name;
  int line = 0;
  bool own = false;
  std::uint32_t can_id = 0;  // OWNCANID or MAINUSECANID
};

struct ecu_configuration {
  std::string database_file;
  std::string node_name;  // as the database names it
  std::vector<ecu_node> nodes;
  std::size_t own_index = 0;
  std::vector<ecu_ipdu> ipdus;
  std::vector<std::uint32_t> received_can_ids;
  std::uint32_t main_cycle = 10;
  std::uint32_t baud_rate = 500;  // kbit/s
};

}  // namespace nira_import

#endif
