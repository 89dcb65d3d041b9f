// Module registration and the current-factory holder.
#include "vedrin/osek/osek_sg_factory.h"

namespace vedrin {
namespace osek {

osek_sg_factory::osek_sg_factory(const run_context& context) : factory(context) {}

// A second registration under the same key replaces the first; the map shares ownership of the
// module.
void osek_sg_factory::register_module(const std::string& key,
                                      const std::shared_ptr<osek_sub_factory>& module) {
  modules_[key] = module;
}

std::shared_ptr<osek_sub_factory> osek_sg_factory::find_module(const std::string& key) const {
  auto it = modules_.find(key);
  return it == modules_.end() ? nullptr : it->second;
}

// Returned by reference so that the run can set and clear the holder itself; it starts out null.
std::shared_ptr<osek_sg_factory>& current_factory() {
  static std::shared_ptr<osek_sg_factory> current;
  return current;
}

const cmdline::option_array& current_options() { return current_factory()->options(); }

module_output generate_through_factory(const oil_data& model, const char* key, module_maker make) {
  const std::shared_ptr<osek_sg_factory>& main = current_factory();
  const std::shared_ptr<osek_sub_factory> module = make(main);
  // Must come before generate(): the writers look their module up by key while writing, and a
  // writer that finds none leaves its functions out.
  main->register_module(key, module);
  module->generate(model);
  return {};
}

}  // namespace osek
}  // namespace vedrin
