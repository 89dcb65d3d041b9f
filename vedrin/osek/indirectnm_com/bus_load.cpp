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

std::uint32_t worst_case_frame_bits(std::uint32_t data_bytes) {
  const std::uint32_t data_bits = 8 * data_bytes;
  return data_bits + 47 + (34 + data_bits - 1) / 4;
}

namespace {

std::string fixed(double value, int decimals) {
  std::ostringstream text;
  text.exceptions(std::ios::badbit);
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

}  // namespace

std::vector<frame_load> periodic_loads(const std::vector<const oil_ipdu*>& ipdus) {
  std::vector<frame_load> loads;
  for (const oil_ipdu* ipdu : ipdus) {
    if (ipdu->received() || !is_periodic_mode(ipdu->transmission_mode()) || ipdu->time_period() == 0) {
      continue;
    }
    const std::uint32_t bits = worst_case_frame_bits(ipdu->byte_count());
    loads.push_back({ipdu, bits, bits * 1000.0 / ipdu->time_period()});
  }
  return loads;
}

void write_bus_load(const com_network& network, std::ostream& out) {
  std::vector<const oil_ipdu*> ipdus;
  for (const ipdu_frame& frame : network.frames) ipdus.push_back(frame.ipdu);
  const std::vector<frame_load> loads = periodic_loads(ipdus);
  if (loads.empty()) {
    out << "Bus load: this node sends no periodic frame.\n";
    return;
  }
  if (network.baudrate_kbps == 0) {
    out << "Bus load: not known, no CANDRV object gives the BAUDRATE.\n";
    return;
  }
  std::size_t width = 4;
  for (const frame_load& load : loads) width = std::max(width, load.ipdu->name().size());
  out << "Bus load of the periodic frames this node sends, at " << network.baudrate_kbps
      << " kbit/s (worst-case bit stuffing):\n"
      << "  " << std::left << std::setw(static_cast<int>(width)) << "IPDU" << std::right
      << "  bytes  bits    period      bit/s\n";
  double total = 0;
  for (const frame_load& load : loads) {
    const oil_ipdu& ipdu = *load.ipdu;
    total += load.bits_per_second;
    out << "  " << std::left << std::setw(static_cast<int>(width)) << ipdu.name() << std::right
        << std::setw(7) << ipdu.byte_count() << std::setw(6) << load.bits << std::setw(7)
        << ipdu.time_period() << " ms" << std::setw(11) << fixed(load.bits_per_second, 1) << '\n';
  }
  const double bit_rate = network.baudrate_kbps * 1000.0;
  out << "  " << std::left << std::setw(static_cast<int>(width)) << "total" << std::right
      << std::string(23, ' ') << std::setw(11) << fixed(total, 1) << "  = "
      << fixed(total * 100 / bit_rate, 2) << " % of " << fixed(bit_rate, 0) << " bit/s\n";
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
