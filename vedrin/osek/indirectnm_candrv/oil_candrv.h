// CANDRV: the settings of the CAN controller driver. The object checks
// its own settings while it is parsed; the checks against CANCOMMON and
// CANNM need the whole model and run with the checks of every object
// before any module makes text.
#ifndef VEDRIN_OSEK_INDIRECTNM_CANDRV_OIL_CANDRV_H
#define VEDRIN_OSEK_INDIRECTNM_CANDRV_OIL_CANDRV_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vedrin/osek/indirectnm_candrv/can_drv_def_writer.h"
#include "vedrin/osek/indirectnm_candrv/can_drv_table_writer.h"
#include "vedrin/osek/module_descriptor.h"
#include "vedrin/osek/module_options.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
struct model_context;

namespace indirectnm_candrv {

class oil_candrv : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "CANDRV";
  static constexpr char reference_keyword[] = "CANDRV_TYPE";

  // A reference to it is required while the driver is selected.
  static constexpr const char* required_with[] = {driver_option, whole_middleware_option};
  // The base parse, then the settings, the indirect NM rules, the received
  // identifiers and the combination of channel, clock and ports.
  void parse(const syntax::tree_array& clause) override;
  // Refuses settings that disagree with the (last) CANCOMMON and CANNM
  // objects: the switches they share, and polling exactly when COM does not
  // receive by interrupt.
  void check_peers(const model_context& context) const;
  // The macro texts of can_drv_def.h.
  drv_macro_texts macros() const;
  // What can_drv_table.c is written from, as numbers (the writer formats
  // each identifier once, where it writes it), with the NM window from the
  // (last) CANCOMMON object.
  drv_table_values table_values() const;

  const std::vector<std::uint32_t>& received_ids() const { return received_ids_; }

 private:
  void read_received_ids(const run_diagnostics& diagnostics);

  std::uint32_t baudrate_ = 0, channel_ = 0, clock_ = 0, num_tq_ = 0, port_in_ = 0, port_out_ = 0;
  std::uint32_t wakeup_level_ = 0, receive_level_ = 0, send_level_ = 0, error_level_ = 0;
  std::string sleep_mode_, receive_interrupt_, nm_send_, com_send_, nm_receive_, polling_receive_,
      com_receive_, error_call_;
  std::vector<std::uint32_t> received_ids_;
};

// The weights of the settings that select a controller configuration:
// NUMTQ 20 -> 1; CLOCK 20, 30, 32 -> 2, 4, 8; PORTIN 77, 83, 95 -> 16, 32,
// 64; PORTOUT 76, 82, 96 -> 128, 256, 512; other values add nothing.
unsigned combination_code(std::uint32_t num_tq, std::uint32_t clock, std::uint32_t port_in,
                          std::uint32_t port_out);
// Whether the code is one the channel supports (channels 0 and 1 only).
bool combination_accepted(std::uint32_t channel, unsigned code);

// Numbers the CANDRV object (a second one is "too many CANDRV objects") and
// refuses a received identifier given twice in it.
void check_candrv_objects(const element_list& objects, const model_context& context);
// The module's check of one object in one round (its row's check_object):
// check_peers of the CANDRV object, with the headers.
void check_candrv_object(const oil_cpu::object& object, check_round round,
                         const model_context& context);

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin

#endif
