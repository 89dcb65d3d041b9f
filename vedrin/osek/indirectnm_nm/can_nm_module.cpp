// The CAN network management module's row.
#include "vedrin/osek/indirectnm_nm/can_nm_module.h"

#include <iterator>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/generated_file.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/indirectnm_nm/can_nm_def_writer.h"
#include "vedrin/osek/indirectnm_nm/can_nm_table_writer.h"
#include "vedrin/osek/indirectnm_nm/nm_lint.h"
#include "vedrin/osek/indirectnm_nm/oil_cannm.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/output_path.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

namespace {

const char usage_line[] =
    "  -indirectnm_cannm      Use InDirectNM compatible CANNM (NON-OS) Module\n";

const message_pair messages[] = {
    {usage_line, "  -indirectnm_cannm     非OS InDirectNM対応 CANNMモジュールを使用します\n"},
    {"attribute `%1%' of `%2%'(%3%) should be a multiple at the `%4%'",
     "`%3%'(%2%)の属性値`%1%'は`%4%'の倍数でなければなりません"},
};

constexpr message_table own_texts = table_of(messages);

using indirectnm_common::oil_cannode;

// The CANNODE objects in declaration order; none is an error, as a table
// of no nodes is not valid C.
std::vector<std::shared_ptr<oil_cannode>> the_nodes(const oil_data& model) {
  std::vector<std::shared_ptr<oil_cannode>> nodes = objects_of<oil_cannode>(cpu_objects(model));
  if (nodes.empty()) report_no_object(model, oil_cannode::keyword);
  return nodes;
}

// can_nm_csw.h declares NodeCfgStsType; can_nm_def.h sizes the table.
const char table_includes[] =
    "#include \"can_cmn.h\"\n"
    "#include \"can_nm_csw.h\"\n"
    "#include \"can_nm_def.h\"\n"
    "#include \"can_nm_ext.h\"\n\n";

}  // namespace

module_output generate(const oil_data& model, const model_context& context) {
  // The selecting option never carries a value, so the default names apply.
  const std::string header =
      module_file_path(context.options, network_management_option, "can_nm_def.h");
  check_objects_for_headers(model);
  const cannm_record settings = the_object<oil_cannm>(model).record();
  const auto nodes = the_nodes(model);
  const std::string source =
      module_file_path(context.options, network_management_option, "can_nm_table.c");
  check_objects_for_tables(model);

  body_stream definitions;
  write_cannm_macros(settings, definitions);
  // The nodes are numbered from 0 in declaration order.
  write_mon_node_max(static_cast<std::uint32_t>(nodes.back()->id()) + 1, definitions);
  std::vector<node_steps> rows;
  rows.reserve(nodes.size());
  for (const auto& node : nodes) {
    rows.push_back({node->delta_inc(), node->delta_dec(), node->node_id()});
  }
  body_stream table;
  table << table_includes;
  write_node_table(rows, table);

  module_output output;
  output.files.push_back(c_header(context.run, header, definitions.str()));
  output.files.push_back(c_source(context.run, source, table.str()));
  return output;
}

namespace {
// The module is selected exactly when a reference to its objects is required.
constexpr const auto& selecting = oil_cannm::required_with;
constexpr const char* words[] = {network_management_option};
constexpr const char* usage[] = {usage_line};
constexpr object_type types[] = {object_type_of<oil_cannm>(selecting)};
constexpr model_check checks[] = {&check_cannm_objects};
constexpr model_check lint_checks[] = {&lint_my_node_id, &lint_tob_time};
constexpr const message_table* texts[] = {&own_texts, &nm_lint_texts};
}  // namespace

constexpr module_descriptor module = {
    "can_nm", selecting, words, usage, types, checks, lint_checks, "impl_indirectnm_cannm.oil",
    nullptr,  texts,     {},    &generate, &check_cannm_object,
};

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
