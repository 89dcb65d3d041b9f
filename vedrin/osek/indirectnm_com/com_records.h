// What every file of the communication module is written from, made once
// from the checked model: plain numbers and names, in the order the files
// list them. can_com_def.h prints the settings and the nodes,
// can_com_table.c the IPDU rows and the node of each received CAN-ID,
// can_com_api.h the bit fields of every IPDU; the CAN database (-dbc) and
// the frame pictures (-layout) show the same IPDUs with their layouts.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_RECORDS_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_RECORDS_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vedrin/osek/indirectnm_com/frame_layout.h"
#include "vedrin/osek/indirectnm_com/ipdu_bit_fields.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

struct com_objects;

// One CANCOM: its own six values and what can_com_def.h reads of the rest
// of the model.
struct com_settings {
  std::uint32_t send_interval = 0;
  std::uint32_t send_stop = 0;
  std::uint32_t init_interval = 0;
  std::uint32_t event_interval = 0;
  std::uint32_t receive_queues = 0;
  std::uint32_t send_queues = 0;
  std::uint32_t main_cycle = 0;   // of the last CANCOMMON
  std::string receive_interrupt;  // "CAN_TRUE" or "CAN_FALSE"
  std::uint32_t can_id_count = 0;  // distinct CANIDs of the IPDUs
  std::uint32_t sent_count = 0;
  std::uint32_t received_count = 0;
  std::string own_node_name;  // the last own node; empty when there is none
  std::uint32_t own_node_can_id = 0;
};

// One CANNODE, numbered as the node macros of can_com_def.h number it.
struct node_row {
  std::string name;
  int number = 0;
  std::string own_node;  // the OWNNODE text, "TRUE" or "FALSE"
  std::uint32_t main_use_can_id = 0;
};

// One IPDU: the numbers and choices of its table row, its buffer index,
// its layout and the bit fields of its frame structure.
struct ipdu_row {
  std::string name;
  int number = 0;  // sent and received IPDUs are numbered apart
  bool received = false;
  bool data_id_format = false;  // the data ID is carried in the frame
  bool use_send_interval = false;
  std::uint32_t can_id = 0;
  std::uint32_t data_id = 0;
  std::uint32_t timeout = 0;
  std::uint32_t first_timeout = 0;      // received IPDUs; 0 for sent ones
  std::uint32_t size_in_bits = 0;
  std::uint32_t byte_count = 0;         // the DLC
  std::uint32_t transmission_mode = 0;  // transmission_mode_index
  std::uint32_t size_over = 0;          // size_handling_index
  std::uint32_t size_under = 0;
  std::uint32_t time_offset = 0;
  std::uint32_t time_period = 0;
  frame_layout layout;
  std::vector<std::uint32_t> initial_frame;  // initial_frame_bytes
  bit_field_list fields;                     // split_bit_fields
};

struct com_records {
  std::vector<com_settings> settings;  // one per CANCOM
  std::vector<node_row> nodes;         // declaration order
  std::vector<ipdu_row> ipdus;         // declaration order
  std::string own_node;                // the last own node's name; empty without one
  std::map<std::uint32_t, std::string> monitored;  // monitored_nodes of `nodes`
  // The BAUDRATE of the first CANDRV object in kbit/s; 0 without one.
  std::uint32_t baudrate_kbps = 0;
};

// REQUIRES: the model has passed the checks of every object (check_objects_for_tables).
com_records collect_com_records(const run_diagnostics& diagnostics, const com_objects& objects);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
