// The abstract factory every factory of the program derives from. It shares
// the run's context (command line, banner invocation, OIL version) and forms
// output paths (the -n rule).
#ifndef VEDRIN_FACTORY_H
#define VEDRIN_FACTORY_H

#include <memory>
#include <string>

#include "vedrin/cmdline.h"
#include "vedrin/run_context.h"

namespace vedrin {

class factory {
 public:
  explicit factory(const run_context& context);
  explicit factory(std::shared_ptr<const run_context> context);
  virtual ~factory();

  // `name` inside the -n directory (created one level deep when missing),
  // unless the name is empty, absolute or a drive name, or -n is not given.
  virtual std::string output_path(const std::string& file_name) const;

  const run_context& context() const { return *context_; }
  const std::shared_ptr<const run_context>& shared_context() const { return context_; }
  const cmdline::option_array& options() const { return context_->options; }
  const std::string& version() const { return context_->oil_version; }

 private:
  std::shared_ptr<const run_context> context_;
};

}  // namespace vedrin

#endif
