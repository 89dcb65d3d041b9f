// The CAN network management module's registry entry.
#include "vedrin/osek/indirectnm_nm/can_nm_registration.h"

#include <iterator>
#include <ostream>

#include "vedrin/cmdline.h"
#include "vedrin/osek/indirectnm_nm/nm_lint.h"
#include "vedrin/osek/indirectnm_nm/osek_can_nm_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

namespace {

const char usage_line[] =
    "  -indirectnm_cannm      Use InDirectNM compatible CANNM (NON-OS) Module\n";

const message_pair messages[] = {
    {usage_line, "  -indirectnm_cannm     非OS InDirectNM対応 CANNMモジュールを使用します\n"},
    {"attribute `%1%' of `%2%'(%3%) should be a multiple at the `%4%'",
     "`%3%'(%2%)の属性値`%1%'は`%4%'の倍数でなければなりません"},
};

const char* translate(const char* english, int language) {
  return lookup_in_table(std::begin(messages), std::end(messages), english, language);
}

void write_implementation(std::ostream& out, const cmdline::option_array& options) {
  if (options.has("-indirectnm_canmw") || options.has("-indirectnm_cannm")) {
    out << "\t#include <impl_indirectnm_cannm.oil>\n";
  }
}

}  // namespace

void register_module(module_registry* registry) {
  if (!registry) return;
  registry->makers["can_nm"] = &make_can_nm_factory;
  registry->hooks.push_back(&translate);
  registry->hooks.push_back(&translate_nm_lint);
  registry->option_words += "-indirectnm_cannm";
  registry->usage_lines.push_back(usage_line);
  registry->implementation_writers.push_back(&write_implementation);
  registry->object_keywords.push_back("CANNM");
  registry->defining_options["CANNM"] = "-indirectnm_cannm -indirectnm_canmw";
  registry->reference_keywords.push_back("CANNM_TYPE");
}

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
