// Headers have one blank after each asterisk of a -withoutinfo banner,
// sources two.
#include "vedrin/osek/generated_file.h"

#include <utility>

#include "vedrin/kernel_cfg.h"
#include "vedrin/kernel_id.h"
#include "vedrin/osek/banner.h"
#include "vedrin/output_path.h"

namespace vedrin {
namespace osek {

file_text c_header(const run_context& run, const std::string& path, std::string body) {
  const std::string name = path_file_name(path);
  return {path, kernel_id_text(banner(run, name, banner_indent::one_blank), name, std::move(body))};
}

file_text c_source(const run_context& run, const std::string& path, std::string body) {
  return {path, kernel_cfg_text(banner(run, path_file_name(path), banner_indent::two_blanks),
                                std::move(body))};
}

}  // namespace osek
}  // namespace vedrin
