// The CAN database of the configuration as plain records, ready for the
// DBC text: one message per CAN-ID, one signal per MESSAGE that a frame
// carries, and the attributes that describe the traffic on each CAN-ID.
// IPDUs that share a CAN-ID (each with its own data ID) become one message
// whose first byte is the multiplexer signal DATAID; their signals are
// multiplexed by their IPDU's data ID.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_DATABASE_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_DATABASE_H

#include <cstdint>
#include <string>
#include <vector>

#include "vedrin/osek/indirectnm_com/com_objects.h"
#include "vedrin/osek/indirectnm_com/com_records.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// The name of the multiplexer signal in the first byte of a data-ID frame.
extern const char* const data_id_signal_name;

enum class signal_role { plain, multiplexer, multiplexed };

struct dbc_signal {
  std::string name;
  std::uint32_t frame_bit = 0;  // of its most significant bit; bit 0 is the top bit of byte 0
  std::uint32_t size = 0;
  signal_role role = signal_role::plain;
  std::uint32_t multiplex_value = 0;   // the data ID of a multiplexed signal
  std::vector<std::string> receivers;  // empty: no receiver known
  bool has_start_value = false;        // the multiplexer has none
  std::uint64_t start_value = 0;       // INITIALVALUE as the frame carries it
  std::string comment;                 // empty: none
};

// How a CAN-ID is sent: periodically, on a change of its data, or both.
enum class send_type { none, cyclic, spontaneous, cyclic_and_spontaneous };

struct dbc_message {
  std::uint32_t can_id = 0;
  std::string name;  // the first IPDU with this CAN-ID
  std::uint32_t byte_count = 0;  // the longest of its IPDUs
  std::vector<std::string> transmitters;  // empty: no sender known
  std::vector<dbc_signal> signals;
  std::string comment;  // the IPDUs by data ID; empty for a CAN-ID frame
  // Over the IPDUs of the CAN-ID: the shortest period of the periodic sent
  // ones, how they are sent, and the shortest non-zero time-outs (ms; 0:
  // none).
  std::uint32_t cycle_time = 0;
  send_type sending = send_type::none;
  std::uint32_t timeout = 0;
  std::uint32_t first_timeout = 0;
};

struct can_database {
  std::vector<std::string> nodes;     // declaration order
  std::vector<dbc_message> messages;  // in the order their CAN-IDs first appear
};

can_database make_can_database(const com_records& records);

// Whether DBC can carry the name: a C identifier of at most 32 characters.
bool is_dbc_name(const std::string& name);

// Refuses (ends the run) a CANNODE, IPDU or MESSAGE name that DBC cannot
// carry, and a MESSAGE in a data-ID frame named like the multiplexer: the
// nodes first, then each IPDU with the messages of its layout.
// REQUIRES: the IPDUs' layouts have passed their checks.
void check_dbc_names(const run_diagnostics& diagnostics, const com_objects& objects);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
