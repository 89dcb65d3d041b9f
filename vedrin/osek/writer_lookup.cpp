#include "vedrin/osek/writer_lookup.h"

#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/osek_sg_factory.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

std::shared_ptr<osek_sub_factory> writer_module(const cfg_base& writer) {
  const auto& main = current_factory();
  return main ? main->find_module(writer.name()) : nullptr;
}

// The model guarantees the root's three children and that the CPU section
// holds objects only; anything else is a broken invariant, not an input error.
std::vector<std::shared_ptr<oil_cpu::object>> model_objects(const oil_data& root) {
  std::shared_ptr<oil_cpu> cpu = root.child_count() == 3 ? root.cpu() : nullptr;
  if (!cpu) fail_internal("model root without its CPU section");
  std::vector<std::shared_ptr<oil_cpu::object>> objects;
  objects.reserve(cpu->child_count());
  for (const element_ptr& child : cpu->children()) {
    if (!as_object(child.get())) fail_internal("CPU section child that is not an object");
    objects.push_back(std::static_pointer_cast<oil_cpu::object>(child));
  }
  return objects;
}

const std::string& object_keyword(const oil_cpu::object& object) {
  if (!object.spec()) fail_internal("object without its object type");
  return object.spec()->name();
}

}  // namespace osek
}  // namespace vedrin
