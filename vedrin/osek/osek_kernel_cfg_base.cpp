// A module's source writer: banner, the module writer's include lines, then
// whatever the module's source functions make of the collected blocks.
#include "vedrin/osek/osek_kernel_cfg_base.h"

#include <map>
#include <ostream>
#include <string>

#include "vedrin/osek/banner.h"
#include "vedrin/osek/writer_lookup.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/osek_sg_factory.h"

namespace vedrin {
namespace osek {

osek_kernel_cfg_base::osek_kernel_cfg_base(std::string module_key, std::string source_path,
                                           std::string header_path)
    : kernel_cfg(std::move(module_key), std::move(source_path), std::move(header_path)) {}

void osek_kernel_cfg_base::write_body(std::ostream& out) {
  write_includes(out);
  write_functions(out);
}

void osek_kernel_cfg_base::write_header(std::ostream& out) {
  write_banner(out, file_name(), banner_indent::two_blanks);
}

void osek_kernel_cfg_base::write_functions(std::ostream& out) {
  auto module = writer_module(*this);
  if (!module) return;
  for (const kernel_cfg_function& function : *module->kernel_cfg_functions()) function(*this, out);
}

namespace {

// Every source writer files every object's block the same way, so the
// filing is made once per model (the first collection makes the blocks, in
// declaration order) and each writer copies it.
struct initial_block_filing {
  explicit initial_block_filing(const oil_data& root) {
    for (const auto& object : model_objects(root)) {
      if (auto block = object->shared_initial_block()) {
        by_keyword[object_keyword(*object)].push_back(block);
      }
    }
  }
  std::map<std::string, kernel_cfg::block_list> by_keyword;
};

}  // namespace

void osek_kernel_cfg_base::collect_initial_blocks(const oil_data& root) {
  for (const auto& filed : root.derived<initial_block_filing>().by_keyword) {
    add_initial_blocks(filed.first, filed.second);
  }
}

}  // namespace osek
}  // namespace vedrin
