// The frame layout of one IPDU: the signals it carries, in the order of
// their bit positions. Both the initial frame of the table source and the
// bit-field structure of the API header are cut from this one list, so a
// message's field lies exactly where its bits lie in the frame.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_FRAME_LAYOUT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_FRAME_LAYOUT_H

#include <cstdint>
#include <string>
#include <vector>

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// One network message of the IPDU together with the message it carries.
struct layout_entry {
  std::string network_message_name;
  std::string message_name;
  std::uint32_t bit_position = 0;
  std::uint32_t message_size = 0;
  std::uint64_t initial_value = 0;  // a 32-bit value; the high half is 0
};

// Entries in ascending bit position; equal positions keep declaration order.
using frame_layout = std::vector<layout_entry>;

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
