// The abstract factory every factory of the program derives from. It keeps
// its own copy of the parsed command line and the version text of the
// input's OIL_VERSION statement, and forms output paths (the -n rule).
#ifndef VEDRIN_FACTORY_H
#define VEDRIN_FACTORY_H

#include <memory>
#include <string>

#include "vedrin/cmdline.h"

namespace vedrin {

class factory {
 public:
  factory(const cmdline::option_array& options, std::string version);
  virtual ~factory();

  // `name` inside the -n directory (created one level deep when missing),
  // unless the name is empty, absolute or a drive name, or -n is not given.
  virtual std::string output_path(const std::string& file_name) const;

  const cmdline::option_array& options() const { return *options_; }
  const std::string& version() const { return version_; }

 private:
  std::shared_ptr<const cmdline::option_array> options_;
  std::string version_;
};

}  // namespace vedrin

#endif
