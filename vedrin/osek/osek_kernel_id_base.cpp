// A module's header writer: banner, include guard, and between the guard
// lines whatever the module's header functions make of the collected
// identifier records.
#include "vedrin/osek/osek_kernel_id_base.h"

#include <map>
#include <ostream>
#include <string>

#include "vedrin/osek/banner.h"
#include "vedrin/osek/writer_lookup.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/osek_sg_factory.h"

namespace vedrin {
namespace osek {

osek_kernel_id_base::osek_kernel_id_base(std::string module_key, std::string header_path)
    : kernel_id(std::move(module_key), std::move(header_path)) {}

void osek_kernel_id_base::write_body(std::ostream& out) {
  auto module = writer_module(*this);
  if (!module) return;
  for (const kernel_id_function& function : *module->kernel_id_functions()) function(*this, out);
}

void osek_kernel_id_base::write_header(std::ostream& out) {
  write_banner(out, file_name(), banner_indent::one_blank);
}

namespace {

// Every header writer files every object's record the same way, so the
// filing is made once per model (the first collection makes the records,
// in declaration order) and each writer copies it.
struct id_number_filing {
  explicit id_number_filing(const oil_data& root) {
    for (const auto& object : model_objects(root)) {
      if (auto record = object->shared_id_number()) {
        by_keyword[object_keyword(*object)].push_back(record);
      }
    }
  }
  std::map<std::string, kernel_id::id_list> by_keyword;
};

}  // namespace

void osek_kernel_id_base::collect_id_numbers(const oil_data& root) {
  for (const auto& filed : root.derived<id_number_filing>().by_keyword) {
    add_id_numbers(filed.first, filed.second);
  }
}

}  // namespace osek
}  // namespace vedrin
