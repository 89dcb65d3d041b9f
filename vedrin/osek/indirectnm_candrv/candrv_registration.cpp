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

// Connects the CAN driver module to the program through the registry passed to register_module.
// That function stores pointers to the functions above it, which run only when the registry's
// users call them: a maker for the module's factory, a message translator and a writer of an
// include line. The usage text is used twice, as a registered usage line and as a key of the
// message table, so both take it from one constant.
const char usage_line[] =
    "  -indirectnm_candrv      Use InDirectNM compatible CANDRV (NON-OS) Module\n";

// The first text of each pair is the key and must match the message in the checks and notes
// character for character, though the literals may be split differently. Placeholders are
// numbered, so a translation may reorder them: the IndirectNM rule puts %2% before %1% in
// Japanese.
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

const char* translate(const char* english, int language) {
  return lookup_in_table(std::begin(messages), std::end(messages), english, language);
}

void write_implementation(std::ostream& out, const cmdline::option_array& options) {
  // Either option brings in the driver's implementation file, so a run with only -indirectnm_canmw
  // gets it too.
  if (options.has("-indirectnm_canmw") || options.has("-indirectnm_candrv")) {
    out << "\t#include <impl_indirectnm_candrv.oil>\n";
  }
}

// The new factory receives the main one, and the caller gets shared ownership of the result.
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
  registry->defining_options["CANDRV"] = "-indirectnm_candrv -indirectnm_canmw";
  registry->reference_keywords.push_back("CANDRV_TYPE");
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
