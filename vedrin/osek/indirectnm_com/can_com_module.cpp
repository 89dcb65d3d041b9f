// The CAN communication module's row: its option words, object types,
// checks, message texts and generation.
#include "vedrin/osek/indirectnm_com/can_com_module.h"

#include <iterator>
#include <ostream>

#include "vedrin/cmdline.h"
#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_com/com_checks.h"
#include "vedrin/osek/indirectnm_com/com_files.h"
#include "vedrin/osek/indirectnm_com/com_lint.h"
#include "vedrin/osek/indirectnm_com/name_collisions.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/reporter.h"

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
    {"option `%1%' needs the communication module: add `-indirectnm_cancom' or "
     "`-indirectnm_canmw'",
     "オプション`%1%'には通信モジュールが必要です: `-indirectnm_cancom'か"
     "`-indirectnm_canmw'を指定してください"},
    {"name `%1%' of %2% object cannot be written to a DBC file: DBC names are C identifiers of "
     "at most 32 characters",
     "%2%オブジェクトの名前`%1%'はDBCファイルに書けません: DBCの名前は32文字以内のC識別子です"},
    {"MESSAGE `%1%' of IPDU `%2%' has the name of the DBC signal that carries the data ID",
     "IPDU`%2%'のMESSAGE`%1%'は、データIDを運ぶDBC信号と同じ名前です"},
    {"`%1%(%2%)' of `%3%' object doesn't exist in `%4%' of `%5%' object",
     "`%3%'オブジェクトの`%1%(%2%)'が`%5%'オブジェクトの`%4%'に存在しません"},
    // Notes (oil_ipdu.cpp, com_checks.cpp).
    {"no IPDU is received", "受信するIPDUがありません"},
    {"no IPDU is sent", "送信するIPDUがありません"},
    {"the received IPDUs carry CANID %1%", "受信IPDUのCANIDは%1%です"},
    {"the sent IPDUs carry CANID %1%", "送信IPDUのCANIDは%1%です"},
    {"no %1% names `%2%' as its %3%", "`%2%'を%3%として指定している%1%がありません"},
    {"`%1%' is declared here: its MESSAGE `%2%' covers bits %3% to %4% of `%5%'",
     "`%1%'はここで宣言されています。そのMESSAGE `%2%'は`%5%'のビット%3%から%4%を占めます"},
    {"`%1%' is declared here: its MESSAGE `%2%' covers bit %3% of `%4%'",
     "`%1%'はここで宣言されています。そのMESSAGE `%2%'は`%4%'のビット%3%を占めます"},
    {"the data ID of `%1%' fills bits 0 to 7", "`%1%'のデータIDがビット0から7を占めます"},
    {"`%1%' is declared here: its BITPOSITION %2% is already taken; the first free bit is %3%",
     "`%1%'はここで宣言されています。そのBITPOSITION %2%はすでに使われています。"
     "最初の空きビットは%3%です"},
    {"the messages of `%1%' need %2% bits: `SIZEINBITS = %2%;' or more (SIZEINBITS counts bits, "
     "not bytes)",
     "`%1%'のメッセージには%2%ビットが必要です: `SIZEINBITS = %2%;'以上を指定してください"
     "(SIZEINBITSはバイト数ではなくビット数です)"},
    {"the messages of `%1%' end at bit %2%, beyond the %3% bits of a frame",
     "`%1%'のメッセージはビット%2%で終わり、フレームの%3%ビットを超えています"},
    {"reception by interrupt needs RCVQUEUENUM of 2 or more",
     "割込み受信にはRCVQUEUENUMが2以上必要です"},
    {"`%1%' is sent with CANID %2%", "`%1%'はCANID %2%で送信されます"},
    {"`%1%' is received with CANID %2%", "`%1%'はCANID %2%で受信されます"},
    {"`%1%' is sent with CANID %2% and DATAID %3%", "`%1%'はCANID %2%、DATAID %3%で送信されます"},
    {"`%1%' is received with CANID %2% and DATAID %3%", "`%1%'はCANID %2%、DATAID %3%で受信されます"},
    {"give `%1%' another CANID, or let the IPDUs share CANID %2% with MESSAGEFORMAT = DATA { "
     "DATAID = <n>; } and a DATAID of their own",
     "`%1%'に別のCANIDを指定するか、MESSAGEFORMAT = DATA { DATAID = <n>; }とそれぞれ別の"
     "DATAIDでCANID %2%を共有してください"},
    {"the DATAIDs free on CANID %1% are %2%; give `%3%' one of them",
     "CANID %1%で空いているDATAIDは%2%です。`%3%'にそのいずれかを指定してください"},
    {"write MESSAGEPROPERTY = %1%; in `%2%', the direction of its IPDU `%3%', or give it a "
     "NETWORKMESSAGE in an IPDU of that direction",
     "`%2%'にはIPDU `%3%'の方向に合わせてMESSAGEPROPERTY = %1%;を書くか、その方向のIPDUに"
     "あるNETWORKMESSAGEを指定してください"},
};

constexpr message_table own_texts = table_of(messages);

// -dbc and -layout show the frames of the communication module, so they
// need it; they have no usage line, the usage text stays as it is.
void refuse_without_com(const run_diagnostics& diagnostics, const cmdline::option_array& options,
                        const char* option) {
  if (options.has(option)) {
    reporter(diagnostics)
        .error(message("option `%1%' needs the communication module: add "
                       "`-indirectnm_cancom' or `-indirectnm_canmw'") %
               option);
  }
}

void check_view_options(const run_diagnostics& diagnostics, const cmdline::option_array& options) {
  if (selects(options, module)) return;
  refuse_without_com(diagnostics, options, database_option);
  refuse_without_com(diagnostics, options, layout_option);
}

// The module is selected exactly when a reference to its objects is required.
constexpr const auto& selecting = oil_cancom::required_with;
constexpr const char* words[] = {whole_middleware_option, communication_option, database_option,
                                 layout_option};
constexpr const char* usage[] = {usage_lines};
constexpr object_type types[] = {
    object_type_of<oil_cancom>(selecting), object_type_of<oil_ipdu>(selecting),
    object_type_of<oil_message>(selecting), object_type_of<oil_networkmessage>(selecting)};
constexpr model_check checks[] = {&number_message_objects, &check_ipdus,
                                   &number_networkmessage_objects, &check_generated_names,
                                   &number_cancom_objects};
constexpr model_check lint_checks[] = {&lint_initial_values, &lint_shared_network_messages,
                                       &lint_ipdu_times, &lint_received_can_ids, &lint_bus_load};
constexpr const message_table* texts[] = {&own_texts, &com_lint_texts, &name_collision_texts};
constexpr option_check option_checks[] = {&check_view_options};
// The node CAN-IDs against the IPDUs.
constexpr const char* also_checked[] = {indirectnm_common::oil_cannode::keyword};

}  // namespace

constexpr module_descriptor module = {
    "can_com",      selecting, words,         usage,               types,
    checks,         lint_checks, "impl_indirectnm_cancom.oil", nullptr, texts,
    option_checks,  &generate_com_files,      &check_com_object, also_checked,
};

bool communication_selected(const model_context& context) { return context.selected(module); }

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
