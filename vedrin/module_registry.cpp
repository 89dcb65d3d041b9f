/*
 * Keeps the one registry behind a function-local pointer, null until asked for.
 */
#include "vedrin/module_registry.h"

namespace vedrin {

namespace {
std::unique_ptr<module_registry>& holder() {
  static std::unique_ptr<module_registry> instance;
  return instance;
}
}  // namespace

module_registry& registry() {
  auto& r = holder();
  if (!r) {
    r = std::make_unique<module_registry>();
    // Already stored, so a nested registry() call returns it instead of recursing.
    register_installed_modules(r.get());
  }
  return *r;
}

// References taken from registry() dangle afterwards.
void reset_registry() { holder().reset(); }

}  // namespace vedrin
