// The CAN driver module's row and its generation: the objects are checked
// against the model (the driver's agreement with CANCOMMON and CANNM among
// them), then both files are made from the one CANDRV object.
#include "vedrin/osek/indirectnm_candrv/candrv_module.h"

#include <iterator>

#include "vedrin/message.h"
#include "vedrin/osek/generated_file.h"
#include "vedrin/osek/indirectnm_candrv/can_drv_def_writer.h"
#include "vedrin/osek/indirectnm_candrv/can_drv_table_writer.h"
#include "vedrin/osek/indirectnm_candrv/oil_candrv.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/output_path.h"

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
    // Notes (candrv_notes.cpp).
    {"CHANNEL %1% is no channel of the controller, which has channels 0 and 1",
     "CHANNEL %1%はコントローラのチャネルではありません (チャネルは0と1です)"},
    {"CHANNEL %1% takes PORTIN %2% or %3%, not %4%",
     "CHANNEL %1%のPORTINは%2%か%3%です (%4%ではありません)"},
    {"CHANNEL %1% takes PORTOUT %2% or %3%, not %4%",
     "CHANNEL %1%のPORTOUTは%2%か%3%です (%4%ではありません)"},
    {"CLOCK %1% needs NUMTQ 20, not %2%", "CLOCK %1%にはNUMTQ 20が必要です (%2%ではありません)"},
    {"CLOCK 32 needs a NUMTQ other than 20", "CLOCK 32には20以外のNUMTQが必要です"},
    {"CLOCK %1% is not supported: use 20, 30 or 32",
     "CLOCK %1%には対応していません。20、30、32のいずれかを指定してください"},
    {"with indirect network management the NM module sends and receives its own frames: the "
     "driver needs USENMSND = FALSE, USENMRCV = FALSE and USECOMSND = TRUE",
     "InDirectNMではNMモジュールが自身のフレームを送受信するため、ドライバには"
     "USENMSND = FALSE、USENMRCV = FALSE、USECOMSND = TRUEが必要です"},
    {"RCVCANID 0 is no identifier: list each identifier the driver receives, 0x001 to 0x7FF",
     "RCVCANID 0は識別子ではありません。ドライバが受信する識別子を0x001から0x7FFの範囲で"
     "一つずつ指定してください"},
    {"the driver needs at least one RCVCANID, the identifier of a frame it receives (0x001 to "
     "0x7FF)",
     "ドライバには受信するフレームの識別子RCVCANID (0x001から0x7FF) が少なくとも一つ必要です"},
    {"the driver receives standard 11-bit identifiers only, 0x001 to 0x7FF",
     "ドライバが受信できるのは11ビットの標準識別子 (0x001から0x7FF) だけです"},
    {"RCVCANID %1% is listed here", "RCVCANID %1%はここで指定されています"},
    {"no %1% object gives %2%", "%2%を与える%1%オブジェクトがありません"},
    {"the driver polls exactly when COM does not receive by interrupt: USEPOLRCV must be the "
     "opposite of COMUSERCVINT",
     "ドライバはCOMが割込みで受信しないときに限りポーリングします。USEPOLRCVは"
     "COMUSERCVINTの逆でなければなりません"},
};

constexpr message_table own_texts = table_of(messages);

// The target's driver headers, before the tables.
const char table_includes[] =
    "#include \"can_cmn.h\"\n"
    "#include \"can_drv_csw.h\"\n"
    "#include \"can_drv_def.h\"\n"
    "#include \"can_drv_ext.h\"\n\n";

}  // namespace

module_output generate(const oil_data& model, const model_context& context) {
  // The selecting option never carries a value, so the default names apply.
  const std::string header = module_file_path(context.options, driver_option, "can_drv_def.h");
  check_objects_for_headers(model);
  const oil_candrv& driver = the_object<oil_candrv>(model);
  const drv_macro_texts macros = driver.macros();
  const std::string source = module_file_path(context.options, driver_option, "can_drv_table.c");
  check_objects_for_tables(model);
  const drv_table_values values = driver.table_values();

  body_stream definitions;
  write_can_drv_def(macros, definitions);
  body_stream tables;
  tables << table_includes;
  write_can_drv_table(values, tables);

  module_output output;
  output.files.push_back(c_header(context.run, header, definitions.str()));
  output.files.push_back(c_source(context.run, source, tables.str()));
  return output;
}

namespace {
// The module is selected exactly when a reference to its objects is required.
constexpr const auto& selecting = oil_candrv::required_with;
constexpr const char* words[] = {driver_option};
constexpr const char* usage[] = {usage_line};
constexpr object_type types[] = {object_type_of<oil_candrv>(selecting)};
constexpr model_check checks[] = {&check_candrv_objects};
constexpr const message_table* texts[] = {&own_texts};
}  // namespace

constexpr module_descriptor module = {
    "candrv", selecting, words, usage, types, checks, {}, "impl_indirectnm_candrv.oil", nullptr,
    texts,    {},        &generate, &check_candrv_object,
};

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
