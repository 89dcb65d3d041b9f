// CANNODE: one object per node of the network. Exactly one of them is
// the own node (OWNNODE = TRUE), the node that runs the generated code.
// Whether there is exactly one can only be known once every object has
// been parsed, so the nodes count own nodes while they are parsed and the
// count is checked with the checks of every object of the complete model.
#ifndef VEDRIN_OSEK_INDIRECTNM_COMMON_OIL_CANNODE_H
#define VEDRIN_OSEK_INDIRECTNM_COMMON_OIL_CANNODE_H

#include <cstdint>
#include <memory>
#include <string>

#include "vedrin/osek/module_descriptor.h"
#include "vedrin/osek/module_options.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
struct model_context;

namespace indirectnm_common {

class oil_cannode : public oil_cpu::object {
 public:
  static constexpr char keyword[] = "CANNODE";
  static constexpr char reference_keyword[] = "CANNODE_TYPE";

  // A reference to it is required while the module is selected.
  static constexpr const char* required_with[] = {communication_option, whole_middleware_option};

  // The base parse, then the node's values; counts the own node.
  void parse(const syntax::tree_array& clause) override;

  std::uint32_t node_id() const { return node_id_; }
  const std::string& own_node_text() const { return own_node_; }
  bool is_own_node() const { return own_node_ == "TRUE"; }
  // OWNCANID of the own node; 0 for the others.
  std::uint32_t own_can_id() const { return own_can_id_; }
  std::uint32_t main_use_can_id() const { return main_use_can_id_; }
  std::uint32_t delta_inc() const { return delta_inc_; }
  std::uint32_t delta_dec() const { return delta_dec_; }

 private:
  std::uint32_t node_id_ = 0;
  std::string own_node_;
  std::uint32_t own_can_id_ = 0;
  std::uint32_t main_use_can_id_ = 0;
  std::uint32_t delta_inc_ = 0;
  std::uint32_t delta_dec_ = 0;
};

// Numbers the CANNODE objects from 0 (at most 255), then refuses two nodes
// with one NODEID and two other nodes with one MAINUSECANID.
void check_cannode_objects(const element_list& objects, const model_context& context);
// The module's check of one object in one round (its row's check_object):
// with the tables, the own-node count (exactly one node is the own node)
// at each CANNODE object.
void check_cannode_object(const oil_cpu::object& object, check_round round,
                          const model_context& context);

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin

#endif
