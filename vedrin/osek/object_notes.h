// Notes for the checks that look at whole objects. Those checks print
// their line without a position (the fault lies between objects, or in a
// value read long after parsing), so the notes say where: the object's
// declaration, the line that sets the attribute in question, and values
// as a user writes them (CAN identifiers in hexadecimal beside the decimal
// the line prints).
//
// Every helper reads the model as it stands and copes with what may be
// missing there (no root, no such attribute, a default with no line of its
// own): a note is written from what exists or not at all, never a crash or
// a second error.
#ifndef VEDRIN_OSEK_OBJECT_NOTES_H
#define VEDRIN_OSEK_OBJECT_NOTES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace osek {

// "`NAME' is declared here" at the object's declaration.
void note_declared(const run_diagnostics& diagnostics, const oil_element& object);
void note_declared(const run_diagnostics& diagnostics, const source_position& declaration,
                   const std::string& name);

// Where the object sets `path` (a dotted path below it, "OWNNODE.FALSE.
// MAINUSECANID"): the line of the index-th value written for it, or the
// object's declaration when the value is a default or absent.
source_position attribute_position(const oil_cpu::object& object, const std::string& path,
                                   std::size_t index = 0);

// "NAME of `OBJECT' is VALUE" at the line that sets it; "NAME of `OBJECT'
// is not set" at the declaration when there is no value.
void note_attribute_value(const run_diagnostics& diagnostics, const oil_cpu::object& object,
                          const std::string& path);

// "identifier 289 is 0x121", at `position`.
void note_identifier(const run_diagnostics& diagnostics, const source_position& position,
                     std::uint32_t id);

// A CAN identifier as a configuration writes it: "0x121" (three digits at
// least, upper case).
std::string hex_id(std::uint32_t id);
// Up to `limit` identifiers as "0x220, 0x230", then ", ..." for the rest.
std::string hex_id_list(const std::vector<std::uint32_t>& ids, std::size_t limit = 8);

// The first `limit` numbers from 0 to `last` that `used` does not hold, as
// "2, 3, 4", then ", ..." when more are free; "" when none is.
std::string free_numbers(const std::vector<std::uint32_t>& used, std::uint32_t last,
                         std::size_t limit = 8);

// A name of the input as a note may quote it (one line, bounded length).
std::string note_name(const std::string& name);

// The object of the CPU section with that type keyword and name, or null.
const oil_cpu::object* find_object(const element_list& objects, const std::string& type_keyword,
                                   const std::string& name);

// After "no X object": how to mend it.
void note_missing_object(const run_diagnostics& diagnostics, const char* type_keyword);

// After "too many X objects": the object that is one too many.
void note_one_too_many(const run_diagnostics& diagnostics, const oil_cpu::object& object,
                       int limit);

// After "too many X objects" for a type a configuration holds once: the
// first object of that type, where the settings belong.
void note_first_of_one(const run_diagnostics& diagnostics, const oil_cpu::object& first);

// The table of the texts above, for the message catalog.
const message_pair* object_note_texts_begin();
const message_pair* object_note_texts_end();

}  // namespace osek
}  // namespace vedrin

#endif
