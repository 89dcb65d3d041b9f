// The lint checks of the communication module (see vedrin/osek/module_lint.h):
// signals whose initial value or place the frame cannot hold, IPDU times
// the COM cycle cannot keep, and received identifiers on which the CAN
// driver and COM disagree.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_LINT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_LINT_H

#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// -Winitial-value: an INITIALVALUE wider than its MESSAGESIZE; the frame
// keeps only the low bits.
void lint_initial_values(const element_list& objects, const model_context& context);
// -Wshared-networkmessage: a MESSAGE naming a NETWORKMESSAGE that an
// earlier MESSAGE names already; the frame carries only the first.
void lint_shared_network_messages(const element_list& objects, const model_context& context);
// -Wmain-cycle: the table times of an IPDU (TIMEPERIOD and TIMEOFFSET of
// a sent one, TIMEOUT of a received one).
void lint_ipdu_times(const element_list& objects, const model_context& context);
// -Wunreceived-canid and -Wunused-rcvcanid, when the CAN driver runs too:
// a received IPDU whose CANID the driver does not receive, and a RCVCANID
// that no received IPDU carries.
void lint_received_can_ids(const element_list& objects, const model_context& context);

// -Wbus-load, when the CAN driver runs too: the periodic frames this node
// sends need more than the BAUDRATE of the driver, counted as -layout
// counts them.
void lint_bus_load(const element_list& objects, const model_context& context);

// The table of their texts (the module's row lists it).
extern const message_table com_lint_texts;

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
