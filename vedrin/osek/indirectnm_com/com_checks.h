// The checks of the communication module that read more than one object.
// They run in the two rounds in which every object of the model is checked
// (check_objects_for_headers and check_objects_for_tables, model_context.h) before any module makes text, so a
// run they stop has produced nothing, and of two faults of different
// modules the earlier declared one is reported: in the first round every
// CANCOM against the main cycle and every IPDU's layout, in the second the
// CAN-ID of every node and every IPDU's initial frame. Then, with -dbc, the
// names the CAN database cannot carry. The first fault ends the run.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_CHECKS_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_CHECKS_H

#include <cstdint>
#include <string>

#include "vedrin/osek/indirectnm_com/com_objects.h"
#include "vedrin/osek/module_descriptor.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// What COM reads of the last CANCOMMON: the main cycle it counts in and
// COMUSERCVINT as written (both empty or 0 without one).
struct main_cycle_facts {
  std::uint32_t main_cycle = 0;
  std::string receive_interrupt;
};
// Reads MAINCYCLE and COMUSERCVINT of objects.cancommon; a definition
// file without them ends the run ("attribute ... is undefined").
main_cycle_facts read_main_cycle_facts(const com_objects& objects);

// The module's check of one object in one round (its row's check_object).
void check_com_object(const oil_cpu::object& object, check_round round,
                      const model_context& context);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
