// The -os= step. In this build no module defines the OS or RESOURCE object
// types, so a run with -os= ends at the OS check; the step is kept complete
// so that a module adding those types gets the OSEK rules.
#include "vedrin/osek/os_level.h"

#include "vedrin/message.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_parser.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

const char* const res_scheduler_text = "RESOURCE RES_SCHEDULER { RESOURCEPROPERTY = STANDARD; };\n";

namespace {
std::shared_ptr<oil_cpu::object> find_os_in(const element_list& objects) {
  for (const element_ptr& child : objects) {
    auto object = std::dynamic_pointer_cast<oil_cpu::object>(child);
    if (object && object->type_keyword() == "OS") return object;
  }
  return nullptr;
}
}  // namespace

void add_res_scheduler(const run_diagnostics& diagnostics, oil_cpu& cpu, element_list& objects) {
  if (!cpu.has_reference_to("RES_SCHEDULER")) return;
  auto os = find_os_in(objects);
  if (!os) return;
  auto value = as_parameter(find_parameter(*os, "USERESSCHEDULER").get());
  if (!value || value->value_text() != "TRUE") return;
  auto scheduler = make_object_from_text(cpu, res_scheduler_text);
  // Without a RESOURCE type able to hold the text the resource cannot be
  // made; going on would leave every reference to it unresolved.
  if (!scheduler)
    reporter(diagnostics).error(message("cannot add the object `%1%'") % "RES_SCHEDULER");
  objects.push_back(scheduler);
  cpu.root()->register_element(scheduler);
}

void check_os_objects(const run_diagnostics& diagnostics, const oil_cpu& /*cpu*/,
                      const element_list& objects) {
  if (!find_os_in(objects)) reporter(diagnostics).error(message("there is not OS object"));
}

std::shared_ptr<oil_cpu::object> make_object_from_text(oil_cpu& cpu, const std::string& text) {
  const source_text lines = {source_line{text, source_position()}};
  oil_parser parser(false, context_of(cpu));
  syntax::token_list tokens;
  parser.tokenize(lines, tokens);
  syntax::parse_tree result;
  if (!parser.parse_object(tokens.begin(), tokens.end(), result) || result.empty()) return nullptr;
  return cpu.create_object(result.front());
}

void run_os_level(const run_diagnostics& diagnostics, oil_cpu& cpu, element_list& objects) {
  add_res_scheduler(diagnostics, cpu, objects);
  check_os_objects(diagnostics, cpu, objects);
}

}  // namespace osek
}  // namespace vedrin
