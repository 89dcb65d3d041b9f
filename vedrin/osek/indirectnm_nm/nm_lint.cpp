#include "vedrin/osek/indirectnm_nm/nm_lint.h"

#include "vedrin/osek/indirectnm_common/oil_cancommon.h"

#include <iterator>

#include "vedrin/lint.h"
#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/indirectnm_nm/oil_cannm.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/module_lint.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

namespace {

using indirectnm_common::oil_cannode;

const char not_the_own_node[] =
    "MYNODEID %1% of `%2%' does not name the own node `%3%', which is node %4% in the order of "
    "the CANNODE objects";
const char names_other_node[] = "MYNODEID %1% names `%2%' (NODEID %3%), row %1% of CAN_NM_NODE_CFG_TBL";
const char names_no_row[] = "CAN_NM_NODE_CFG_TBL has %1% rows: MYNODEID %2% names none of them";
const char own_node_here[] = "the own node `%1%' is declared here";
const char write_my_node_id[] = "write `MYNODEID = %1%;'";

// Each entry reuses the constant that is passed to message(), so key and use cannot drift apart. A
// translation may repeat or reorder placeholders, as the first one does with %3%.
const message_pair texts[] = {
    {not_the_own_node,
     "`%2%'のMYNODEID %1%は自ノード`%3%'を指していません: "
     "`%3%'はCANNODEオブジェクトの並びで%4%番(0始まり)です"},
    {names_other_node,
     "MYNODEID %1%が指すのは`%2%'(NODEID %3%)、CAN_NM_NODE_CFG_TBLの%1%番の行です"},
    {names_no_row, "CAN_NM_NODE_CFG_TBLの行は%1%個です: MYNODEID %2%はどの行も指していません"},
    {own_node_here, "自ノード`%1%'はここで宣言されています"},
    {write_my_node_id, "`MYNODEID = %1%;'と記述してください"},
};

// The index of the one own node among `nodes`, or -1 when there is none
// or more than one (the node checks report those).
long own_node_index(const std::vector<std::shared_ptr<oil_cannode>>& nodes) {
  long found = -1;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i]->is_own_node()) continue;
    // A second own node makes the answer ambiguous: FALSE, TRUE, FALSE gives 1, but TRUE, FALSE,
    // TRUE gives -1.
    if (found >= 0) return -1;
    found = static_cast<long>(i);
  }
  return found;
}

void lint_one_my_node_id(const run_diagnostics& diagnostics, const lint_settings& lint,
                         const oil_cpu::object& nm,
                         const std::vector<std::shared_ptr<oil_cannode>>& nodes, std::size_t own) {
  const std::uint32_t index = optional_number(nm, "MYNODEID");
  if (index == own) return;
  const oil_cannode& own_node = *nodes[own];
  lint_warning(
      diagnostics, lint, "mynodeid", attribute_position(nm, "MYNODEID"),
      message(not_the_own_node) % index % note_name(nm.name()) % note_name(own_node.name()) % own,
      [&] {
        if (index < nodes.size()) {
          const oil_cannode& named = *nodes[index];
          note_at(diagnostics, named.position(),
                  message(names_other_node) % index % note_name(named.name()) % named.node_id());
        } else {
          note_at(diagnostics, source_position(), message(names_no_row) % nodes.size() % index);
        }
        note_at(diagnostics, own_node.position(),
                message(own_node_here) % note_name(own_node.name()));
        note_at(diagnostics, source_position(), message(write_my_node_id) % own);
      });
}

}  // namespace

void lint_my_node_id(const element_list& objects, const model_context& context) {
  const auto nodes = objects_of<oil_cannode>(objects);
  const long own = own_node_index(nodes);
  if (own < 0) return;
  for (const auto& nm : objects_of<oil_cannm>(objects)) {
    lint_one_my_node_id(context.diagnostics, context.run.lint, *nm, nodes,
                        static_cast<std::size_t>(own));
  }
}

// NM reads the main cycle of the first CANCOMMON object.
void lint_tob_time(const element_list& objects, const model_context& context) {
  const oil_cpu::object* common = first_object(objects, indirectnm_common::oil_cancommon::keyword);
  if (!common) return;
  for (const auto& nm : objects_of<oil_cannm>(objects)) {
    if (optional_value(*nm, "USEMONITOR") == "TOB") {
      lint_main_cycle(context.diagnostics, context.run.lint, *nm, "USEMONITOR.TOB.TOBTIME",
                      *common);
    }
  }
}

const message_table nm_lint_texts = table_of(texts);

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
