// Base of every module's header-file writer: the banner (one blank after
// each asterisk with -withoutinfo), the module's header functions as the
// body, and the collection of identifier records from the model.
#ifndef VEDRIN_OSEK_OSEK_KERNEL_ID_BASE_H
#define VEDRIN_OSEK_OSEK_KERNEL_ID_BASE_H

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "vedrin/kernel_id.h"

namespace vedrin {
namespace osek {

class oil_data;

class osek_kernel_id_base : public kernel_id {
 public:
  class id_number : public kernel_id::id_number {};

  osek_kernel_id_base(std::string module_key, std::string header_path);

  void write_body(std::ostream& out) override;
  void write_header(std::ostream& out) override;

  // Asks every object of the CPU section, in declaration order, for its
  // identifier record and files it under the object's type keyword.
  void collect_id_numbers(const oil_data& root);
};

using kernel_id_function = std::function<void(const kernel_id& writer, std::ostream& out)>;
using kernel_id_function_list = std::vector<kernel_id_function>;

}  // namespace osek
}  // namespace vedrin

#endif
