// The main factory of the modules whose files are still made by module
// factories (their writers find their module by name through it): one per
// run, sharing the run's context, and reachable as the current factory
// while the run builds the model and generates.
#ifndef VEDRIN_OSEK_OSEK_SG_FACTORY_H
#define VEDRIN_OSEK_OSEK_SG_FACTORY_H

#include <map>
#include <memory>
#include <string>

#include "vedrin/factory.h"
#include "vedrin/osek/module_descriptor.h"
#include "vedrin/osek/osek_sub_factory.h"

namespace vedrin {
namespace osek {

class oil_data;
struct model_context;

class osek_sg_factory : public factory {
 public:
  explicit osek_sg_factory(const run_context& context);

  void register_module(const std::string& key, const std::shared_ptr<osek_sub_factory>& module);
  std::shared_ptr<osek_sub_factory> find_module(const std::string& key) const;

  // The invocation as shown in file banners.
  const std::string& command_line() const { return context().invocation; }

 private:
  std::map<std::string, std::shared_ptr<osek_sub_factory>> modules_;
};

// The factory of the current run, through which the module factories'
// writers find their module and their objects the options. Empty outside a run.
std::shared_ptr<osek_sg_factory>& current_factory();
// Shorthand for current_factory()->options(). REQUIRES: a current factory.
const cmdline::option_array& current_options();

using module_maker =
    std::shared_ptr<osek_sub_factory> (*)(const std::shared_ptr<osek_sg_factory>& main);

// The files of a module made by its factory: the factory, registered under
// `key` with the current factory, stages them under the run's file guard
// itself, so the answer holds none. REQUIRES: a current factory.
module_output generate_through_factory(const oil_data& model, const char* key, module_maker make);

}  // namespace osek
}  // namespace vedrin

#endif
