// Fuzz target: arbitrary bytes as a CAN database, through the DBC reader
// and, when they read, the conversion of the first node's frames into a
// configuration text. Diagnostics (reporter::terminator) are the normal
// answer to bad input; any other exception, and every crash, hang, leak or
// undefined behaviour, is a fault.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "nira_import/ecu_mapping.h"
#include "nira_import/oil_text.h"
#include "vedrin/dbc/dbc_reader.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ostringstream diagnostics;
  try {
    const vedrin::dbc::warning_switches switches;
    const vedrin::run_diagnostics english(diagnostics);
    const vedrin::dbc::database db = vedrin::dbc::read_dbc(english, text, "input.dbc", switches);
    if (!db.nodes.empty()) {
      nira_import::mapping_count count;
      const nira_import::ecu_configuration config =
          nira_import::map_ecu(english, db, db.nodes.front().name, switches, count);
      if (!config.nodes.empty()) nira_import::oil_text(config);
    }
  } catch (const vedrin::reporter::terminator&) {
  }
  return 0;
}
