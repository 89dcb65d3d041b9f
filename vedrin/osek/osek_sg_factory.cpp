// Module registration and the current-factory holder. The creators of the
// lexer, parser, model root and attribute types live beside those classes.
#include "vedrin/osek/osek_sg_factory.h"

namespace vedrin {
namespace osek {

osek_sg_factory::osek_sg_factory(const run_context& context) : factory(context) {}

namespace {
template <class List, class Getter>
void append_from(List& target, const osek_sub_factory& module, Getter get) {
  const List& items = get(module);
  target.insert(target.end(), items.begin(), items.end());
}
}  // namespace

// The merged lists always hold the main factory's own entries, then those of
// every module in key order; rebuilding them on each registration keeps that
// true whatever order registration happens in.
void osek_sg_factory::register_module(const std::string& key,
                                      const std::shared_ptr<osek_sub_factory>& module) {
  modules_[key] = module;
  builder_list specs, attr_defs = own_attr_def_builders(), ref_defs, objects;
  checker_list checks;
  for (const auto& entry : modules_) {
    const osek_sub_factory& m = *entry.second;
    append_from(specs, m, [](const osek_sub_factory& f) -> const builder_list& { return f.spec_builders(); });
    append_from(ref_defs, m, [](const osek_sub_factory& f) -> const builder_list& { return f.ref_def_builders(); });
    append_from(objects, m, [](const osek_sub_factory& f) -> const builder_list& { return f.object_builders(); });
    append_from(checks, m, [](const osek_sub_factory& f) -> const checker_list& { return f.checkers(); });
  }
  spec_builders_ = std::move(specs);
  attr_def_builders_ = std::move(attr_defs);
  ref_def_builders_ = std::move(ref_defs);
  object_builders_ = std::move(objects);
  checkers_ = std::move(checks);
}

std::shared_ptr<osek_sub_factory> osek_sg_factory::find_module(const std::string& key) const {
  auto it = modules_.find(key);
  return it == modules_.end() ? nullptr : it->second;
}

std::shared_ptr<osek_sg_factory>& current_factory() {
  static std::shared_ptr<osek_sg_factory> current;
  return current;
}

const cmdline::option_array& current_options() { return current_factory()->options(); }

}  // namespace osek
}  // namespace vedrin
