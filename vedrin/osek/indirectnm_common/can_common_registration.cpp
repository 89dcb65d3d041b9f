// The CAN common module's registry entry. It has no option of its own: it
// is enabled whenever any CAN module is.
#include "vedrin/osek/indirectnm_common/can_common_registration.h"

#include <iterator>
#include <ostream>

#include "vedrin/cmdline.h"
#include "vedrin/osek/indirectnm_common/osek_can_common_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

namespace {

const message_pair messages[] = {
    {"Two or more TRUE cannot be set to attribute `%1%' of CANNODE object.",
     "CANNODEオブジェクトの属性値`%1%'にTRUEを複数設定することはできません"},
    {"attribute `%1%' in %2% and `%3%' in %4% are `%5%'",
     "属性`%1%'(%2%) と`%3%'(%4%) が共に`%5%'です"},
    {"`%1%(%2%)' of `%3%' object doesn't exist in `%4%' of `%5%' object",
     "`%3%'オブジェクトの`%1%(%2%)'が`%5%'オブジェクトの`%4%'に存在しません"},
    {"OWNNODE ( Attribute `%1%' of `%2%' object is specified for `%3%' ) is undefined.",
     "OWNNODE ( `%2%'オブジェクトの属性`%1%'を`%3%'に指定 ) が未定義です"},
};

// Searches this module's table only; register_module adds it to the hooks of the registry.
const char* translate(const char* english, int language) {
  return lookup_in_table(std::begin(messages), std::end(messages), english, language);
}

// The first module option given decides which variant of the common
// definitions the IMPLEMENTATION section includes.
void write_implementation(std::ostream& out, const cmdline::option_array& options) {
  const char* cannode = "impl_indirectnm_cannode.oil";
  const char* first = nullptr;
  const char* second = nullptr;
  // The tests run in this fixed order, whatever the order on the command line. With both
  // -indirectnm_cannm and -indirectnm_canmw given, the canmw branch wins and
  // impl_indirectnm_cancommon.oil is the second include.
  if (options.has("-indirectnm_canmw")) {
    first = cannode;
    second = "impl_indirectnm_cancommon.oil";
  } else if (options.has("-indirectnm_cancom")) {
    first = cannode;
    second = "impl_indirectnm_cancom_cancommon.oil";
  } else if (options.has("-indirectnm_cannm")) {
    first = cannode;
    second = "impl_indirectnm_cannm_cancommon.oil";
  } else if (options.has("-indirectnm_candrv")) {
    // This variant leaves out the separate CANNODE definitions, so second stays null.
    first = "impl_indirectnm_candrv_cancommon.oil";
  }
  // Null entries are skipped: the loop writes two lines for the first three options, one for
  // -indirectnm_candrv and none when no option matches. The CANNODE file comes before the
  // CANCOMMON one.
  for (const char* file : {first, second}) {
    if (file) out << "\t#include <" << file << ">\n";
  }
}

std::shared_ptr<osek_sub_factory> make_factory(const std::shared_ptr<osek_sg_factory>& main) {
  return std::make_shared<osek_can_common_factory>(main);
}

}  // namespace

// Meant to run once per registry: a second call would merely replace the maker under its key, but
// would append the hook, the writer and the keywords again.
void register_module(module_registry* registry) {
  if (!registry) return;
  registry->makers["can_common"] = &make_factory;
  registry->hooks.push_back(&translate);
  registry->implementation_writers.push_back(&write_implementation);
  // These literals repeat the keyword constants of the object classes, such as
  // oil_cancommon::keyword and its reference_keyword, so a renamed keyword must be changed here as
  // well.
  registry->object_keywords.push_back("CANCOMMON");
  registry->object_keywords.push_back("CANNODE");
  registry->reference_keywords.push_back("CANCOMMON_TYPE");
  registry->reference_keywords.push_back("CANNODE_TYPE");
}

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
