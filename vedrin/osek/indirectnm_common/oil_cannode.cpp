// The node values, the own-node rule and the uniqueness of node
// identifiers. The IPDU objects are read by their type keyword and dotted
// paths, so this module does not depend on the communication module.
#include "vedrin/osek/indirectnm_common/oil_cannode.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

namespace {

unsigned own_nodes = 0;

const char not_in_ipdu[] = "`%1%(%2%)' of `%3%' object doesn't exist in `%4%' of `%5%' object";
const char equal_values[] = "attribute `%1%' in %2% and `%3%' in %4% are `%5%'";

// The CAN identifiers of the IPDU objects, split by direction. Every node
// needs them, so the model keeps them once made (oil_data::derived).
struct ipdu_ids {
  explicit ipdu_ids(const oil_data& model);
  std::vector<std::uint32_t> received;
  std::vector<std::uint32_t> sent;
};

ipdu_ids::ipdu_ids(const oil_data& model) {
  for (const element_ptr& element : cpu_objects(model)) {
    auto object = dynamic_cast<const oil_cpu::object*>(element.get());
    if (!object || object->type_keyword() != "IPDU") continue;
    const std::uint32_t can_id = optional_number(*object, "CANID");
    if (optional_value(*object, "IPDUPROPERTY") == "RECEIVED") {
      received.push_back(can_id);
    } else {
      sent.push_back(can_id);
    }
  }
}

bool contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void check_own_node_count() {
  if (own_nodes >= 2) {
    reporter().error(
        message("Two or more TRUE cannot be set to attribute `%1%' of CANNODE object.") %
        "OWNNODE");
  }
  if (own_nodes == 0) {
    reporter().error(
        message(
            "OWNNODE ( Attribute `%1%' of `%2%' object is specified for `%3%' ) is undefined.") %
        "OWNNODE" % "CANNODE" % "TRUE");
  }
}

// The first pair of (name, value) entries i before j with equal values.
void check_unique(const std::vector<std::pair<std::string, std::uint32_t>>& entries,
                  const char* attribute) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[i].second == entries[j].second) {
        reporter().error(message(equal_values) % attribute % entries[i].first % attribute %
                         entries[j].first % decimal(entries[i].second));
      }
    }
  }
}

}  // namespace

unsigned own_node_count() { return own_nodes; }
void reset_own_node_count() { own_nodes = 0; }

bool oil_cannode::ref::must_resolve() const {
  return any_option({"-indirectnm_canmw", "-indirectnm_cancom"});
}

void oil_cannode::parse(const syntax::tree_array& clause) {
  oil_cpu::object::parse(clause);
  node_id_ = typed_number(*this, "NODEID");
  own_node_ = typed_value(*this, "OWNNODE", "BOOLEAN");
  delta_inc_ = typed_number(*this, "DELTAINC");
  delta_dec_ = typed_number(*this, "DELTADEC");
  if (is_own_node()) {
    own_can_id_ = typed_number(*this, "OWNNODE.TRUE.OWNCANID");
    main_use_can_id_ = 0;
    ++own_nodes;
  } else {
    main_use_can_id_ = typed_number(*this, "OWNNODE.FALSE.MAINUSECANID");
    own_can_id_ = 0;
  }
}

std::shared_ptr<kernel_cfg::initial_block> oil_cannode::make_initial_block() {
  auto block = named_initial_block<inib>(*this);
  check_own_node_count();
  if (any_option({"-indirectnm_canmw", "-indirectnm_cancom"})) {
    const ipdu_ids& ids = root()->derived<ipdu_ids>();
    if (!is_own_node() && !contains(ids.received, main_use_can_id_)) {
      reporter().error(message(not_in_ipdu) % decimal(main_use_can_id_) % "MAINUSECANID" %
                       "CANNODE" % "CANID" % "IPDU");
    }
    if (is_own_node() && !contains(ids.sent, own_can_id_)) {
      reporter().error(message(not_in_ipdu) % decimal(own_can_id_) % "OWNNODE" % "CANNODE" %
                       "CANID" % "IPDU");
    }
  }
  block->set_value("NodeId", decimal(node_id_));
  block->set_value("OwnNode", own_node_);
  block->set_value("MainUseCanId", decimal(main_use_can_id_));
  block->set_value("DeltaInc", decimal(delta_inc_));
  block->set_value("DeltaDec", decimal(delta_dec_));
  return block;
}

std::shared_ptr<kernel_id::id_number> oil_cannode::make_id_number() {
  return named_id_number<idb>(*this);
}

void check_cannode_objects(const element_list& objects) {
  number_objects<oil_cannode>(objects, 0, 255);
  std::vector<std::pair<std::string, std::uint32_t>> node_ids;
  std::vector<std::pair<std::string, std::uint32_t>> main_use_ids;
  for (const auto& node : objects_of<oil_cannode>(objects)) {
    node_ids.emplace_back(node->name(), node->node_id());
    if (!node->is_own_node()) main_use_ids.emplace_back(node->name(), node->main_use_can_id());
  }
  check_unique(node_ids, "NODEID");
  check_unique(main_use_ids, "MAINUSECANID");
}

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
