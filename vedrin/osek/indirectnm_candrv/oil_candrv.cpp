// The checks of a CANDRV object, in the order they run: the typed
// settings, the indirect NM rules, the received identifiers, the
// controller combination; later, when the module generates and before any
// text is made, the agreement with CANCOMMON and CANNM.
#include "vedrin/osek/indirectnm_candrv/oil_candrv.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_candrv/candrv_module.h"
#include "vedrin/osek/indirectnm_candrv/candrv_notes.h"
#include "vedrin/osek/indirectnm_common/oil_cancommon.h"
#include "vedrin/osek/indirectnm_nm/oil_cannm.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

namespace {

// Turns a CANDRV object into the records the two CAN driver writers use, refusing settings that do
// not fit together. parse() reads and checks the driver alone and fills the fields that later
// steps rely on. make_id_number() then compares its switches with the sibling objects and builds
// the macro texts, while make_initial_block() passes on the identifiers and the window base.
// check_candrv_objects() looks for repeated identifiers in the parsed list. A failed check ends
// the run at once, so only the first problem is reported, with notes from candrv_notes.cpp.
const char must_be_same[] = "The attribute of `%1%'(%2%) and `%3%'(%4%) must be the same.";
// The wanted value comes first and the attribute second. Both texts are also keys of the
// translation table in candrv_registration.cpp, so a change here has to be made there too.
const char indirect_nm_rule[] = "When Use IndirectNM, Specify `%1%' as attribute `%2%', please.";

const std::uint32_t largest_standard_id = 0x7FF;
constexpr const char* cancommon_keyword = indirectnm_common::oil_cancommon::keyword;

// A value not in the table weighs 0 and is not an error here. For the clock and the ports that
// leaves a code no list contains; for NUMTQ it means "other than 20".
unsigned weight(std::uint32_t value,
                std::initializer_list<std::pair<std::uint32_t, unsigned>> table) {
  for (const auto& entry : table) {
    if (entry.first == value) return entry.second;
  }
  return 0;
}

// Settings the CANCOMMON and CANNM objects hold, by dotted path; the last
// object of each type counts, and a missing object or value reads empty.
struct peer_settings {
  const oil_cpu::object* cancommon = nullptr;  // the objects read, for the notes
  const oil_cpu::object* cannm = nullptr;
  std::string com_receive_interrupt;  // CANCOMMON.COMUSERCVINT
  std::string nm_use_sleep;           // CANNM.NMUSESLEEP
  std::uint32_t window_mask = 0;      // CANCOMMON.WINDOWMASK
  std::uint32_t id_base = 0;          // CANCOMMON.IDBASE
};

peer_settings read_peers(const oil_cpu::object& self) {
  peer_settings peers;
  // Every object of the section is asked: a keyword of another length is
  // told apart without reading it.
  const std::string_view cancommon = indirectnm_common::oil_cancommon::keyword;
  const std::string_view cannm = indirectnm_nm::oil_cannm::keyword;
  for (const element_ptr& element : sibling_objects(self)) {
    const oil_cpu::object* object = as_object(element.get());
    if (!object) continue;
    const std::string_view type = object->type_keyword();
    if (type == cancommon) {
      peers.cancommon = object;
      peers.com_receive_interrupt = optional_value(*object, "COMUSERCVINT");
      peers.window_mask = optional_number(*object, "WINDOWMASK");
      peers.id_base = optional_number(*object, "IDBASE");
    } else if (type == cannm) {
      peers.cannm = object;
      peers.nm_use_sleep = optional_value(*object, "NMUSESLEEP");
    }
  }
  return peers;
}

// Gives CAN_TRUE for TRUE. write_can_drv_def() compares the receive interrupt text with exactly
// that word, so the prefix cannot change here alone.
std::string boolean_macro(const std::string& text) { return "CAN_" + text; }

// An error about the driver alone: the line, the declaration, `notes`.
[[noreturn]] void report_driver(const oil_cpu::object& driver, const message_format& line,
                                const std::function<void()>& notes) {
  const run_diagnostics& diagnostics = diagnostics_of(driver);
  error_at(diagnostics, {}, line, [&] {
    note_declared(diagnostics, driver);
    notes();
  });
}

}  // namespace

// Each setting adds at most one bit, so the sum never carries and each part can be read back from
// it. NUMTQ 20, CLOCK 20, PORTIN 77 and PORTOUT 76 give 1 + 2 + 16 + 128 = 147; NUMTQ 16, CLOCK
// 32, PORTIN 83 and PORTOUT 82 give 0 + 8 + 32 + 256 = 296.
unsigned combination_code(std::uint32_t num_tq, std::uint32_t clock, std::uint32_t port_in,
                          std::uint32_t port_out) {
  return weight(num_tq, {{20, 1}}) + weight(clock, {{20, 2}, {30, 4}, {32, 8}}) +
         weight(port_in, {{77, 16}, {83, 32}, {95, 64}}) +
         weight(port_out, {{76, 128}, {82, 256}, {96, 512}});
}

// The code does not include the channel, so each channel has its own list: 296 is in both, 147
// only in that of channel 0.
bool combination_accepted(std::uint32_t channel, unsigned code) {
  // Channel 0 has the ports 77/83 in and 76/82 out, channel 1 83/95 in and
  // 82/96 out; CLOCK 32 needs a NUMTQ other than 20, CLOCK 20 and 30 need 20.
  static const unsigned channel0[] = {296, 168, 280, 152, 293, 165, 277, 149, 291, 163, 275, 147};
  // Both lists hold four port pairs for CLOCK 32 (+8), then the same pairs for CLOCK 30 with NUMTQ
  // 20 (+5) and CLOCK 20 with NUMTQ 20 (+3). Here the pairs weigh 288, 544, 320 and 576.
  static const unsigned channel1[] = {296, 552, 328, 584, 293, 549, 325, 581, 291, 547, 323, 579};
  if (channel == 0)
    return std::find(std::begin(channel0), std::end(channel0), code) != std::end(channel0);
  if (channel == 1)
    return std::find(std::begin(channel1), std::end(channel1), code) != std::end(channel1);
  return false;
}

void oil_candrv::parse(const syntax::tree_array& clause) {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  oil_cpu::object::parse(clause);
  baudrate_ = typed_number(*this, "BAUDRATE");
  channel_ = typed_number(*this, "CHANNEL");
  clock_ = typed_number(*this, "CLOCK");
  num_tq_ = typed_number(*this, "NUMTQ");
  port_in_ = typed_number(*this, "PORTIN");
  port_out_ = typed_number(*this, "PORTOUT");
  sleep_mode_ = typed_value(*this, "USESLEEPMODE", "BOOLEAN");
  receive_interrupt_ = typed_value(*this, "CANRCVINT", "BOOLEAN");
  nm_send_ = typed_value(*this, "USENMSND", "BOOLEAN");
  com_send_ = typed_value(*this, "USECOMSND", "BOOLEAN");
  nm_receive_ = typed_value(*this, "USENMRCV", "BOOLEAN");
  polling_receive_ = typed_value(*this, "USEPOLRCV", "BOOLEAN");
  com_receive_ = typed_value(*this, "USECOMRCV", "BOOLEAN");
  error_call_ = typed_value(*this, "USEERRCALL", "BOOLEAN");
  wakeup_level_ = typed_number(*this, "WKUPINTLEVEL");
  receive_level_ = typed_number(*this, "RCVINTLEVEL");
  send_level_ = typed_number(*this, "SNDINTLEVEL");
  error_level_ = typed_number(*this, "ERRINTLEVEL");

  // With indirect NM the NM module itself sends and receives its frames.
  if (context_of(*this).options.has(whole_middleware_option)) {
    const auto refuse = [&](const char* wanted, const char* attribute) {
      report_driver(*this, message(indirect_nm_rule) % wanted % attribute,
                    [&] { note_indirect_nm_rule(diagnostics, *this, attribute); });
    };
    if (nm_send_ == "TRUE") refuse("FALSE", "USENMSND");
    if (nm_receive_ == "TRUE") refuse("FALSE", "USENMRCV");
    if (com_send_ == "FALSE") refuse("TRUE", "USECOMSND");
  }

  read_received_ids(diagnostics);

  if (!combination_accepted(channel_, combination_code(num_tq_, clock_, port_in_, port_out_))) {
    report_driver(
        *this,
        message(
            "The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `%1%' is illegal") %
            name(),
        [&] {
          note_combination(diagnostics, *this, {channel_, num_tq_, clock_, port_in_, port_out_});
        });
  }
}

// Identifier 0 is no identifier at all: it reads as a missing value. The
// slot and ASU tables hold standard (11-bit) identifiers only, so larger
// ones are refused here, before any file is written.
void oil_candrv::read_received_ids(const run_diagnostics& diagnostics) {
  received_ids_.clear();
  const element_list values = find_parameters(*this, "RCVCANID");
  received_ids_.reserve(values.size());
  for (const element_ptr& value : values) {
    const oil_cpu::parameter* parameter = as_parameter(value.get());
    if (!parameter) fail_internal("read_received_ids");
    const std::uint32_t id = to_uint32(parameter->value_text());
    const std::size_t index = received_ids_.size();
    if (id == 0) {
      report_driver(*this, message("undefined attribute `%1%'") % "RCVCANID",
                    [&] { note_no_received_id(diagnostics, *this, index); });
    }
    if (id > largest_standard_id) {
      report_driver(*this,
                    message("attribute `%1%' in %2% is invalid value `%3%'") % "RCVCANID" % name() %
                        decimal(id),
                    [&] { note_extended_id(diagnostics, *this, index, id); });
    }
    received_ids_.push_back(id);
  }
  if (received_ids_.empty()) {
    report_driver(*this, message("undefined attribute `%1%'") % "RCVCANID",
                  [&] { note_no_received_id(diagnostics, *this, received_ids_.size()); });
  }
}

void oil_candrv::check_peers(const model_context& context) const {
  const peer_settings peers = read_peers(*this);
  const auto differ = [&](const oil_cpu::object* peer, const char* peer_attribute,
                          const char* peer_type, const char* attribute) {
    error_at(context.diagnostics, {},
             message(must_be_same) % peer_attribute % peer_type % attribute % keyword, [&] {
               note_switch_pair(context.diagnostics, peer, peer_type, peer_attribute, *this,
                                attribute);
             });
  };
  if (context.options.has(whole_middleware_option) && peers.nm_use_sleep != sleep_mode_) {
    differ(peers.cannm, "NMUSESLEEP", indirectnm_nm::oil_cannm::keyword, "USESLEEPMODE");
  }
  if (peers.com_receive_interrupt != receive_interrupt_) {
    differ(peers.cancommon, "COMUSERCVINT", cancommon_keyword, "CANRCVINT");
  }
  if (peers.com_receive_interrupt != com_receive_) {
    differ(peers.cancommon, "COMUSERCVINT", cancommon_keyword, "USECOMRCV");
  }
  // Polling is used exactly when COM does not receive by interrupt.
  if (peers.com_receive_interrupt == polling_receive_) {
    error_at(context.diagnostics, {},
             message("When attribute `%1%'(%2%) is `%3%', Specify `%4%' as attribute`%5%'(%6%).") %
                 "COMUSERCVINT" % cancommon_keyword % peers.com_receive_interrupt %
                 (polling_receive_ == "TRUE" ? "FALSE" : "TRUE") % "USEPOLRCV" % keyword,
             [&] {
               note_switch_pair(context.diagnostics, peers.cancommon, cancommon_keyword,
                                "COMUSERCVINT", *this, "USEPOLRCV");
               note_polling_rule(context.diagnostics);
             });
  }
}

drv_macro_texts oil_candrv::macros() const {
  drv_macro_texts m;
  m[macro_baudrate] = "CAN_DRV_" + decimal(baudrate_) + "KBPS";
  m[macro_channel] = "CAN_DRV_CH" + decimal(channel_);
  m[macro_clock] = "CAN_DRV_CLK_" + decimal(clock_) + "MHZ";
  m[macro_num_tq] = "CAN_DRV_" + decimal(num_tq_) + "TQ";
  m[macro_port_in] = "CAN_DRV_USE_P" + decimal(port_in_);
  m[macro_port_out] = "CAN_DRV_USE_P" + decimal(port_out_);
  m[macro_sleep_mode] = boolean_macro(sleep_mode_);
  m[macro_receive_interrupt] = boolean_macro(receive_interrupt_);
  m[macro_nm_send] = boolean_macro(nm_send_);
  m[macro_com_send] = boolean_macro(com_send_);
  m[macro_nm_receive] = boolean_macro(nm_receive_);
  m[macro_polling_receive] = boolean_macro(polling_receive_);
  m[macro_com_receive] = boolean_macro(com_receive_);
  m[macro_error_call] = boolean_macro(error_call_);
  m[macro_wakeup_level] = decimal(wakeup_level_);
  m[macro_receive_level] = decimal(receive_level_);
  m[macro_send_level] = decimal(send_level_);
  m[macro_error_level] = decimal(error_level_);
  return m;
}

drv_table_values oil_candrv::table_values() const {
  const peer_settings peers = read_peers(*this);
  drv_table_values values;
  values.use_polling_receive = polling_receive_;
  values.slot_id_base = peers.id_base << indirectnm_common::window_shift(peers.window_mask);
  values.received_ids = received_ids_;
  return values;
}

void check_candrv_object(const oil_cpu::object& object, check_round round,
                         const model_context& context) {
  if (round != check_round::headers) return;
  if (const auto* driver = object_of_type<oil_candrv>(&object)) driver->check_peers(context);
}

void check_candrv_objects(const element_list& objects, const model_context& context) {
  const run_diagnostics& diagnostics = context.diagnostics;
  // The driver files describe one CAN controller.
  number_objects<oil_candrv>(diagnostics, objects, 0, 1);
  const auto drivers = objects_of<oil_candrv>(objects);
  if (drivers.empty()) return;
  const oil_candrv& driver = *drivers.front();
  std::vector<std::uint32_t> ids = driver.received_ids();
  std::sort(ids.begin(), ids.end());
  const auto repeated = std::adjacent_find(ids.begin(), ids.end());
  if (repeated != ids.end()) {
    const std::uint32_t id = *repeated;
    report_driver(driver, message("RCVCANID `%1%' is not unique on CANDRV object") % decimal(id),
                  [&] {
                    const std::vector<std::uint32_t>& listed = driver.received_ids();
                    const auto first = std::find(listed.begin(), listed.end(), id);
                    if (first == listed.end()) return;
                    const auto second = std::find(std::next(first), listed.end(), id);
                    if (second == listed.end()) return;
                    note_repeated_id(diagnostics, driver, first - listed.begin(),
                                     second - listed.begin(), id);
                  });
  }
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
