// From the database to the configuration of one ECU: the frames the node
// sends become sent IPDUs, the frames it receives a signal of become
// received IPDUs, each signal a NETWORKMESSAGE and a MESSAGE. A frame
// whose first byte is an 8-bit multiplexer becomes one DATA-format IPDU
// per multiplexer value.
//
// What the middleware cannot carry (extended identifiers, frames longer
// than 8 bytes or CAN FD, little-endian signals across a byte boundary,
// other multiplexing, more objects than it numbers) and what the database
// gets wrong (signals past their frame's end or on the bits of another)
// is warned about at its line and left out; the configuration is always
// one nira accepts.
#ifndef NIRA_IMPORT_ECU_MAPPING_H
#define NIRA_IMPORT_ECU_MAPPING_H

#include <cstddef>
#include <string>

#include "nira_import/ecu_configuration.h"
#include "vedrin/dbc/dbc_database.h"
#include "vedrin/dbc/dbc_warnings.h"

namespace nira_import {

struct mapping_count {
  std::size_t frames_mapped = 0, frames_left_out = 0;
  std::size_t signals_mapped = 0, signals_left_out = 0;
};

// REQUIRES: `node` is a node of `db`.
ecu_configuration map_ecu(const vedrin::run_diagnostics& diagnostics,
                          const vedrin::dbc::database& db, const std::string& node,
                          const vedrin::dbc::warning_switches& switches, mapping_count& count);

// The most objects of one type (IPDU, MESSAGE, CANNODE) the middleware numbers.
constexpr std::size_t object_limit = 255;

}  // namespace nira_import

#endif
