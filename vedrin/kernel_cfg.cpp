// The table of a source writer: initial blocks filed by object type keyword.
#include "vedrin/kernel_cfg.h"

#include <ostream>

namespace vedrin {

std::string kernel_cfg_text(const std::string& banner, const std::string& body) {
  std::string text;
  text.reserve(banner.size() + body.size() + 1);
  text += banner;
  text += body;
  text += '\n';
  return text;
}

kernel_cfg::kernel_cfg(std::string name, std::string path, std::string header_path)
    : cfg_base(std::move(name), std::move(path)), header_path_(std::move(header_path)) {}

void kernel_cfg::write(std::ostream& out) {
  write_header(out);
  write_body(out);
}

const kernel_cfg::block_list& kernel_cfg::initial_blocks(const std::string& keyword) const {
  static const block_list none;
  auto it = blocks_.find(keyword);
  return it == blocks_.end() ? none : it->second;
}

void kernel_cfg::add_initial_block(const std::string& keyword,
                                   std::shared_ptr<initial_block> block) {
  blocks_[keyword].push_back(std::move(block));
}

void kernel_cfg::add_initial_blocks(const std::string& keyword, const block_list& blocks) {
  block_list& filed = blocks_[keyword];
  filed.insert(filed.end(), blocks.begin(), blocks.end());
}

}  // namespace vedrin
