/*
 * Holds one registry, built when first asked for and dropped on a reset or a new list.
 */
#include "vedrin/module_registry.h"

namespace vedrin {

namespace {
std::unique_ptr<module_registry>& holder() {
  static std::unique_ptr<module_registry> instance;
  return instance;
}
module_list installed_list = nullptr;
}  // namespace

void install_module_list(module_list list) {
  installed_list = list;
  holder().reset();
}

module_registry& registry() {
  auto& r = holder();
  if (!r) {
    r = std::make_unique<module_registry>();
    if (installed_list) installed_list(r.get());
  }
  return *r;
}

// References obtained from registry() end here; the next call builds afresh.
void reset_registry() { holder().reset(); }

}  // namespace vedrin
