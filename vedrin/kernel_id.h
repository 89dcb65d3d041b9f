// Writer of a generated C header file, with the table of identifier records
// the objects of the model make for it. write() puts the body between the
// include guard lines.
#ifndef VEDRIN_KERNEL_ID_H
#define VEDRIN_KERNEL_ID_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vedrin/cfg_base.h"

namespace vedrin {

// The text of a generated C header: the banner, the body between include
// guard lines derived from the file name, and one more end of line.
std::string kernel_id_text(const std::string& banner, const std::string& file_name,
                           const std::string& body);

class kernel_id : public cfg_base {
 public:
  class id_number {
   public:
    virtual ~id_number() = default;
    void set(const std::string& name, int number) {
      name_ = name;
      number_ = number;
    }
    const std::string& name() const { return name_; }
    int number() const { return number_; }

   private:
    std::string name_;
    int number_ = -1;
  };
  using id_list = std::vector<std::shared_ptr<id_number>>;

  kernel_id(std::string name, std::string path);

  // header, guard, body, end of guard.
  void write(std::ostream& out) override;

  // The records filed under an object type keyword, or null when none.
  const id_list* id_numbers(const std::string& keyword) const;
  void add_id_number(const std::string& keyword, std::shared_ptr<id_number> record);
  // Files `records` after those already filed under the keyword.
  void add_id_numbers(const std::string& keyword, const id_list& records);

 private:
  std::map<std::string, id_list> ids_;
};

}  // namespace vedrin

#endif
