// The identifiers are gathered in declaration order with the object each
// comes from; the first one met twice, or met among the fixed names, ends
// the run. Of two objects that make one identifier, the one whose own name
// is the identifier (a node, a message within one byte) gets the error: the
// other made the name by a rule (an IPDU's "_def", a message's pieces), so
// renaming the first is the fix.
#include "vedrin/osek/indirectnm_com/name_collisions.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vedrin/osek/indirectnm_com/frame_layout.h"
#include "vedrin/osek/indirectnm_com/ipdu_bit_fields.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/osek/indirectnm_common/generated_names.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

using indirectnm_common::fixed_name;

const message_pair messages[] = {
    {"%1% `%2%' collides with the generated C identifier `%3%'",
     "%1% `%2%'は生成されるCの識別子`%3%'と衝突します"},
    {"`%1%' is generated in %2%", "`%1%'は%2%に生成されます"},
    {"`%1%' is declared in the target header %2%, which the generated files include",
     "`%1%'は生成ファイルがインクルードするターゲットのヘッダ%2%で宣言されています"},
    {"`%1%' is a padding bit-field name of the frame structures in %2%: `reserved' followed by "
     "a number is kept for them",
     "`%1%'は%2%のフレーム構造体の予約ビットフィールドの名前です: `reserved'に数字が続く名前は"
     "それらのために予約されています"},
    {"IPDU `%1%' is declared here: %2% holds its frame structure `%3%'",
     "IPDU `%1%'はここで宣言されています。%2%はそのフレーム構造体`%3%'を持ちます"},
    {"MESSAGE `%1%' is declared here: it crosses a byte boundary, and %2% holds its piece `%3%'",
     "MESSAGE `%1%'はここで宣言されています。バイト境界をまたぐため、%2%はその一部を`%3%'として"
     "持ちます"},
    {"rename %1% `%2%'", "%1% `%2%'の名前を変えてください"},
};

enum class made_by {
  node_macro,       // a CANNODE's name
  message_field,    // a MESSAGE's name, the message within one byte
  message_piece,    // <MESSAGE>_<k>
  frame_structure,  // <IPDU>_def
};

// One C identifier that a COM file makes from an object's name.
struct made_name {
  std::string identifier;
  const oil_cpu::object* object;
  made_by rule;
};

bool is_own_name(const made_name& name) {
  return name.rule == made_by::node_macro || name.rule == made_by::message_field;
}

// A message's fields depend only on where it starts within its byte and on
// its size, so they are cut alone, as the frame would cut them. Sizes and
// positions beyond a frame are refused elsewhere; here they are bounded to
// one so the count of pieces stays small whatever the definitions allow.
void add_message_fields(const oil_message& message, std::uint32_t bit_position,
                        std::vector<made_name>& names) {
  const std::uint32_t frame_bits = 64;
  const frame_layout alone = {layout_entry{std::string(), message.name(), bit_position % 8,
                                           std::min(message.message_size(), frame_bits), 0}};
  const bit_field_list fields = split_bit_fields(false, alone);
  for (const bit_field& field : fields) {
    if (!field.user) continue;
    const made_by rule =
        field.name == message.name() ? made_by::message_field : made_by::message_piece;
    names.push_back({field.name, &message, rule});
  }
}

// Only the first message naming a network message is carried in its frame
// (the later ones are warned about), so only its fields are made.
std::vector<made_name> made_names(const element_list& objects) {
  std::unordered_map<std::string_view, const oil_networkmessage*> networks;
  for (const element_ptr& element : objects) {
    const oil_cpu::object* object = as_object(element.get());
    if (object && object->type_keyword() == oil_networkmessage::keyword) {
      if (const auto* n = dynamic_cast<const oil_networkmessage*>(object)) {
        networks.emplace(n->name(), n);
      }
    }
  }
  std::vector<made_name> names;
  std::unordered_set<std::string_view> carried;
  for (const element_ptr& element : objects) {
    const oil_cpu::object* object = as_object(element.get());
    if (!object) continue;
    const std::string& type = object->type_keyword();
    if (type == indirectnm_common::oil_cannode::keyword) {
      names.push_back(
          {indirectnm_common::node_macro_name(object->name()), object, made_by::node_macro});
    } else if (type == oil_ipdu::keyword) {
      names.push_back({indirectnm_common::frame_structure_name(object->name()), object,
                       made_by::frame_structure});
    } else if (type == oil_message::keyword) {
      const auto* m = dynamic_cast<const oil_message*>(object);
      if (!m) continue;
      auto network = networks.find(m->network_message_name());
      if (network == networks.end() || !carried.insert(network->first).second) continue;
      add_message_fields(*m, network->second->bit_position(), names);
    }
  }
  return names;
}

// How an object made the identifier by a rule, at its declaration. Names an
// object takes as they are need no such note, and never meet as the other
// side of each other: that would be two objects of one name, refused
// already as a redefinition.
void note_made_name(const made_name& name) {
  const std::string object = note_name(name.object->name());
  const std::string identifier = note_name(name.identifier);
  if (name.rule == made_by::message_piece) {
    note_at(name.object->position(),
            message("MESSAGE `%1%' is declared here: it crosses a byte boundary, and %2% holds "
                    "its piece `%3%'") %
                object % indirectnm_common::api_header_file % identifier);
  } else if (name.rule == made_by::frame_structure) {
    note_at(name.object->position(),
            message("IPDU `%1%' is declared here: %2% holds its frame structure `%3%'") % object %
                indirectnm_common::api_header_file % identifier);
  }
}

void note_fixed_name(const fixed_name& fixed) {
  const std::string identifier(fixed.identifier);
  const std::string file(fixed.file);
  if (fixed.from_target) {
    note_at({}, message("`%1%' is declared in the target header %2%, which the generated files "
                        "include") %
                    identifier % file);
  } else {
    note_at({}, message("`%1%' is generated in %2%") % identifier % file);
  }
}

void note_padding_name(const std::string& identifier) {
  note_at({}, message("`%1%' is a padding bit-field name of the frame structures in %2%: "
                      "`reserved' followed by a number is kept for them") %
                  note_name(identifier) % indirectnm_common::api_header_file);
}

// The error at the declaration of `name`'s object; `other_side` says what
// else holds the identifier. A name made by a rule is explained first.
[[noreturn]] void report(const made_name& name, const std::function<void()>& other_side) {
  const oil_cpu::object& object = *name.object;
  error_at(object.position(),
           message("%1% `%2%' collides with the generated C identifier `%3%'") %
               object.type_keyword() % object.name() % name.identifier,
           [&] {
             note_made_name(name);
             other_side();
             note_at({}, message("rename %1% `%2%'") % object.type_keyword() %
                             note_name(object.name()));
           });
}

void report_pair(const made_name& earlier, const made_name& later) {
  const bool later_at_fault = is_own_name(later) || !is_own_name(earlier);
  const made_name& fault = later_at_fault ? later : earlier;
  const made_name& other = later_at_fault ? earlier : later;
  report(fault, [&] { note_made_name(other); });
}

}  // namespace

void check_generated_names(const element_list& objects) {
  if (!com_module_selected()) return;
  const std::vector<made_name> names = made_names(objects);
  std::unordered_map<std::string_view, std::size_t> first;
  first.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const made_name& name = names[i];
    if (const fixed_name* fixed = indirectnm_common::find_fixed_name(name.identifier)) {
      report(name, [fixed] { note_fixed_name(*fixed); });
    }
    if (indirectnm_common::is_padding_field_name(name.identifier)) {
      report(name, [&name] { note_padding_name(name.identifier); });
    }
    auto placed = first.emplace(name.identifier, i);
    if (!placed.second) report_pair(names[placed.first->second], name);
  }
}

const char* translate_name_collisions(const char* english, int language) {
  return lookup_in_table(std::begin(messages), std::end(messages), english, language);
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
