// Only the periodic part of the traffic has a bound: a frame sent on a
// change of its data may go as often as the application changes it, so
// MIXED and MIXEDEXT IPDUs count with their period alone.
#include "vedrin/osek/indirectnm_com/bus_load.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "vedrin/osek/indirectnm_com/oil_ipdu.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// A full frame of 8 bytes has 64 data bits: 64 + 47 + (34 + 64 - 1) / 4 = 111 + 24 = 135 bits.
// With no data it is 47 + 33 / 4 = 55. The integer division is the floor in the formula.
std::uint32_t worst_case_frame_bits(std::uint32_t data_bytes) {
  const std::uint32_t data_bits = 8 * data_bytes;
  return data_bits + 47 + (34 + data_bits - 1) / 4;
}

namespace {

// Formats in a stream of its own, so that the fixed notation and precision do not stay set on the
// caller's stream. With badbit in the exception mask, a failed write throws instead of giving a
// shortened text.
std::string fixed(double value, int decimals) {
  std::ostringstream text;
  text.exceptions(std::ios::badbit);
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

}  // namespace

// The test for period 0 also guards the division in load_bits_per_second, so both users of that
// function filter with this first.
bool is_periodic_load(bool received, std::uint32_t transmission_mode, std::uint32_t period) {
  return !received && is_periodic_mode(transmission_mode) && period != 0;
}

// The period is in milliseconds, hence the 1000; as a double it keeps the division from
// truncating. 135 bits every 10 ms give 13500 bit/s. The period must not be 0.
double load_bits_per_second(std::uint32_t bits, std::uint32_t period) {
  return bits * 1000.0 / period;
}

std::vector<frame_load> periodic_loads(const std::vector<const oil_ipdu*>& ipdus) {
  std::vector<frame_load> loads;
  for (const oil_ipdu* ipdu : ipdus) {
    if (!is_periodic_load(ipdu->received(), ipdu->transmission_mode(), ipdu->time_period())) continue;
    const std::uint32_t bits = worst_case_frame_bits(ipdu->byte_count());
    loads.push_back({ipdu, bits, load_bits_per_second(bits, ipdu->time_period())});
  }
  return loads;
}

void write_bus_load(const com_records& records, std::ostream& out) {
  std::vector<const ipdu_row*> periodic;
  for (const ipdu_row& ipdu : records.ipdus) {
    if (is_periodic_load(ipdu.received, ipdu.transmission_mode, ipdu.time_period)) {
      periodic.push_back(&ipdu);
    }
  }
  // Tested before the baud rate, so a node without periodic frames gets this note even when the
  // rate is missing too. The rate test below in turn keeps 0 out of the division for the
  // percentage.
  if (periodic.empty()) {
    out << "Bus load: this node sends no periodic frame.\n";
    return;
  }
  if (records.baudrate_kbps == 0) {
    out << "Bus load: not known, no CANDRV object gives the BAUDRATE.\n";
    return;
  }
  // The name column starts at the width of its heading, "IPDU", and grows to the longest name.
  std::size_t width = 4;
  for (const ipdu_row* ipdu : periodic) width = std::max(width, ipdu->name.size());
  out << "Bus load of the periodic frames this node sends, at " << records.baudrate_kbps
      << " kbit/s (worst-case bit stuffing):\n"
      << "  " << std::left << std::setw(static_cast<int>(width)) << "IPDU" << std::right
      << "  bytes  bits    period      bit/s\n";
  double total = 0;
  for (const ipdu_row* ipdu : periodic) {
    const std::uint32_t bits = worst_case_frame_bits(ipdu->byte_count);
    const double bits_per_second = load_bits_per_second(bits, ipdu->time_period);
    total += bits_per_second;
    // setw holds for one item only and is set again for each column, while left and right stay in
    // force until changed. The widths 7, 6, 7 plus " ms", and 11 match the heading's spacing.
    out << "  " << std::left << std::setw(static_cast<int>(width)) << ipdu->name << std::right
        << std::setw(7) << ipdu->byte_count << std::setw(6) << bits << std::setw(7)
        << ipdu->time_period << " ms" << std::setw(11) << fixed(bits_per_second, 1) << '\n';
  }
  // The rate is kept in kbit/s and the loads in bit/s. At 500 kbit/s a total of 13500 gives 13500
  // * 100 / 500000 = 2.70 %. The 23 spaces below span the bytes, bits and period columns (7 + 6 +
  // 10).
  const double bit_rate = records.baudrate_kbps * 1000.0;
  out << "  " << std::left << std::setw(static_cast<int>(width)) << "total" << std::right
      << std::string(23, ' ') << std::setw(11) << fixed(total, 1) << "  = "
      << fixed(total * 100 / bit_rate, 2) << " % of " << fixed(bit_rate, 0) << " bit/s\n";
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
