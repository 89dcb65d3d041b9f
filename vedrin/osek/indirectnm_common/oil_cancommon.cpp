// The checks of the NM identifier window. A valid WINDOWMASK has bits 8
// to 10 set and bits 0 to 2 clear; SOURCEID lies wholly outside the mask
// and IDBASE, moved to the mask's lowest set bit, wholly inside it.
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"

#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

namespace {

const char invalid_value[] = "attribute `%1%' in %2% is invalid value `%3%'";
const char illegal_pair[] = "attribute `%1%' or `%2%' of `%3%' is illegal";

// The mask must cover the three top bits of an identifier and leave the
// three lowest free for the node's own part.
void check_mask(const std::string& object_name, std::uint32_t mask) {
  if ((mask & 0x700) != 0x700 || (mask & 0x7) != 0) {
    reporter().error(message(invalid_value) % "WINDOWMASK" % object_name % decimal(mask));
  }
}

}  // namespace

unsigned window_shift(std::uint32_t mask) {
  unsigned shift = 0;
  while (shift < 11 && (mask & (std::uint32_t(1) << shift)) == 0) ++shift;
  return shift;
}

bool oil_cancommon::ref::must_resolve() const {
  return any_option(
      {"-indirectnm_canmw", "-indirectnm_cancom", "-indirectnm_cannm", "-indirectnm_candrv"});
}

void oil_cancommon::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  const std::uint32_t main_cycle = optional_number(*this, "MAINCYCLE");
  const std::uint32_t source_id = optional_number(*this, "SOURCEID");
  const std::uint32_t id_base = optional_number(*this, "IDBASE");
  const std::uint32_t mask = optional_number(*this, "WINDOWMASK");
  check_mask(name(), mask);
  receive_interrupt_ = optional_value(*this, "COMUSERCVINT");

  // Communication alone has no NM window, so the node's place in it is moot.
  std::uint32_t node_base_id = 0;
  if (!any_option({"-indirectnm_cancom"})) {
    if ((mask & source_id) != 0) {
      reporter().error(message(illegal_pair) % "SOURCEID" % "WINDOWMASK" % name());
    }
    const std::uint32_t base = id_base << window_shift(mask);
    node_base_id = base + source_id;
    if ((mask & base) != base) {
      reporter().error(message(illegal_pair) % "IDBASE" % "WINDOWMASK" % name());
    }
  }
  main_cycle_ = main_cycle;
  window_mask_ = mask;
  node_base_id_ = node_base_id;
}

std::shared_ptr<kernel_cfg::initial_block> oil_cancommon::make_initial_block() {
  return named_initial_block<inib>(*this);
}

std::shared_ptr<kernel_id::id_number> oil_cancommon::make_id_number() {
  return named_id_number<idb>(*this);
}

void check_cancommon_objects(const element_list& objects) {
  number_objects<oil_cancommon>(objects, 0, 255);
}

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
