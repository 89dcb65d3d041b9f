// The IPDU object: its reads (which values exist depends on the direction
// and the transmission mode chosen), the checker over all IPDUs, and the
// frame layout with the notes of its faults.
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_com/com_objects.h"
#include "vedrin/osek/indirectnm_com/initial_frame.h"
#include "vedrin/osek/indirectnm_com/ipdu_bit_fields.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

// Compared as views: the lengths tell most names apart without a call.
std::uint32_t index_in(std::string_view text, std::initializer_list<std::string_view> names,
                       std::uint32_t otherwise) {
  std::uint32_t i = 0;
  for (std::string_view name : names) {
    if (text == name) return i;
    ++i;
  }
  return otherwise;
}

}  // namespace

std::uint32_t transmission_mode_index(const std::string& mode) {
  return index_in(mode, {"DIRECT", "PERIODIC", "MIXED", "MIXEDEXT"}, 4);
}

std::uint32_t size_handling_index(const std::string& handling) {
  return index_in(handling, {"GETDATA8BYTE", "GETDATAAND0", "GETDATAONLY", "GETDATACANCEL"}, 0);
}

bool is_periodic_mode(std::uint32_t mode) { return mode >= 1 && mode <= 3; }
bool is_event_mode(std::uint32_t mode) { return mode == 0 || mode == 2 || mode == 3; }

std::string_view send_mode_text(std::uint32_t mode) {
  switch (mode) {
    case 0: return "CAN_COM_EVENT_MODE";
    case 1: return "CAN_COM_PERIODIC_MODE";
    case 2: return "CAN_COM_EVENT_PERIODIC_MODE";
    case 3: return "CAN_COM_CHGSND_PERIODIC_MODE";
    default: return "";
  }
}

// The target offers no "and 0" or "only" handling for a frame that is too
// long, and no "8 bytes" handling for one that is too short: those give "".
std::string_view size_over_text(std::uint32_t handling) {
  switch (handling) {
    case 0: return "CAN_COM_GET_DATA_8BYTE";
    case 3: return "CAN_COM_GET_DATA_CANCEL";
    default: return "";
  }
}

std::string_view size_under_text(std::uint32_t handling) {
  switch (handling) {
    case 1: return "CAN_COM_GET_DATA_AND_0";
    case 2: return "CAN_COM_GET_DATA_ONLY";
    case 3: return "CAN_COM_GET_DATA_CANCEL";
    default: return "";
  }
}

// ---- parse ----

// Values read together are found in one walk over the parameters (see
// typed_values_below), in the order they were read one by one, so the
// first error stays the same. The texts stay in the parameters, which live
// as long as the object: they are viewed, not copied.
void oil_ipdu::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  const std::string* head[2];
  typed_values_below(*this, {}, {{"SIZEINBITS", "UINT32"}, {"IPDUPROPERTY", "ENUM"}}, head);
  size_in_bits_ = to_uint32(*head[0]);
  const std::string& property = *head[1];
  received_ = std::string_view(property) != "SENT";
  property_received_ = std::string_view(property) == "RECEIVED";
  if (received_) {
    parse_received(property);
  } else {
    parse_sent(property);
  }
  const std::string* tail[2];
  typed_values_below(*this, {}, {{"CANID", "UINT32"}, {"MESSAGEFORMAT", "ENUM"}}, tail);
  can_id_ = to_uint32(*tail[0]);
  const std::string& format = *tail[1];
  data_id_format_ = std::string_view(format) != "CANID";
  data_id_ = data_id_format_
                 ? to_uint32(typed_value(*this, {"MESSAGEFORMAT", format, "DATAID"}, "UINT32"))
                 : can_id_;
}

// The nested values are read by their names' components: every IPDU asks
// for several of them, and a name joined for each would be built anew.
void oil_ipdu::parse_sent(const std::string& property) {
  const std::string* values[2];
  typed_values_below(*this, {"IPDUPROPERTY", property},
                     {{"TIMEOUT", "UINT64"}, {"TRANSMISSIONMODE", "ENUM"}}, values);
  timeout_ = to_uint32(*values[0]);
  const std::string& mode = *values[1];
  transmission_mode_ = transmission_mode_index(mode);
  if (is_periodic_mode(transmission_mode_)) {
    const std::string* period[2];
    typed_values_below(*this, {"IPDUPROPERTY", property, "TRANSMISSIONMODE", mode},
                       {{"TIMEPERIOD", "UINT64"}, {"TIMEOFFSET", "UINT64"}}, period);
    time_period_ = to_uint32(*period[0]);
    time_offset_ = to_uint32(*period[1]);
  }
  if (is_event_mode(transmission_mode_)) {
    const std::string& interval = typed_value(
        *this, {"IPDUPROPERTY", property, "TRANSMISSIONMODE", mode, "USESNDINTERVAL"}, "BOOLEAN");
    use_send_interval_ = std::string_view(interval) != "FALSE";
  }
}

void oil_ipdu::parse_received(const std::string& property) {
  const std::string* values[4];
  typed_values_below(*this, {"IPDUPROPERTY", property},
                     {{"TIMEOUT", "UINT64"},
                      // Must exist; no table has a column for it, only the CAN database.
                      {"FIRSTTIMEOUT", "UINT64"},
                      {"DLCSIZEOVER", "ENUM"},
                      {"DLCSIZEUNDER", "ENUM"}},
                     values);
  timeout_ = to_uint32(*values[0]);
  first_timeout_ = to_uint32(*values[1]);
  size_over_ = size_handling_index(*values[2]);
  size_under_ = size_handling_index(*values[3]);
}

// ---- checker ----

namespace {

// The largest DATAID: the data ID fills the first byte of the frame.
const std::uint32_t last_data_id = 255;

// Whether the IPDU is sent or received, with its CANID and its DATAID when
// it carries one, at the line that sets the last of them.
void note_direction(const run_diagnostics& diagnostics, const oil_ipdu& ipdu) {
  const std::string name = note_name(ipdu.name());
  const std::string id = hex_id(ipdu.can_id());
  if (ipdu.data_id_format()) {
    note_at(diagnostics, attribute_position(ipdu, "MESSAGEFORMAT.DATA.DATAID"),
            (ipdu.received() ? message("`%1%' is received with CANID %2% and DATAID %3%")
                             : message("`%1%' is sent with CANID %2% and DATAID %3%")) %
                name % id % ipdu.data_id());
  } else {
    note_at(diagnostics, attribute_position(ipdu, "CANID"),
            (ipdu.received() ? message("`%1%' is received with CANID %2%")
                             : message("`%1%' is sent with CANID %2%")) %
                name % id);
  }
}

// The DATAIDs no IPDU on the CAN-ID of `ipdu` uses, a few of them.
void note_free_data_ids(const run_diagnostics& diagnostics, const oil_ipdu& ipdu,
                        const std::vector<oil_ipdu*>& all) {
  std::vector<std::uint32_t> used;
  for (const oil_ipdu* other : all) {
    if (other->can_id() == ipdu.can_id()) used.push_back(other->data_id());
  }
  const std::string list = free_numbers(used, last_data_id);
  if (list.empty()) return;
  note_at(diagnostics, {},
          message("the DATAIDs free on CANID %1% are %2%; give `%3%' one of them") %
              hex_id(ipdu.can_id()) % list % note_name(ipdu.name()));
}

// The message names the later IPDU first, and so do the notes.
void check_pair(const run_diagnostics& diagnostics, const oil_ipdu& later, const oil_ipdu& earlier,
                const std::vector<oil_ipdu*>& all) {
  const auto both_declared = [&] {
    note_declared(diagnostics, later);
    note_declared(diagnostics, earlier);
  };
  if (later.data_id_format() != earlier.data_id_format()) {
    error_at(diagnostics, {},
             message("`%1%' is not corresponding though attribute value `%2%' is equal "
                     "by `%3%' object `%4%' and `%5%'") %
                 "MESSAGEFORMAT" % "CANID" % oil_ipdu::keyword % later.name() % earlier.name(),
             [&] {
               note_attribute_value(diagnostics, later, "MESSAGEFORMAT");
               note_attribute_value(diagnostics, earlier, "MESSAGEFORMAT");
             });
  }
  if (!later.data_id_format()) {
    error_at(diagnostics, {},
             message("attribute `%1%' in %2% and `%3%' in %4% are `%5%'") % "CANID" % later.name() %
                 "CANID" % earlier.name() % later.can_id(),
             [&] {
               both_declared();
               note_identifier(diagnostics, attribute_position(later, "CANID"), later.can_id());
               note_direction(diagnostics, later);
               note_direction(diagnostics, earlier);
               note_at(diagnostics, {},
                       message("give `%1%' another CANID, or let the IPDUs share CANID %2% with "
                               "MESSAGEFORMAT = DATA { DATAID = <n>; } and a DATAID of their own") %
                           note_name(later.name()) % hex_id(later.can_id()));
             });
  }
  if (later.data_id() == earlier.data_id()) {
    error_at(diagnostics, {},
             message("attribute `%1%' in %2% and `%3%' in %4% are `%5%'") % "DATAID" %
                 later.name() % "DATAID" % earlier.name() % later.data_id(),
             [&] {
               both_declared();
               note_direction(diagnostics, later);
               note_direction(diagnostics, earlier);
               note_free_data_ids(diagnostics, later, all);
             });
  }
}

// Each IPDU meets only the earlier IPDUs sharing its CAN-ID, in declaration
// order, so the first pair that fails is the one a check of every pair in
// declaration order would find. The IPDUs sorted by (CAN-ID, declaration)
// put those earlier ones right before each IPDU: one sort, where a map of
// lists cost a node and a list per identifier.
void check_shared_can_ids(const run_diagnostics& diagnostics, const std::vector<oil_ipdu*>& ipdus) {
  struct entry {
    std::uint32_t can_id;
    std::size_t index;
  };
  std::vector<entry> sorted(ipdus.size());
  for (std::size_t i = 0; i < ipdus.size(); ++i) sorted[i] = {ipdus[i]->can_id(), i};
  std::sort(sorted.begin(), sorted.end(), [](const entry& a, const entry& b) {
    return a.can_id != b.can_id ? a.can_id < b.can_id : a.index < b.index;
  });
  // Where each IPDU stands in `sorted`, and where its CAN-ID's run begins.
  std::vector<std::size_t> place(ipdus.size());
  std::vector<std::size_t> run_start(ipdus.size());
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    place[sorted[k].index] = k;
    run_start[k] = k > 0 && sorted[k - 1].can_id == sorted[k].can_id ? run_start[k - 1] : k;
  }
  for (std::size_t i = 0; i < ipdus.size(); ++i) {
    for (std::size_t k = run_start[place[i]]; k < place[i]; ++k) {
      check_pair(diagnostics, *ipdus[i], *ipdus[sorted[k].index], ipdus);
    }
  }
}

}  // namespace

void check_ipdus(const element_list& objects, const model_context& context) {
  const run_diagnostics& diagnostics = context.diagnostics;
  std::vector<oil_ipdu*> ipdus;
  for (const element_ptr& element : objects) {
    if (oil_ipdu* ipdu = object_of_type<oil_ipdu>(element.get())) ipdus.push_back(ipdu);
  }
  check_shared_can_ids(diagnostics, ipdus);
  int sent = 0;
  int received = 0;
  for (oil_ipdu* ipdu : ipdus) ipdu->set_id(ipdu->received() ? received++ : sent++);
}

// ---- layout ----

namespace {

struct placed_network_message {
  const oil_networkmessage* object;
  std::uint32_t bit_position;
};

// `object' is an IPDU no NETWORKMESSAGE names, or a NETWORKMESSAGE no
// MESSAGE names; `referrer' is the type that should name it.
[[noreturn]] void report_unreferred(const oil_cpu::object& object, const char* referrer) {
  const run_diagnostics& diagnostics = diagnostics_of(object);
  error_at(diagnostics, {}, message("`%1%' is not referred from every object") % object.name(),
           [&] {
             note_declared(diagnostics, object);
             note_at(diagnostics, {},
                     message("no %1% names `%2%' as its %3%") % referrer %
                         note_name(object.name()) % object.type_keyword());
           });
}

// Who names whom, from one walk over the CPU section: the network messages
// of each IPDU in declaration order, and the first message of each network
// message. Every IPDU asks for its layout, so the model keeps the index
// once made (oil_data::derived).
struct reference_index {
  explicit reference_index(const oil_data& model);
  std::unordered_map<std::string, std::vector<const oil_networkmessage*>> network_messages;
  std::unordered_map<std::string, const oil_message*> first_message;
};

reference_index::reference_index(const oil_data& model) {
  for (const element_ptr& element : cpu_objects(model)) {
    if (const auto* n = object_of_type<oil_networkmessage>(element.get())) {
      network_messages[n->ipdu_name()].push_back(n);
    } else if (const auto* m = object_of_type<oil_message>(element.get())) {
      first_message.emplace(m->network_message_name(), m);  // keeps the first
    }
  }
}

const oil_message* first_message_for(const reference_index& index, const std::string& network) {
  auto found = index.first_message.find(network);
  return found == index.first_message.end() ? nullptr : found->second;
}

}  // namespace

frame_layout oil_ipdu::collect_layout() const {
  const run_diagnostics& diagnostics = diagnostics_of(*this);
  const reference_index& index = root()->derived<reference_index>();
  std::vector<placed_network_message> placed;
  auto named = index.network_messages.find(name());
  if (named != index.network_messages.end()) {
    for (const oil_networkmessage* n : named->second) placed.push_back({n, n->bit_position()});
  }
  if (placed.empty()) report_unreferred(*this, oil_networkmessage::keyword);
  // Most frames carry one message; a stable sort takes a buffer even then.
  if (placed.size() > 1) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const placed_network_message& a, const placed_network_message& b) {
                       return a.bit_position < b.bit_position;
                     });
  }
  frame_layout layout;
  const placed_network_message* first_unnamed = nullptr;
  for (const placed_network_message& n : placed) {
    const oil_message* m = first_message_for(index, n.object->name());
    if (!m) {
      if (!first_unnamed) first_unnamed = &n;
      continue;
    }
    layout.push_back({n.object->name(), m->name(), n.bit_position, m->message_size(),
                      m->initial_value()});
    if (m->received() != received_) {
      error_at(diagnostics, {},
               message("attribute `%1%' in %2% is different direction from `%3%' in %4%") %
                   "MESSAGEPROPERTY" % m->name() % "IPDUPROPERTY" % name(),
               [&] {
                 note_attribute_value(diagnostics, *m, "MESSAGEPROPERTY");
                 note_attribute_value(diagnostics, *this, "IPDUPROPERTY");
                 note_at(
                     diagnostics, {},
                     message("write MESSAGEPROPERTY = %1%; in `%2%', the direction of its IPDU "
                             "`%3%', or give it a NETWORKMESSAGE in an IPDU of that direction") %
                         (received_ ? "RECEIVE" : "SEND") % note_name(m->name()) %
                         note_name(name()));
               });
    }
  }
  if (first_unnamed) report_unreferred(*first_unnamed->object, oil_message::keyword);
  return layout;
}

const frame_layout& oil_ipdu::layout() const {
  if (!layout_made_) {
    layout_ = collect_layout();
    layout_made_ = true;
  }
  return layout_;
}

std::uint32_t oil_ipdu::byte_count() const {
  return static_cast<std::uint32_t>((std::uint64_t{size_in_bits_} + 7) / 8);
}

namespace {

source_position declaration_of(const oil_ipdu& ipdu, const std::string& network_message) {
  const oil_cpu::object* n =
      ipdu.root() ? find_object(cpu_objects(*ipdu.root()), oil_networkmessage::keyword,
                                network_message)
                  : nullptr;
  return n ? n->position() : source_position();
}

// REQUIRES: the message has at least one bit (an entry others lie inside).
void note_covered_bits(const run_diagnostics& diagnostics, const oil_ipdu& ipdu,
                       const layout_entry& entry) {
  const source_position where = declaration_of(ipdu, entry.network_message_name);
  const std::string network = note_name(entry.network_message_name);
  const std::string carried = note_name(entry.message_name);
  if (entry.message_size <= 1) {
    note_at(diagnostics, where,
            message("`%1%' is declared here: its MESSAGE `%2%' covers bit %3% of `%4%'") % network %
                carried % entry.bit_position % note_name(ipdu.name()));
    return;
  }
  const std::uint64_t last = std::uint64_t{entry.bit_position} + entry.message_size - 1;
  note_at(diagnostics, where,
          message("`%1%' is declared here: its MESSAGE `%2%' covers bits %3% to %4% of `%5%'") %
              network % carried % entry.bit_position % last % note_name(ipdu.name()));
}

// The notes of a layout fault: where the network messages involved are
// declared and which bits each takes.

// The SIZEINBITS that holds every message (it counts bits: a size in bytes
// is the usual slip), or that no frame holds them.
void note_bits_needed(const run_diagnostics& diagnostics, const oil_ipdu& ipdu,
                      std::uint64_t bits_needed) {
  const std::uint64_t frame_bits = 64;
  const source_position at = attribute_position(ipdu, "SIZEINBITS");
  if (bits_needed > frame_bits) {
    note_at(diagnostics, at,
            message("the messages of `%1%' end at bit %2%, beyond the %3% bits of a frame") %
                note_name(ipdu.name()) % (bits_needed - 1) % frame_bits);
    return;
  }
  note_at(diagnostics, at,
          message("the messages of `%1%' need %2% bits: `SIZEINBITS = %2%;' or more "
                  "(SIZEINBITS counts bits, not bytes)") %
              note_name(ipdu.name()) % bits_needed);
}
}  // namespace

frame_fault_notes oil_ipdu::layout_fault_notes() const {
  const oil_ipdu& ipdu = *this;
  frame_fault_notes notes;
  notes.overlap = [&ipdu](const layout_entry* earlier, const layout_entry& later) {
    if (earlier) {
      note_covered_bits(diagnostics_of(ipdu), ipdu, *earlier);
    } else {
      note_at(diagnostics_of(ipdu), attribute_position(ipdu, "MESSAGEFORMAT"),
              message("the data ID of `%1%' fills bits 0 to 7") % note_name(ipdu.name()));
    }
    const std::uint64_t first_free =
        earlier ? std::uint64_t{earlier->bit_position} + earlier->message_size : 8;
    note_at(diagnostics_of(ipdu), declaration_of(ipdu, later.network_message_name),
            message("`%1%' is declared here: its BITPOSITION %2% is already taken; the first "
                    "free bit is %3%") %
                note_name(later.network_message_name) % later.bit_position % first_free);
  };
  notes.beyond = [&ipdu](const layout_entry& entry, std::uint64_t bits_needed) {
    note_attribute_value(diagnostics_of(ipdu), ipdu, "SIZEINBITS");
    note_covered_bits(diagnostics_of(ipdu), ipdu, entry);
    note_bits_needed(diagnostics_of(ipdu), ipdu, bits_needed);
  };
  return notes;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
