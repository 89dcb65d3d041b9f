// The body of can_drv_def.h: one macro line per driver setting, between
// the include guard lines the header writer puts around it.
#ifndef VEDRIN_OSEK_INDIRECTNM_CANDRV_CAN_DRV_DEF_WRITER_H
#define VEDRIN_OSEK_INDIRECTNM_CANDRV_CAN_DRV_DEF_WRITER_H

#include <array>
#include <iosfwd>
#include <string>


namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

// The macro texts of can_drv_def.h, in line order.
enum drv_macro {
  macro_baudrate,
  macro_channel,
  macro_clock,
  macro_num_tq,
  macro_port_in,
  macro_port_out,
  macro_sleep_mode,
  macro_receive_interrupt,
  macro_nm_send,
  macro_com_send,
  macro_nm_receive,
  macro_polling_receive,
  macro_com_receive,
  macro_error_call,
  macro_wakeup_level,
  macro_receive_level,
  macro_send_level,
  macro_error_level,
  drv_macro_count
};
using drv_macro_texts = std::array<std::string, drv_macro_count>;

// Writes the macro lines and the end-of-file mark. The receive interrupt
// level is written as 0 unless receive interrupts are used.
void write_can_drv_def(const drv_macro_texts& macros, std::ostream& out);

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin

#endif
