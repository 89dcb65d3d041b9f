// The CAN common module's row. It has no option of its own: any CAN module
// selects it.
#include "vedrin/osek/indirectnm_common/can_common_module.h"

#include <iterator>
#include <ostream>

#include "vedrin/cmdline.h"
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

namespace {

const message_pair messages[] = {
    {"Two or more TRUE cannot be set to attribute `%1%' of CANNODE object.",
     "CANNODEオブジェクトの属性値`%1%'にTRUEを複数設定することはできません"},
    {"attribute `%1%' in %2% and `%3%' in %4% are `%5%'",
     "属性`%1%'(%2%) と`%3%'(%4%) が共に`%5%'です"},
    {"OWNNODE ( Attribute `%1%' of `%2%' object is specified for `%3%' ) is undefined.",
     "OWNNODE ( `%2%'オブジェクトの属性`%1%'を`%3%'に指定 ) が未定義です"},
    // Notes (oil_cancommon.cpp, oil_cannode.cpp, main_cycle_notes.cpp).
    {"WINDOWMASK %1% must set bits 8 to 10 (0x700) and clear bits 0 to 2 (0x007), as 0x7F0 "
     "does",
     "WINDOWMASK %1%はビット8から10 (0x700) をすべて1に、ビット0から2 (0x007) をすべて0に"
     "しなければなりません (0x7F0のように)"},
    {"SOURCEID %1% shares the bits %2% with WINDOWMASK %3%: SOURCEID must lie outside the mask",
     "SOURCEID %1%はWINDOWMASK %3%とビット%2%が重なっています。SOURCEIDはマスクの外に"
     "なければなりません"},
    {"IDBASE %1% moved to the lowest set bit of WINDOWMASK %2% is %3%, which the mask does not "
     "cover",
     "IDBASE %1%をWINDOWMASK %2%の最下位の1のビットまでずらすと%3%になり、マスクに"
     "収まりません"},
    {"`%1%' sets OWNNODE = TRUE here", "`%1%'はここでOWNNODE = TRUEを設定しています"},
    {"mark the node the generated code runs on with OWNNODE = TRUE { OWNCANID = <its CAN-ID>; "
     "}; every other node has OWNNODE = FALSE",
     "生成コードが動作するノードにOWNNODE = TRUE { OWNCANID = <そのCAN-ID>; }を設定し、"
     "他のノードはすべてOWNNODE = FALSEにしてください"},
    {"only the node the generated code runs on has OWNNODE = TRUE: set OWNNODE = FALSE { "
     "MAINUSECANID = <the CAN-ID it sends>; } in `%1%'",
     "OWNNODE = TRUEは生成コードが動作するノードだけに設定します。`%1%'にはOWNNODE = FALSE { "
     "MAINUSECANID = <そのノードが送信するCAN-ID>; }を設定してください"},
    {"the NODEIDs free are %1%; give `%2%' one of them",
     "空いているNODEIDは%1%です。`%2%'にそのいずれかを指定してください"},
    {"%1% of `%2%' is %3% and MAINCYCLE of `%4%' is %5%: %1% must be a multiple of it and at "
     "least %6%",
     "`%2%'の%1%は%3%、`%4%'のMAINCYCLEは%5%です。%1%はその倍数で、かつ%6%以上でなければ"
     "なりません"},
    {"%1% of `%2%' is %3% and MAINCYCLE of `%4%' is %5%: the nearest multiples are %6% and %7%",
     "`%2%'の%1%は%3%、`%4%'のMAINCYCLEは%5%です。近い倍数は%6%と%7%です"},
    {"every time of NM and COM is counted in main cycles, so MAINCYCLE must be above 0",
     "NMとCOMの時間はすべてメイン周期を単位に数えるため、MAINCYCLEは0より大きくなければ"
     "なりません"},
};

constexpr message_table own_texts = table_of(messages);

// The first module option given decides which variant of the common
// definitions the IMPLEMENTATION section includes.
void write_implementation(std::ostream& out, const cmdline::option_array& options) {
  const char* cannode = "impl_indirectnm_cannode.oil";
  const char* first = nullptr;
  const char* second = nullptr;
  if (options.has(whole_middleware_option)) {
    first = cannode;
    second = "impl_indirectnm_cancommon.oil";
  } else if (options.has(communication_option)) {
    first = cannode;
    second = "impl_indirectnm_cancom_cancommon.oil";
  } else if (options.has(network_management_option)) {
    first = cannode;
    second = "impl_indirectnm_cannm_cancommon.oil";
  } else if (options.has(driver_option)) {
    first = "impl_indirectnm_candrv_cancommon.oil";
  }
  for (const char* file : {first, second}) {
    if (file) out << "\t#include <" << file << ">\n";
  }
}

// Any CAN module selects it, as any makes a reference to CANCOMMON required.
constexpr const auto& selecting = oil_cancommon::required_with;
// CANCOMMON comes with every module option; CANNODE not with the driver alone.
constexpr const char* defining_cannode[] = {communication_option, network_management_option,
                                            whole_middleware_option};
constexpr object_type types[] = {
    object_type_of<oil_cancommon>({}),
    object_type_of<oil_cannode>(defining_cannode)};
constexpr model_check checks[] = {&check_cancommon_objects, &check_cannode_objects};
constexpr const message_table* texts[] = {&own_texts};

}  // namespace

constexpr module_descriptor module = {
    "can_common", selecting, {}, {}, types, checks, {}, nullptr, &write_implementation, texts, {},
    nullptr,      &check_cannode_object,
};

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
