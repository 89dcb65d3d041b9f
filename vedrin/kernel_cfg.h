// Writer of a generated C source file, with the table of initial blocks the
// objects of the model make for it.
#ifndef VEDRIN_KERNEL_CFG_H
#define VEDRIN_KERNEL_CFG_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vedrin/cfg_base.h"

namespace vedrin {

// The text of a generated C source: the banner, the body (its include lines
// first) and one more end of line.
std::string kernel_cfg_text(const std::string& banner, const std::string& body);

class kernel_cfg : public cfg_base {
 public:
  // What one object gives the source writers: a module derives its own
  // record with the values its tables print.
  class initial_block {
   public:
    virtual ~initial_block() = default;
  };
  using block_list = std::vector<std::shared_ptr<initial_block>>;

  kernel_cfg(std::string name, std::string path, std::string header_path);

  // header, then body.
  void write(std::ostream& out) override;

  // The blocks filed under an object type keyword, in filing order, or a
  // shared empty list.
  const block_list& initial_blocks(const std::string& keyword) const;
  void add_initial_block(const std::string& keyword, std::shared_ptr<initial_block> block);
  // Files `blocks` after those already filed under the keyword.
  void add_initial_blocks(const std::string& keyword, const block_list& blocks);

  const std::string& header_path() const { return header_path_; }

 private:
  std::string header_path_;
  std::map<std::string, block_list> blocks_;
};

}  // namespace vedrin

#endif
