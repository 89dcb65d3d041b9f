// What the lint checks of the CAN modules share. A lint check looks at a
// configuration that every check has accepted and warns where it will not
// work as meant (vedrin/lint.h writes the lines). It runs over the whole
// model before any file is written and only for the modules that write
// files, so it may read any object: whatever it cannot find it skips,
// since the error checks have their own say about that later.
//
// Values are shown as the user wrote them in hexadecimal where the domain
// does (identifiers, initial values): "0x1FF", not "511".
#ifndef VEDRIN_OSEK_MODULE_LINT_H
#define VEDRIN_OSEK_MODULE_LINT_H

#include <cstdint>
#include <string>
#include <vector>

#include "vedrin/lint.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace osek {

// A value of an attribute with the place it was written.
struct placed_number {
  std::uint32_t value = 0;
  source_position position;
};

// Every value under that path, in source order, each with its place.
std::vector<placed_number> placed_numbers(const oil_cpu::object& object, const std::string& name);

// "0x1FF": upper-case digits, as identifiers and masks are written in OIL.
std::string hex(std::uint64_t value);
// Up to `limit` values in hex, separated by ", ", then ", ..." when more
// follow: a note stays one readable line however long the list.
std::string hex_list(const std::vector<std::uint32_t>& values, std::size_t limit = 8);

// The first and the last object of a type keyword, or null.
const oil_cpu::object* first_object(const element_list& objects, const char* keyword);
const oil_cpu::object* last_object(const element_list& objects, const char* keyword);

// -Wmain-cycle: warns when the number under `attribute` of `object` is not a
// whole multiple of MAINCYCLE of `common` (the CANCOMMON object the module
// reads). A main cycle of 0 is left to the module's own checks.
void lint_main_cycle(const run_diagnostics& diagnostics, const lint_settings& lint,
                     const oil_cpu::object& object, const std::string& attribute,
                     const oil_cpu::object& common);

// The table of the texts the checks above share (registered by
// register_model_texts, vedrin/osek/model_texts.h).
const message_pair* module_lint_texts_begin();
const message_pair* module_lint_texts_end();

}  // namespace osek
}  // namespace vedrin

#endif
