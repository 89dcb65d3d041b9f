// The parts every factory shares: the run's context and the -n rule for
// output paths.
#include "vedrin/factory.h"

#include "vedrin/output_path.h"

namespace vedrin {

factory::factory(const run_context& context)
    : context_(std::make_shared<const run_context>(context)) {}

factory::factory(std::shared_ptr<const run_context> context) : context_(std::move(context)) {}

factory::~factory() = default;

std::string factory::output_path(const std::string& file_name) const {
  return vedrin::output_path(context_->options, file_name);
}

}  // namespace vedrin
