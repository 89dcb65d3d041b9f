// A COM file makes an identifier from a name of the configuration in two
// ways: it takes the name as it is (a CANNODE's node macro, the bit-field and
// access macro of a MESSAGE within one byte), or it adds a suffix (an IPDU's
// frame structure "<IPDU>_def", the pieces "<MESSAGE>_1" to "<MESSAGE>_9" of
// a MESSAGE that crosses a byte boundary). Two suffixed identifiers of
// different objects differ, since their objects' names do; two names taken
// as they are differ, since a second object of one name is refused as a
// redefinition; and no fixed name ends like a suffixed identifier (the
// registry's test holds it to that). So every collision has a name taken as
// it is on one side, and the check looks up only those names: among the
// fixed names, the padding names and the suffixed identifiers. The error is
// at that name's declaration, since renaming it is the fix.
#include "vedrin/osek/indirectnm_com/name_collisions.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "vedrin/osek/indirectnm_com/can_com_module.h"
#include "vedrin/osek/indirectnm_com/com_objects.h"
#include "vedrin/osek/indirectnm_com/ipdu_bit_fields.h"
#include "vedrin/osek/indirectnm_com/oil_cancom.h"
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"
#include "vedrin/osek/indirectnm_com/oil_message.h"
#include "vedrin/osek/indirectnm_com/oil_networkmessage.h"
#include "vedrin/osek/indirectnm_common/generated_names.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/word_table.h"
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
    {"`%1%' is a word the C compiler keeps for itself (the preprocessor's operator or a keyword "
     "since C11): no macro can have its name",
     "`%1%'はCコンパイラ自身の語です(プリプロセッサの演算子かC11からのキーワード): "
     "マクロの名前にはできません"},
    {"rename %1% `%2%'", "%1% `%2%'の名前を変えてください"},
};

// The objects whose names become C identifiers, read from the CPU section.
struct identifier_sources {
  std::vector<const oil_cpu::object*> as_they_are;  // in declaration order
  // IPDUs and split MESSAGEs by name; the numbers index `ipdus` and
  // `split_messages` from 1.
  std::vector<const oil_cpu::object*> ipdus;
  word_table ipdu_names;
  struct split_message {
    const oil_message* message;
    std::uint64_t pieces;
  };
  std::vector<split_message> split_messages;
  word_table split_message_names;
};

// The network messages by name, for the messages to find their bit
// positions: indexes into `list`, from 1.
struct network_index {
  std::vector<const oil_networkmessage*> list;
  word_table by_name;
};

network_index index_network_messages(const element_list& objects) {
  network_index index;
  for (const element_ptr& element : objects) {
    const auto* n = object_of_type<oil_networkmessage>(element.get());
    if (!n || n->name().empty()) continue;
    index.list.push_back(n);
    index.by_name.insert(n->name(), static_cast<std::uint32_t>(index.list.size()));
  }
  return index;
}

// Only the first message naming a network message is carried in its frame
// (the later ones are warned about), so only it makes identifiers. Sizes
// beyond a frame are refused elsewhere; here they are bounded to one.
void add_message(const oil_message& message, const network_index& networks,
                 std::vector<bool>& carried, identifier_sources& sources) {
  if (message.network_message_name().empty()) return;
  const std::uint32_t n = networks.by_name.find(message.network_message_name(), 0);
  if (n == 0 || carried[n]) return;
  carried[n] = true;
  const std::uint64_t size = std::min<std::uint64_t>(message.message_size(), 64);
  const std::uint64_t pieces = message_piece_count(networks.list[n - 1]->bit_position(), size);
  if (pieces == 0) {
    sources.as_they_are.push_back(&message);
    return;
  }
  sources.split_messages.push_back({&message, pieces});
  sources.split_message_names.insert(message.name(),
                                     static_cast<std::uint32_t>(sources.split_messages.size()));
}

identifier_sources read_sources(const element_list& objects) {
  const network_index networks = index_network_messages(objects);
  std::vector<bool> carried(networks.list.size() + 1, false);
  identifier_sources sources;
  for (const element_ptr& element : objects) {
    if (!element || element->name().empty()) continue;
    if (const auto* node = object_of_type<indirectnm_common::oil_cannode>(element.get())) {
      sources.as_they_are.push_back(node);
    } else if (const auto* ipdu = object_of_type<oil_ipdu>(element.get())) {
      sources.ipdus.push_back(ipdu);
      sources.ipdu_names.insert(ipdu->name(), static_cast<std::uint32_t>(sources.ipdus.size()));
    } else if (const auto* m = object_of_type<oil_message>(element.get())) {
      add_message(*m, networks, carried, sources);
    }
  }
  return sources;
}

void note_fixed_name(const run_diagnostics& diagnostics, const fixed_name& fixed) {
  const std::string identifier(fixed.identifier);
  const std::string file(fixed.file);
  if (fixed.from_target) {
    note_at(diagnostics, {},
            message("`%1%' is declared in the target header %2%, which the generated files "
                    "include") %
                identifier % file);
  } else {
    note_at(diagnostics, {}, message("`%1%' is generated in %2%") % identifier % file);
  }
}

void note_padding_name(const run_diagnostics& diagnostics, const std::string& identifier) {
  note_at(diagnostics, {},
          message("`%1%' is a padding bit-field name of the frame structures in %2%: "
                  "`reserved' followed by a number is kept for them") %
              note_name(identifier) % indirectnm_common::api_header_file);
}

void note_frame_structure(const run_diagnostics& diagnostics, const oil_cpu::object& ipdu,
                          const std::string& identifier) {
  note_at(diagnostics, ipdu.position(),
          message("IPDU `%1%' is declared here: %2% holds its frame structure `%3%'") %
              note_name(ipdu.name()) % indirectnm_common::api_header_file % note_name(identifier));
}

void note_piece(const run_diagnostics& diagnostics, const oil_cpu::object& message_object,
                const std::string& identifier) {
  note_at(diagnostics, message_object.position(),
          message("MESSAGE `%1%' is declared here: it crosses a byte boundary, and %2% holds its "
                  "piece `%3%'") %
              note_name(message_object.name()) % indirectnm_common::api_header_file %
              note_name(identifier));
}

// The error at the declaration of the object whose name is taken;
// `other_side` says what else holds it.
[[noreturn]] void report(const oil_cpu::object& object, const std::function<void()>& other_side) {
  const run_diagnostics& diagnostics = diagnostics_of(object);
  error_at(diagnostics, object.position(),
           message("%1% `%2%' collides with the generated C identifier `%3%'") %
               object.type_keyword() % object.name() % object.name(),
           [&] {
             other_side();
             note_at(
                 diagnostics, {},
                 message("rename %1% `%2%'") % object.type_keyword() % note_name(object.name()));
           });
}

// The object whose suffixed identifier `name` is, or null.
const oil_cpu::object* suffixed_source(const identifier_sources& sources, std::string_view name) {
  constexpr std::string_view structure_suffix = "_def";
  if (name.size() > structure_suffix.size() &&
      name.substr(name.size() - structure_suffix.size()) == structure_suffix) {
    const std::uint32_t i =
        sources.ipdu_names.find(name.substr(0, name.size() - structure_suffix.size()), 0);
    if (i != 0) return sources.ipdus[i - 1];
  }
  const std::size_t n = name.size();
  if (n > 2 && name[n - 2] == '_' && name[n - 1] >= '1' && name[n - 1] <= '9') {
    const std::uint32_t i = sources.split_message_names.find(name.substr(0, n - 2), 0);
    if (i != 0 && sources.split_messages[i - 1].pieces >= std::uint64_t(name[n - 1] - '0')) {
      return sources.split_messages[i - 1].message;
    }
  }
  return nullptr;
}

}  // namespace

void check_generated_names(const element_list& objects, const model_context& context) {
  if (!communication_selected(context)) return;
  const identifier_sources sources = read_sources(objects);
  for (const oil_cpu::object* object : sources.as_they_are) {
    const std::string& name = object->name();
    if (const fixed_name* fixed = indirectnm_common::find_fixed_name(name)) {
      report(*object, [&] { note_fixed_name(context.diagnostics, *fixed); });
    }
    if (indirectnm_common::is_compiler_word(name)) {
      report(*object, [&] {
        note_at(context.diagnostics, {},
                message("`%1%' is a word the C compiler keeps for itself (the preprocessor's "
                        "operator or a keyword since C11): no macro can have its name") %
                    name);
      });
    }
    if (indirectnm_common::is_padding_field_name(name)) {
      report(*object, [&] { note_padding_name(context.diagnostics, name); });
    }
    if (const oil_cpu::object* source = suffixed_source(sources, name)) {
      if (source->type_keyword() == oil_ipdu::keyword) {
        report(*object, [&] { note_frame_structure(context.diagnostics, *source, name); });
      }
      report(*object, [&] { note_piece(context.diagnostics, *source, name); });
    }
  }
}

const message_table name_collision_texts = table_of(messages);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
