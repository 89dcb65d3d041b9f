// The ports and clocks below are the ones combination_accepted() takes:
// channel 0 has PORTIN 77/83 and PORTOUT 76/82, channel 1 PORTIN 83/95
// and PORTOUT 82/96; CLOCK 20 and 30 need NUMTQ 20, CLOCK 32 any other.
// The weights of the combination code are distinct bits, so a refused
// combination always fails one of these tests.
#include "vedrin/osek/indirectnm_candrv/candrv_notes.h"

#include "vedrin/message.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

namespace {

// Explains refused CANDRV settings by adding notes to an error that oil_candrv.cpp is already
// reporting. The functions run from the callbacks passed to report_driver and error_at, after the
// check has failed, so they change no setting and decide nothing about acceptance.
// note_combination tests the raw settings again to find which of them fail, while the others get
// the attribute or list index at fault from the caller. Where a setting has a source line the note
// is placed there, and general rules are given without a position.
struct channel_ports {
  std::uint32_t in[2];
  std::uint32_t out[2];
};

bool one_of(std::uint32_t value, const std::uint32_t (&pair)[2]) {
  return value == pair[0] || value == pair[1];
}

}  // namespace

void note_combination(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                      const controller_settings& s) {
  if (s.channel > 1) {
    note_at(diagnostics, attribute_position(driver, "CHANNEL"),
            message("CHANNEL %1% is no channel of the controller, which has channels 0 and 1") %
                s.channel);
  } else {
    static const channel_ports ports[2] = {{{77, 83}, {76, 82}}, {{83, 95}, {82, 96}}};
    const channel_ports& p = ports[s.channel];
    if (!one_of(s.port_in, p.in)) {
      note_at(diagnostics, attribute_position(driver, "PORTIN"),
              message("CHANNEL %1% takes PORTIN %2% or %3%, not %4%") % s.channel % p.in[0] %
                  p.in[1] % s.port_in);
    }
    if (!one_of(s.port_out, p.out)) {
      note_at(diagnostics, attribute_position(driver, "PORTOUT"),
              message("CHANNEL %1% takes PORTOUT %2% or %3%, not %4%") % s.channel % p.out[0] %
                  p.out[1] % s.port_out);
    }
  }
  if (s.clock == 20 || s.clock == 30) {
    if (s.num_tq != 20) {
      note_at(diagnostics, attribute_position(driver, "NUMTQ"),
              message("CLOCK %1% needs NUMTQ 20, not %2%") % s.clock % s.num_tq);
    }
  } else if (s.clock == 32) {
    if (s.num_tq == 20) {
      note_at(diagnostics, attribute_position(driver, "NUMTQ"),
              message("CLOCK 32 needs a NUMTQ other than 20"));
    }
  } else {
    note_at(diagnostics, attribute_position(driver, "CLOCK"),
            message("CLOCK %1% is not supported: use 20, 30 or 32") % s.clock);
  }
}

void note_indirect_nm_rule(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                           const char* attribute) {
  note_attribute_value(diagnostics, driver, attribute);
  note_at(diagnostics, {},
          message("with indirect network management the NM module sends and receives its "
                  "own frames: the driver needs USENMSND = FALSE, USENMRCV = FALSE and "
                  "USECOMSND = TRUE"));
}

void note_no_received_id(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                         std::size_t index) {
  if (index < attribute_values(driver, "RCVCANID").size()) {
    note_at(diagnostics, attribute_position(driver, "RCVCANID", index),
            message("RCVCANID 0 is no identifier: list each identifier the driver receives, "
                    "0x001 to 0x7FF"));
  } else {
    note_at(diagnostics, driver.position(),
            message("the driver needs at least one RCVCANID, the identifier "
                    "of a frame it receives (0x001 to 0x7FF)"));
  }
}

void note_extended_id(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                      std::size_t index, std::uint32_t id) {
  note_identifier(diagnostics, attribute_position(driver, "RCVCANID", index), id);
  note_at(diagnostics, {},
          message("the driver receives standard 11-bit identifiers only, 0x001 to 0x7FF"));
}

void note_repeated_id(const run_diagnostics& diagnostics, const oil_cpu::object& driver,
                      std::size_t first, std::size_t second, std::uint32_t id) {
  for (std::size_t index : {first, second}) {
    note_at(diagnostics, attribute_position(driver, "RCVCANID", index),
            message("RCVCANID %1% is listed here") % hex_id(id));
  }
}

void note_switch_pair(const run_diagnostics& diagnostics, const oil_cpu::object* peer,
                      const char* peer_type, const char* peer_attribute,
                      const oil_cpu::object& driver, const char* driver_attribute) {
  if (peer) {
    note_attribute_value(diagnostics, *peer, peer_attribute);
  } else {
    note_at(diagnostics, {}, message("no %1% object gives %2%") % peer_type % peer_attribute);
  }
  note_attribute_value(diagnostics, driver, driver_attribute);
}

void note_polling_rule(const run_diagnostics& diagnostics) {
  note_at(diagnostics, {},
          message("the driver polls exactly when COM does not receive by interrupt: "
                  "USEPOLRCV must be the opposite of COMUSERCVINT"));
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
