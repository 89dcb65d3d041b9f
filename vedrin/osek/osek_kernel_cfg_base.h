// Base of every module's source-file writer: the banner, the fixed body
// order (includes, then the module's source functions) and the collection
// of initial blocks from the model.
#ifndef VEDRIN_OSEK_OSEK_KERNEL_CFG_BASE_H
#define VEDRIN_OSEK_OSEK_KERNEL_CFG_BASE_H

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "vedrin/kernel_cfg.h"

namespace vedrin {
namespace osek {

class oil_data;

class osek_kernel_cfg_base : public kernel_cfg {
 public:
  class initial_block : public kernel_cfg::initial_block {};

  osek_kernel_cfg_base(std::string module_key, std::string source_path, std::string header_path);

  void write_body(std::ostream& out) override;
  void write_header(std::ostream& out) override;

  virtual void write_includes(std::ostream&) {}
  virtual void write_functions(std::ostream& out);

  // Asks every object of the CPU section, in declaration order, for its
  // initial block and files it under the object's type keyword.
  void collect_initial_blocks(const oil_data& root);
};

using kernel_cfg_function = std::function<void(const kernel_cfg& writer, std::ostream& out)>;
using kernel_cfg_function_list = std::vector<kernel_cfg_function>;

}  // namespace osek
}  // namespace vedrin

#endif
