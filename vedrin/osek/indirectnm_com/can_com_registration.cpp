// The CAN communication module's registry entry. One entry serves the two
// sub-factories: "can_com" (definitions and tables) and "can_api" (the API
// files).
#include "vedrin/osek/indirectnm_com/can_com_registration.h"

#include <iterator>
#include <ostream>

#include "vedrin/cmdline.h"
#include "vedrin/osek/indirectnm_com/osek_can_com_api_factory.h"
#include "vedrin/osek/indirectnm_com/osek_can_com_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

// Both usage lines are one registered entry, and translated as a whole.
const char usage_lines[] =
    "  -indirectnm_canmw       Use InDirectNM compatible CAN MW (NON-OS) Module\n"
    "  -indirectnm_cancom      Use InDirectNM compatible CANCOM (NON-OS) Module\n";

const message_pair messages[] = {
    {usage_lines,
     "  -indirectnm_canmw         非OS InDirectNM対応 CAN MWモジュールを使用します\n"
     "  -indirectnm_cancom        非OS InDirectNM対応 CANCOMモジュールを使用します\n"},
};

const char* translate(const char* english, int language) {
  // The bounds come from the array itself, so a new row needs no count to be updated.
  return lookup_in_table(std::begin(messages), std::end(messages), english, language);
}

void write_implementation(std::ostream& out, const cmdline::option_array& options) {
  // The condition is the one check_view_options uses; with neither option nothing is written, so
  // the output gains no line for a module that was not chosen.
  if (options.has("-indirectnm_canmw") || options.has("-indirectnm_cancom")) {
    out << "\t#include <impl_indirectnm_cancom.oil>\n";
  }
}

std::shared_ptr<osek_sub_factory> make_com_factory(const std::shared_ptr<osek_sg_factory>& main) {
  return std::make_shared<osek_can_com_factory>(main);
}

std::shared_ptr<osek_sub_factory> make_api_factory(const std::shared_ptr<osek_sg_factory>& main) {
  return std::make_shared<osek_can_com_api_factory>(main);
}

}  // namespace

void register_module(module_registry* registry) {
  if (!registry) return;
  registry->makers["can_com"] = &make_com_factory;
  registry->makers["can_api"] = &make_api_factory;
  registry->hooks.push_back(&translate);
  registry->option_words += "-indirectnm_canmw -indirectnm_cancom ";
  registry->usage_lines.push_back(usage_lines);
  registry->implementation_writers.push_back(&write_implementation);
  for (const char* keyword : {"CANCOM", "IPDU", "MESSAGE", "NETWORKMESSAGE"}) {
    registry->object_keywords.push_back(keyword);
  }
  for (const char* keyword : {"CANCOM_TYPE", "IPDU_TYPE", "MESSAGE_TYPE", "NETWORKMESSAGE_TYPE"}) {
    registry->reference_keywords.push_back(keyword);
  }
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
