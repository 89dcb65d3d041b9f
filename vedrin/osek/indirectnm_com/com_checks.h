// The checks of the communication module that read more than one object,
// run over the whole model before any of its text is made, so that a run
// they stop has produced nothing. They report in the order a reader of the
// configuration meets the faults, in two rounds over the CPU section in
// declaration order: first every CANCOM against the main cycle and every
// IPDU's layout; then every node's CAN-ID and every IPDU's initial frame;
// then, with -dbc, the names the CAN database cannot carry. The first
// fault ends the run.
//
// The objects of the other modules still check themselves as they make
// the records of their writers (oil_cpu::object::shared_id_number and
// shared_initial_block). The rounds ask them for those records at their
// place, the first round for the header records and the second for the
// source ones, so that of two faults of different modules the earlier
// declared one is reported, as when those records were made first.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_CHECKS_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_CHECKS_H

#include <cstdint>
#include <string>

#include "vedrin/osek/indirectnm_com/com_objects.h"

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

// `with_database`: -dbc is given.
void check_com_objects(const com_objects& objects, bool with_database);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
