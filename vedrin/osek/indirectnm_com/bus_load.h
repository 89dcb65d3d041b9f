// The bus load of the periodic frames this node sends, printed by -layout
// after the frame pictures: for each sent IPDU with a period, its
// worst-case length on the bus over its period, and their sum as a share of
// the bit rate of the CAN driver. The -Wbus-load check adds up the same
// loads on every run.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_BUS_LOAD_H
#define VEDRIN_OSEK_INDIRECTNM_COM_BUS_LOAD_H

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "vedrin/osek/indirectnm_com/com_records.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// The longest a classic frame with an 11-bit identifier and `data_bytes`
// data bytes can be on the bus, stuff bits included: 8n + 47 bits of frame,
// and one stuff bit after every four bits of the 34 + 8n bits that are
// stuffed, at worst: 8n + 47 + floor((34 + 8n - 1) / 4).
std::uint32_t worst_case_frame_bits(std::uint32_t data_bytes);

class oil_ipdu;

// A periodic sent IPDU's share of the bus: its longest frame once per period.
struct frame_load {
  const oil_ipdu* ipdu = nullptr;
  std::uint32_t bits = 0;  // worst_case_frame_bits of its DLC
  double bits_per_second = 0;
};

// Whether an IPDU sends periodically, with a period above 0; then its share.
bool is_periodic_load(bool received, std::uint32_t transmission_mode, std::uint32_t period);
double load_bits_per_second(std::uint32_t bits, std::uint32_t period);

// The periodic sent IPDUs of `ipdus`, in their order, with their loads.
std::vector<frame_load> periodic_loads(const std::vector<const oil_ipdu*>& ipdus);

// The table of the periodic sent IPDUs and, with the driver's BAUDRATE,
// their share of the bit rate; a one-line note when either is missing.
void write_bus_load(const com_records& records, std::ostream& out);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
