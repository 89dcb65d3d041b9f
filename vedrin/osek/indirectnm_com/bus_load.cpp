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

// The integer division gives the floor. For 8 data bytes, data_bits is 64, so the frame has 111
// bits plus 97 / 4 = 24 stuff bits, 135 in all; for 0 bytes it is 47 + 8 = 55.
std::uint32_t worst_case_frame_bits(std::uint32_t data_bytes) {
  const std::uint32_t data_bits = 8 * data_bytes;
  return data_bits + 47 + (34 + data_bits - 1) / 4;
}

namespace {

// Formats in a stream of its own, so that std::fixed and the precision do not stay set on the
// caller's output stream.
std::string fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// Keeps the order of the network's frames. The pointers refer to the IPDUs of the network, so they
// must not be used after it is gone. The test for a period above 0 also protects the division in
// write_bus_load.
std::vector<const oil_ipdu*> periodic_sent(const com_network& network) {
  std::vector<const oil_ipdu*> ipdus;
  for (const ipdu_frame& frame : network.frames) {
    const oil_ipdu& ipdu = *frame.ipdu;
    if (!ipdu.received() && is_periodic_mode(ipdu.transmission_mode()) && ipdu.time_period() > 0) {
      ipdus.push_back(&ipdu);
    }
  }
  return ipdus;
}

}  // namespace

void write_bus_load(const com_network& network, std::ostream& out) {
  const std::vector<const oil_ipdu*> ipdus = periodic_sent(network);
  if (ipdus.empty()) {
    out << "Bus load: this node sends no periodic frame.\n";
    return;
  }
  // Tested after the empty list, so a node without periodic frames gets that note whether or not a
  // baudrate is known. Past this point the bit rate is above 0 and can be divided by.
  if (network.baudrate_kbps == 0) {
    out << "Bus load: not known, no CANDRV object gives the BAUDRATE.\n";
    return;
  }
  std::size_t width = 4;
  for (const oil_ipdu* ipdu : ipdus) width = std::max(width, ipdu->name().size());
  out << "Bus load of the periodic frames this node sends, at " << network.baudrate_kbps
      << " kbit/s (worst-case bit stuffing):\n"
      << "  " << std::left << std::setw(static_cast<int>(width)) << "IPDU" << std::right
      << "  bytes  bits    period      bit/s\n";
  double total = 0;
  for (const oil_ipdu* ipdu : ipdus) {
    const std::uint32_t bits = worst_case_frame_bits(ipdu->byte_count());
    // The period is in milliseconds, hence the factor 1000: 135 bits every 10 ms make 13500 bit/s.
    // The constant is a double, so the fraction is kept.
    const double rate = bits * 1000.0 / ipdu->time_period();
    total += rate;
    out << "  " << std::left << std::setw(static_cast<int>(width)) << ipdu->name() << std::right
        << std::setw(7) << ipdu->byte_count() << std::setw(6) << bits << std::setw(7)
        << ipdu->time_period() << " ms" << std::setw(11) << fixed(rate, 1) << '\n';
  }
  const double bit_rate = network.baudrate_kbps * 1000.0;
  // The 23 spaces stand for the bytes, bits and period columns (7 + 6 + 7) and the " ms" after
  // them, which puts the sum under the rates. A sum of 13500 at 500 kbit/s prints as 2.70 %.
  out << "  " << std::left << std::setw(static_cast<int>(width)) << "total" << std::right
      << std::string(23, ' ') << std::setw(11) << fixed(total, 1) << "  = "
      << fixed(total * 100 / bit_rate, 2) << " % of " << fixed(bit_rate, 0) << " bit/s\n";
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
