// The node values, the own-node rule and the uniqueness of node
// identifiers.
#include "vedrin/osek/indirectnm_common/oil_cannode.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/module_options.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

namespace {

const char equal_values[] = "attribute `%1%' in %2% and `%3%' in %4% are `%5%'";

// How many CANNODE objects of the model have OWNNODE = TRUE; counted once
// per model, as every node's check asks.
struct own_node_count {
  explicit own_node_count(const oil_data& model);
  unsigned count = 0;
};

own_node_count::own_node_count(const oil_data& model) {
  for (const auto& node : objects_of<oil_cannode>(cpu_objects(model))) {
    if (node->is_own_node()) ++count;
  }
}

// The notes name the first two own nodes: enough to see the conflict, and
// a count of hundreds would say nothing more.
void check_own_node_count(const run_diagnostics& diagnostics, const oil_cannode& node) {
  const unsigned own_nodes = node.root()->derived<own_node_count>().count;
  if (own_nodes >= 2) {
    error_at(
        diagnostics, {},
        message("Two or more TRUE cannot be set to attribute `%1%' of CANNODE object.") % "OWNNODE",
        [&] {
          if (!node.root()) return;
          int shown = 0;
          const oil_cannode* second = nullptr;
          for (const auto& other : objects_of<oil_cannode>(sibling_objects(node))) {
            if (!other->is_own_node()) continue;
            if (shown++ == 2) break;
            second = other.get();
            note_at(diagnostics, attribute_position(*other, "OWNNODE"),
                    message("`%1%' sets OWNNODE = TRUE here") % note_name(other->name()));
          }
          if (shown >= 2 && second) {
            note_at(diagnostics, {},
                    message("only the node the generated code runs on has OWNNODE = TRUE: "
                            "set OWNNODE = FALSE { MAINUSECANID = <the CAN-ID it sends>; } "
                            "in `%1%'") %
                        note_name(second->name()));
          }
        });
  }
  if (own_nodes == 0) {
    error_at(diagnostics, {},
             message("OWNNODE ( Attribute `%1%' of `%2%' object is specified for `%3%' ) is "
                     "undefined.") %
                 "OWNNODE" % oil_cannode::keyword % "TRUE",
             [&] {
               note_at(diagnostics, {},
                       message("mark the node the generated code runs on with OWNNODE = TRUE "
                               "{ OWNCANID = <its CAN-ID>; }; every other node has "
                               "OWNNODE = FALSE"));
             });
  }
}

using named_value = std::pair<const oil_cannode*, std::uint32_t>;

// The largest NODEID: the node table of NM is indexed by one byte.
const std::uint32_t last_node_id = 255;

// After two nodes with one NODEID: the first few NODEIDs no node has.
void note_free_values(const run_diagnostics& diagnostics, const std::vector<named_value>& entries,
                      const oil_cannode& second) {
  std::vector<std::uint32_t> used;
  for (const named_value& entry : entries) used.push_back(entry.second);
  const std::string list = free_numbers(used, last_node_id);
  if (list.empty()) return;
  note_at(diagnostics, {},
          message("the NODEIDs free are %1%; give `%2%' one of them") % list %
              note_name(second.name()));
}

// The first pair of entries i before j with equal values: the earliest
// entry whose value comes again, and the next entry with that value. `path`
// leads to the value within a node; an identifier is shown in hexadecimal
// too.
void check_unique(const run_diagnostics& diagnostics, const std::vector<named_value>& entries,
                  const char* attribute, const char* path, bool identifier) {
  // The entries ordered by value, then by place: each value's first two
  // places stand side by side (one vector rather than a node per entry).
  std::vector<std::pair<std::uint32_t, std::size_t>> by_value;
  by_value.reserve(entries.size());
  for (std::size_t k = 0; k < entries.size(); ++k) by_value.emplace_back(entries[k].second, k);
  std::sort(by_value.begin(), by_value.end());
  std::size_t i = entries.size();
  std::size_t j = entries.size();
  for (std::size_t k = 1; k < by_value.size(); ++k) {
    const bool first_repeat = by_value[k].first == by_value[k - 1].first &&
                              (k == 1 || by_value[k - 2].first != by_value[k].first);
    if (first_repeat && by_value[k - 1].second < i) {
      i = by_value[k - 1].second;
      j = by_value[k].second;
    }
  }
  if (j == entries.size()) return;
  const oil_cannode& first = *entries[i].first;
  const oil_cannode& second = *entries[j].first;
  error_at(diagnostics, {},
           message(equal_values) % attribute % first.name() % attribute % second.name() %
               decimal(entries[i].second),
           [&] {
             note_declared(diagnostics, first);
             note_declared(diagnostics, second);
             if (identifier) {
               note_identifier(diagnostics, attribute_position(second, path), entries[j].second);
             } else {
               note_free_values(diagnostics, entries, second);
             }
           });
}

}  // namespace

bool communication_selected(const model_context& context) {
  return context.options.has(whole_middleware_option) || context.options.has(communication_option);
}

void oil_cannode::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  // Read in one walk each, in the order of the checks they make.
  const std::string* values[4];
  typed_values_below(*this, {},
                     {{"NODEID", "UINT32"}, {"OWNNODE", "BOOLEAN"}, {"DELTAINC", "UINT32"},
                      {"DELTADEC", "UINT32"}},
                     values);
  node_id_ = to_uint32(*values[0]);
  own_node_ = *values[1];
  delta_inc_ = to_uint32(*values[2]);
  delta_dec_ = to_uint32(*values[3]);
  const std::string* can_id[1];
  if (is_own_node()) {
    typed_values_below(*this, {"OWNNODE", "TRUE"}, {{"OWNCANID", "UINT32"}}, can_id);
    own_can_id_ = to_uint32(*can_id[0]);
    main_use_can_id_ = 0;
  } else {
    typed_values_below(*this, {"OWNNODE", "FALSE"}, {{"MAINUSECANID", "UINT32"}}, can_id);
    main_use_can_id_ = to_uint32(*can_id[0]);
    own_can_id_ = 0;
  }
}

void check_cannode_object(const oil_cpu::object& object, check_round round,
                          const model_context& context) {
  const run_diagnostics& diagnostics = context.diagnostics;
  if (round != check_round::tables) return;
  if (const auto* node = object_of_type<oil_cannode>(&object))
    check_own_node_count(diagnostics, *node);
}

void check_cannode_objects(const element_list& objects, const model_context& context) {
  const run_diagnostics& diagnostics = context.diagnostics;
  number_objects<oil_cannode>(diagnostics, objects, 0, 255);
  const auto nodes = objects_of<oil_cannode>(objects);
  std::vector<named_value> node_ids;
  std::vector<named_value> main_use_ids;
  for (const auto& node : nodes) {
    node_ids.emplace_back(node.get(), node->node_id());
    if (!node->is_own_node()) main_use_ids.emplace_back(node.get(), node->main_use_can_id());
  }
  check_unique(diagnostics, node_ids, "NODEID", "NODEID", false);
  check_unique(diagnostics, main_use_ids, "MAINUSECANID", "OWNNODE.FALSE.MAINUSECANID", true);
}

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
