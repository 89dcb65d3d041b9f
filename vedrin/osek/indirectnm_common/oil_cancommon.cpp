// The checks of the NM identifier window. A valid WINDOWMASK has bits 8
// to 10 set and bits 0 to 2 clear; SOURCEID lies wholly outside the mask
// and IDBASE, moved to the mask's lowest set bit, wholly inside it.
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_common/can_common_module.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/module_options.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

namespace {

const char invalid_value[] = "attribute `%1%' in %2% is invalid value `%3%'";
const char illegal_pair[] = "attribute `%1%' or `%2%' of `%3%' is illegal";

// The mask must cover the three top bits of an identifier and leave the
// three lowest free for the node's own part.
void check_mask(const run_diagnostics& diagnostics, const oil_cpu::object& common,
                std::uint32_t mask) {
  if ((mask & 0x700) != 0x700 || (mask & 0x7) != 0) {
    error_at(diagnostics, {}, message(invalid_value) % "WINDOWMASK" % common.name() % decimal(mask),
             [&] {
               note_declared(diagnostics, common);
               note_at(diagnostics, attribute_position(common, "WINDOWMASK"),
                       message("WINDOWMASK %1% must set bits 8 to 10 (0x700) and clear bits 0 to 2 "
                               "(0x007), as 0x7F0 does") %
                           hex_id(mask));
             });
  }
}

}  // namespace

unsigned window_shift(std::uint32_t mask) {
  unsigned shift = 0;
  while (shift < 11 && (mask & (std::uint32_t(1) << shift)) == 0) ++shift;
  return shift;
}

void oil_cancommon::parse(const syntax::tree_array& clause) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  oil_cpu::object::parse(clause);
  const std::uint32_t main_cycle = optional_number(*this, "MAINCYCLE");
  const std::uint32_t source_id = optional_number(*this, "SOURCEID");
  const std::uint32_t id_base = optional_number(*this, "IDBASE");
  const std::uint32_t mask = optional_number(*this, "WINDOWMASK");
  check_mask(diagnostics, *this, mask);

  // Communication alone has no NM window, so the node's place in it is moot.
  std::uint32_t node_base_id = 0;
  if (!context_of(*this).options.has(communication_option)) {
    if ((mask & source_id) != 0) {
      error_at(diagnostics, {}, message(illegal_pair) % "SOURCEID" % "WINDOWMASK" % name(), [&] {
        note_declared(diagnostics, *this);
        note_at(diagnostics, attribute_position(*this, "SOURCEID"),
                message("SOURCEID %1% shares the bits %2% with WINDOWMASK %3%: SOURCEID must "
                        "lie outside the mask") %
                    hex_id(source_id) % hex_id(mask & source_id) % hex_id(mask));
      });
    }
    const std::uint32_t base = id_base << window_shift(mask);
    node_base_id = base + source_id;
    if ((mask & base) != base) {
      error_at(diagnostics, {}, message(illegal_pair) % "IDBASE" % "WINDOWMASK" % name(), [&] {
        note_declared(diagnostics, *this);
        note_at(diagnostics, attribute_position(*this, "IDBASE"),
                message("IDBASE %1% moved to the lowest set bit of WINDOWMASK %2% is %3%, which "
                        "the mask does not cover") %
                    hex_id(id_base) % hex_id(mask) % hex_id(base));
      });
    }
  }
  main_cycle_ = main_cycle;
  window_mask_ = mask;
  node_base_id_ = node_base_id;
}

void check_cancommon_objects(const element_list& objects, const model_context& context) {
  // Every module takes its main cycle and NM window from the one object.
  number_objects<oil_cancommon>(context.diagnostics, objects, 0, 1);
}

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
