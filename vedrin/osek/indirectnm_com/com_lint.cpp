/*
 * Looks through a model's messages, IPDUs and CANDRV for values that disagree with each other, and
 * raises a warning with explanatory notes for each disagreement. Every public function takes the
 * element list and the context, picks out the objects it needs by type, and either warns itself or
 * hands them to a helper in the unnamed namespace. The two functions that compare against the
 * driver first ask running_driver for it and return silently when it yields null. Nothing is kept
 * between calls, so the functions can run in any order. The message texts sit at the top, paired
 * with their Japanese wording, and are published through com_lint_texts at the end.
 */
#include "vedrin/osek/indirectnm_com/com_lint.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/lint.h"
#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_candrv/oil_candrv.h"
#include "vedrin/osek/indirectnm_com/bus_load.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/module_lint.h"
#include "vedrin/osek/module_options.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

// This text and the next are filled by one shared argument list in lint_initial_value: the value,
// the message name, the size, the bits that remain. Both must therefore keep the same placeholder
// numbers.
const char initial_value_sent[] =
    "INITIALVALUE %1% of `%2%' does not fit in MESSAGESIZE %3%: %4% is sent";
const char initial_value_received[] =
    "INITIALVALUE %1% of `%2%' does not fit in MESSAGESIZE %3%: %4% is read until the first "
    "frame arrives";
const char value_range[] =
    "MESSAGESIZE %1% holds 0 to %2%: give MESSAGESIZE = %3% or an INITIALVALUE up to %2%";
const char message_in_no_frame[] =
    "MESSAGE `%1%' is in no frame: NETWORKMESSAGE `%2%' carries `%3%' already";
const char names_it_first[] = "`%1%' names `%2%' first, here";
const char give_own_place[] = "give `%1%' a NETWORKMESSAGE of its own, or remove it";
const char not_received_by_driver[] =
    "received IPDU `%1%' has CANID %2%, which CANDRV `%3%' does not receive";
const char driver_receives[] = "`%1%' receives %2%";
const char add_rcvcanid[] = "add `RCVCANID = %1%;' to `%2%'";
const char rcvcanid_unused[] = "RCVCANID %1% of `%2%' is the CANID of no received IPDU";
const char sent_not_received[] = "`%1%' has CANID %2% but is sent, not received";
const char no_row_for_frame[] =
    "COM has no row for these frames: remove the RCVCANID, or declare a received IPDU with "
    "CANID = %1%";

// %2% arrives with its percent sign already attached, since a bare one here would be read as the
// start of a placeholder.
const char bus_overloaded[] =
    "the periodic frames this node sends need %1% bit/s at worst, %2% of the %3% kbit/s of "
    "CANDRV `%4%'";
const char frame_load_note[] = "`%1%' sends %2% bits every %3% ms: %4% bit/s";
const char lighten_the_bus[] =
    "lengthen the TIMEPERIOD of the heaviest frames, or raise the BAUDRATE of `%1%'";

// Each constant above has its row here, and a new text needs one as well. The placeholders are
// numbered, so a translation may use them in another order, as the row of names_it_first does, but
// a number must stand for the same argument in both languages.
const message_pair texts[] = {
    {initial_value_sent, "`%2%'のINITIALVALUE %1%はMESSAGESIZE %3%に収まりません: %4%が送信されます"},
    {initial_value_received,
     "`%2%'のINITIALVALUE %1%はMESSAGESIZE %3%に収まりません: "
     "最初のフレームを受信するまでは%4%が読まれます"},
    {value_range,
     "MESSAGESIZE %1%で保持できるのは0から%2%までです: "
     "MESSAGESIZE = %3%とするか、INITIALVALUEを%2%以下にしてください"},
    {message_in_no_frame,
     "MESSAGE `%1%'はどのフレームにも載りません: NETWORKMESSAGE `%2%'には既に`%3%'が載っています"},
    {names_it_first, "`%2%'を先に指定しているのはここの`%1%'です"},
    {give_own_place, "`%1%'には専用のNETWORKMESSAGEを指定するか、`%1%'を削除してください"},
    {not_received_by_driver, "受信IPDU `%1%'のCANID %2%はCANDRV `%3%'で受信されません"},
    {driver_receives, "`%1%'が受信するのは%2%です"},
    {add_rcvcanid, "`%2%'に`RCVCANID = %1%;'を追加してください"},
    {rcvcanid_unused, "`%2%'のRCVCANID %1%をCANIDとする受信IPDUがありません"},
    {sent_not_received, "`%1%'のCANIDは%2%ですが、受信ではなく送信のIPDUです"},
    {no_row_for_frame,
     "COMにはこのフレームの行がありません: RCVCANIDを削除するか、"
     "CANID = %1%の受信IPDUを宣言してください"},
    {bus_overloaded,
     "このノードが送信する周期フレームには最悪で%1% bit/sが必要です: CANDRV `%4%'の%3% kbit/sの%2%です"},
    {frame_load_note, "`%1%'は%3% msごとに%2%ビットを送信します: %4% bit/s"},
    {lighten_the_bus, "負荷の大きいフレームのTIMEPERIODを長くするか、`%1%'のBAUDRATEを上げてください"},
};

// The width is tested first because shifting a 64-bit value by 64 or more is undefined. With 8
// bits, 0xFF >> 8 is 0 and fits, while 0x1FF >> 8 is 1 and does not.
bool fits(std::uint64_t value, std::uint32_t bits) { return bits >= 64 || (value >> bits) == 0; }
// Keeps what a field of that width can hold: 0x1FF in 8 bits becomes 0xFF. A width of 0 gives an
// empty mask and so 0; from 64 on the value passes unchanged, again to avoid the undefined shift.
std::uint64_t low_bits(std::uint64_t value, std::uint32_t bits) {
  return bits >= 64 ? value : value & ((std::uint64_t(1) << bits) - 1);
}
// Counts the shifts until nothing is left: 0x1FF needs 9, and 0 needs 0.
std::uint32_t bits_needed(std::uint64_t value) {
  std::uint32_t bits = 0;
  for (; value != 0; value >>= 1) ++bits;
  return bits;
}

// For INITIALVALUE 0x1FF and MESSAGESIZE 8 the warning names 0xFF as the value that remains, and
// the note offers either MESSAGESIZE = 9 or a value up to 0xFF.
void lint_initial_value(const run_diagnostics& diagnostics, const oil_message& m,
                        const lint_settings& lint) {
  const std::uint32_t size = m.message_size();
  if (fits(m.initial_value(), size)) return;
  message_format text = m.received() ? message(initial_value_received) : message(initial_value_sent);
  lint_warning(diagnostics, lint, "initial-value", attribute_position(m, "INITIALVALUE"),
               text % hex(m.initial_value()) % note_name(m.name()) % size %
                   hex(low_bits(m.initial_value(), size)),
               [&] {
                 // Cutting the all-ones value to the field's width gives the largest value the
                 // field can hold.
                 note_at(diagnostics, attribute_position(m, "MESSAGESIZE"),
                         message(value_range) % size % hex(low_bits(~std::uint64_t(0), size)) %
                             bits_needed(m.initial_value()));
               });
}

// The received IPDUs of the model by CANID, and every IPDU by CANID.
struct ipdus_by_can_id {
  // Both maps hold plain pointers into the vector given to index_ipdus, so that vector must
  // outlive them.
  std::map<std::uint32_t, const oil_ipdu*> received;
  std::map<std::uint32_t, const oil_ipdu*> any;
};

// When several IPDUs share a CANID, the one earliest in the vector stands for it in each map. The
// two maps can thus name different IPDUs for one CANID, if a sent one comes before a received one.
ipdus_by_can_id index_ipdus(const std::vector<std::shared_ptr<oil_ipdu>>& ipdus) {
  ipdus_by_can_id index;
  for (const auto& ipdu : ipdus) {  // emplace keeps the first of each CANID
    if (ipdu->received()) index.received.emplace(ipdu->can_id(), ipdu.get());
    index.any.emplace(ipdu->can_id(), ipdu.get());
  }
  return index;
}

// Goes from the IPDUs to the driver; lint_unused goes the other way. Sent IPDUs are passed over,
// as the driver's reception list says nothing about them.
void lint_unreceived(const run_diagnostics& diagnostics,
                     const std::vector<std::shared_ptr<oil_ipdu>>& ipdus,
                     const oil_cpu::object& driver, const std::vector<std::uint32_t>& accepted,
                     const lint_settings& lint) {
  // A driver may accept the whole identifier range: a sorted copy is
  // searched.
  std::vector<std::uint32_t> receives = accepted;
  // binary_search gives meaningful answers only on sorted data; a list already in order costs one
  // pass instead of a sort.
  if (!std::is_sorted(receives.begin(), receives.end())) std::sort(receives.begin(), receives.end());
  for (const auto& ipdu : ipdus) {
    if (!ipdu->received() || std::binary_search(receives.begin(), receives.end(), ipdu->can_id())) {
      continue;
    }
    lint_warning(diagnostics, lint, "unreceived-canid", attribute_position(*ipdu, "CANID"),
                 message(not_received_by_driver) % note_name(ipdu->name()) % hex(ipdu->can_id()) %
                     note_name(driver.name()),
                 [&] {
                   // Lists `accepted` and not the sorted copy, so the identifiers appear in the
                   // order the driver holds them.
                   note_at(diagnostics, attribute_position(driver, "RCVCANID"),
                           message(driver_receives) % note_name(driver.name()) % hex_list(accepted));
                   note_at(diagnostics, source_position(),
                           message(add_rcvcanid) % hex(ipdu->can_id()) % note_name(driver.name()));
                 });
  }
}

void lint_unused(const run_diagnostics& diagnostics,
                 const std::vector<std::shared_ptr<oil_ipdu>>& ipdus, const oil_cpu::object& driver,
                 const lint_settings& lint) {
  // A driver receiving the whole identifier range would format a message
  // per identifier only to drop it when the warning is switched off.
  if (!lint_enabled(lint, "unused-rcvcanid")) return;
  const ipdus_by_can_id index = index_ipdus(ipdus);
  for (const placed_number& id : placed_numbers(driver, "RCVCANID")) {
    if (index.received.count(id.value)) continue;
    lint_warning(
        diagnostics, lint, "unused-rcvcanid", id.position,
        message(rcvcanid_unused) % hex(id.value) % note_name(driver.name()), [&] {
          // No received IPDU has this identifier, or the loop would have moved on, so an IPDU
          // found in `any` is a sent one.
          auto sent = index.any.find(id.value);
          if (sent != index.any.end()) {
            note_at(diagnostics, attribute_position(*sent->second, "CANID"),
                    message(sent_not_received) % note_name(sent->second->name()) % hex(id.value));
          }
          note_at(diagnostics, source_position(), message(no_row_for_frame) % hex(id.value));
        });
  }
}

// The driver module's tables describe its first CANDRV object; without
// that module no driver setting of this run is known to hold.
const indirectnm_candrv::oil_candrv* running_driver(const element_list& objects,
                                                   const model_context& context) {
  // Either option is enough to bring the driver in. The callers treat null as nothing to compare
  // with and give no warning.
  const cmdline::option_array& options = context.options;
  if (!options.has(whole_middleware_option) && !options.has(driver_option)) return nullptr;
  return object_of_type<indirectnm_candrv::oil_candrv>(
      first_object(objects, indirectnm_candrv::oil_candrv::keyword));
}

std::string one_decimal(double value) {
  const long long tenths = static_cast<long long>(value * 10 + 0.5);
  return integer_text(tenths / 10) + "." + integer_text(tenths % 10);
}

// The heaviest frames first, each at the line of its TIMEPERIOD.
void note_heaviest_frames(const run_diagnostics& diagnostics, std::vector<frame_load> loads) {
  std::stable_sort(loads.begin(), loads.end(), [](const frame_load& a, const frame_load& b) {
    return a.bits_per_second > b.bits_per_second;
  });
  // At most three frames are named; a shorter list is shown whole.
  const std::size_t shown = std::min<std::size_t>(loads.size(), 3);
  for (std::size_t i = 0; i < shown; ++i) {
    const oil_ipdu& ipdu = *loads[i].ipdu;
    // The mode is itself a step in the attribute path, so it has to be read before the position of
    // TIMEPERIOD can be looked up.
    const std::string mode = optional_value(ipdu, "IPDUPROPERTY.SENT.TRANSMISSIONMODE");
    note_at(diagnostics,
            attribute_position(ipdu, "IPDUPROPERTY.SENT.TRANSMISSIONMODE." + mode + ".TIMEPERIOD"),
            message(frame_load_note) % note_name(ipdu.name()) % loads[i].bits % ipdu.time_period() %
                one_decimal(loads[i].bits_per_second));
  }
}

}  // namespace

void lint_initial_values(const element_list& objects, const model_context& context) {
  for (const auto& m : objects_of<oil_message>(objects))
    lint_initial_value(context.diagnostics, *m, context.run.lint);
}

// Sorting indices brings equal names together without comparing every pair of messages. Suppose
// four messages name N, M, N, N. The indices sorted by name are 1, 0, 2, 3; index 0 starts the run
// of N, and the pairs (2, 0) and (3, 0) follow, so the third and fourth messages are each warned
// against the first.
void lint_shared_network_messages(const element_list& objects, const model_context& context) {
  // The messages that name a network message, in declaration order; sorted
  // by that name (then by place), each name's first message leads its run.
  std::vector<const oil_message*> naming;
  for (const auto& m : objects_of<oil_message>(objects)) {
    // Messages without a NETWORKMESSAGE are left out; otherwise they would all seem to share the
    // empty name.
    if (!m->network_message_name().empty()) naming.push_back(m.get());
  }
  std::vector<std::size_t> by_name(naming.size());
  for (std::size_t k = 0; k < by_name.size(); ++k) by_name[k] = k;
  // std::sort does not keep equal elements in order, so the index breaks ties. Without that, the
  // head of a run might not be its earliest message.
  std::sort(by_name.begin(), by_name.end(), [&](std::size_t a, std::size_t b) {
    const int order = naming[a]->network_message_name().compare(naming[b]->network_message_name());
    return order != 0 ? order < 0 : a < b;
  });
  // Each later message and the first one of its name, warned in
  // declaration order.
  std::vector<std::pair<std::size_t, std::size_t>> shared;
  // `first` is an index into `naming`, not into `by_name`. The guard avoids reading by_name[0]
  // when no message names a network message; with none or one the loop body does not run.
  for (std::size_t k = 1, first = by_name.empty() ? 0 : by_name[0]; k < by_name.size(); ++k) {
    if (naming[by_name[k]]->network_message_name() != naming[first]->network_message_name()) {
      first = by_name[k];
      continue;
    }
    shared.emplace_back(by_name[k], first);
  }
  // The pairs were collected by name. Their first member is the later message, which occurs in one
  // pair only, so sorting restores declaration order.
  std::sort(shared.begin(), shared.end());
  for (const auto& pair : shared) {
    const oil_message* m = naming[pair.first];
    const oil_message& earlier = *naming[pair.second];
    lint_warning(context.diagnostics, context.run.lint, "shared-networkmessage",
                 attribute_position(*m, "NETWORKMESSAGE"),
                 message(message_in_no_frame) % note_name(m->name()) %
                     quote_for_note(m->network_message_name()) % note_name(earlier.name()),
                 [&] {
                   note_at(context.diagnostics, attribute_position(earlier, "NETWORKMESSAGE"),
                           message(names_it_first) % note_name(earlier.name()) %
                               quote_for_note(m->network_message_name()));
                   note_at(context.diagnostics, source_position(),
                           message(give_own_place) % note_name(m->name()));
                 });
  }
}

// COM reads the main cycle of the last CANCOMMON object.
void lint_ipdu_times(const element_list& objects, const model_context& context) {
  if (!lint_enabled(context.run.lint, "main-cycle")) return;  // the only warning of this check
  const oil_cpu::object* common = last_object(objects, indirectnm_common::oil_cancommon::keyword);
  if (!common) return;
  for (const auto& ipdu : objects_of<oil_ipdu>(objects)) {
    // The value of IPDUPROPERTY is the next step of the path to its nested attributes: SENT leads
    // to "IPDUPROPERTY.SENT.TRANSMISSIONMODE".
    const std::string property = "IPDUPROPERTY." + optional_value(*ipdu, "IPDUPROPERTY");
    if (ipdu->received()) {
      lint_main_cycle(context.diagnostics, context.run.lint, *ipdu, property + ".TIMEOUT", *common);
      continue;
    }
    // A sent IPDU keeps its times one level deeper, below the chosen mode, so the path is extended
    // once more before either time is checked.
    const std::string mode = optional_value(*ipdu, property + ".TRANSMISSIONMODE");
    const std::uint32_t index = transmission_mode_index(mode);
    if (index < 1 || index > 3) continue;  // DIRECT has no period
    const std::string times = property + ".TRANSMISSIONMODE." + mode + ".";
    lint_main_cycle(context.diagnostics, context.run.lint, *ipdu, times + "TIMEPERIOD", *common);
    lint_main_cycle(context.diagnostics, context.run.lint, *ipdu, times + "TIMEOFFSET", *common);
  }
}

// The driver's tables describe its first CANDRV object.
void lint_received_can_ids(const element_list& objects, const model_context& context) {
  const indirectnm_candrv::oil_candrv* driver = running_driver(objects, context);
  if (!driver) return;
  // Collected once and held here for both checks, which also keeps alive the IPDUs that the index
  // in lint_unused points to.
  const auto ipdus = objects_of<oil_ipdu>(objects);
  // The identifiers as the driver has read them; the places they are
  // written at only for the warning that names them.
  lint_unreceived(context.diagnostics, ipdus, *driver, driver->received_ids(), context.run.lint);
  lint_unused(context.diagnostics, ipdus, *driver, context.run.lint);
}

// Only the periodic frames have a bound, so a bus they fill alone is
// overloaded whatever the frames sent on change add.
void lint_bus_load(const element_list& objects, const model_context& context) {
  if (!lint_enabled(context.run.lint, "bus-load")) return;
  const oil_cpu::object* driver = running_driver(objects, context);
  if (!driver) return;
  const std::uint32_t kbps = optional_number(*driver, "BAUDRATE");
  std::vector<const oil_ipdu*> ipdus;
  // Received IPDUs go in too; periodic_loads does the selecting.
  for (const auto& ipdu : objects_of<oil_ipdu>(objects)) ipdus.push_back(ipdu.get());
  const std::vector<frame_load> loads = periodic_loads(ipdus);
  double total = 0;
  for (const frame_load& load : loads) total += load.bits_per_second;
  // A rate of 0 gives nothing to measure against and would be a divisor in the percentage below. A
  // bus filled to exactly its rate is not warned about.
  if (kbps == 0 || total <= kbps * 1000.0) return;
  lint_warning(context.diagnostics, context.run.lint, "bus-load",
               attribute_position(*driver, "BAUDRATE"),
               message(bus_overloaded) % one_decimal(total) %
                   (one_decimal(total / (kbps * 10.0)) + " %") % kbps % note_name(driver->name()),
               [&] {
                 note_heaviest_frames(context.diagnostics, loads);
                 note_at(context.diagnostics, source_position(),
                         message(lighten_the_bus) % note_name(driver->name()));
               });
}

// A const object at namespace scope is private to its source file by default; the extern
// declaration in the included header is what makes this one visible to others.
const message_table com_lint_texts = table_of(texts);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
