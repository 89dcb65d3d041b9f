// The CAN driver module's registry entry.
#include "vedrin/osek/indirectnm_candrv/candrv_registration.h"

#include <iterator>
#include <ostream>

#include "vedrin/cmdline.h"
#include "vedrin/osek/indirectnm_candrv/osek_candrv_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

namespace {

const char usage_line[] =
    "  -indirectnm_candrv      Use InDirectNM compatible CANDRV (NON-OS) Module\n";

const message_pair messages[] = {
    {usage_line, "  -indirectnm_candrv     非OS InDirectNM対応 CANDRVモジュールを使用します\n"},
    {"The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `%1%' is illegal",
     "%1%の属性値`CHANNEL,NUMTQ,CLOCK,PORT'の組み合わせが不正です"},
    {"When Use IndirectNM, Specify `%1%' as attribute `%2%', please.",
     "InDirectNMを使用する場合、属性`%2%'には`%1%'を指定してください"},
    {"When attribute `%1%'(%2%) is `%3%', Specify `%4%' as attribute`%5%'(%6%).",
     "属性`%1%'(%2%)が `%3%'のとき、属性`%5%'(%6%)には `%4%'を指定してください"},
    {"The attribute of `%1%'(%2%) and `%3%'(%4%) must be the same.",
     "属性`%1%'(%2%)と属性`%3%'(%4%)は一致していなければなりません"},
    {"RCVCANID `%1%' is not unique on CANDRV object",
     "CANDRVオブジェクトにおいて、RCVCANID `%1%'が重複しています"},
};

const char* translate(const char* english, int language) {
  return lookup_in_table(std::begin(messages), std::end(messages), english, language);
}

void write_implementation(std::ostream& out, const cmdline::option_array& options) {
  if (options.has("-indirectnm_canmw") || options.has("-indirectnm_candrv")) {
    out << "\t#include <impl_indirectnm_candrv.oil>\n";
  }
}

std::shared_ptr<osek_sub_factory> make_factory(const std::shared_ptr<osek_sg_factory>& main) {
  return std::make_shared<osek_candrv_factory>(main);
}

}  // namespace

void register_module(module_registry* registry) {
  if (!registry) return;
  registry->makers["candrv"] = &make_factory;
  registry->hooks.push_back(&translate);
  registry->option_words += " -indirectnm_candrv ";
  registry->usage_lines.push_back(usage_line);
  registry->implementation_writers.push_back(&write_implementation);
  registry->object_keywords.push_back("CANDRV");
  registry->reference_keywords.push_back("CANDRV_TYPE");
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
