// The ENUM attribute type: a value is one of the listed enumerators, each
// of which may carry nested definitions for the parameters written in
// braces after it.
#ifndef VEDRIN_OSEK_OIL_ENUM_H
#define VEDRIN_OSEK_OIL_ENUM_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"

namespace vedrin {
namespace osek {

class oil_enum : public oil_cpu::attr_param {
 public:
  class def : public oil_implementation::attr_def {
   public:
    // One enumerator: its name, nested definitions and description, from
    // the clause [name, nested_definitions, description].
    class enumerator_spec : public oil_implementation::spec {
     public:
      void parse(const syntax::tree_array& clause) override;
    };
    using enumerator_list = std::vector<std::shared_ptr<enumerator_spec>>;

    // [ENUM, with_auto, enumeration, name, multiple, default, description, ;]
    void parse(const syntax::tree_array& clause) override;
    std::string type_name() const override { return "ENUM"; }
    bool check_value(const syntax::token& value) const override;
    std::string allowed_values() const override;
    std::vector<std::string> value_words() const override;

    const enumerator_list& enumerators() const { return enumerators_; }
    // The enumerator named `name`, or null.
    const enumerator_spec* find_enumerator(std::string_view name) const;

   private:
    enumerator_list enumerators_;
  };

  // The nested parameters of a value, named after the enumerator.
  class enum_parameter : public oil_element_list {
   public:
    // The value clause [value] or [value, {, parameters, }].
    void parse(const syntax::tree_array& clause) override;
    void parse_list(const syntax::tree_array& clause, element_list& list) override;

    // Null when the value names no enumerator.
    const def::enumerator_spec* enumerator() const { return enumerator_; }
    // REQUIRES: as for a parameter's definition, the enumerator outlives the value.
    void set_enumerator(const def::enumerator_spec* e) { enumerator_ = e; }

   private:
    const def::enumerator_spec* enumerator_ = nullptr;  // not owning
  };

  void parse(const syntax::tree_array& clause) override;
  const oil_element_list* sub_parameters() const override;

 private:
  // Owned by the value alone: nothing else keeps the nested list.
  owned_element<enum_parameter> nested_;
};

}  // namespace osek
}  // namespace vedrin

#endif
