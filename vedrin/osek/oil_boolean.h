// The BOOLEAN attribute type. Each of TRUE and FALSE may carry nested
// definitions, which apply to the nested parameters written in braces after
// that value.
#ifndef VEDRIN_OSEK_OIL_BOOLEAN_H
#define VEDRIN_OSEK_OIL_BOOLEAN_H

#include <memory>
#include <string>
#include <vector>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"

namespace vedrin {
namespace osek {

class oil_boolean : public oil_cpu::attr_param {
 public:
  class def : public oil_implementation::attr_def {
   public:
    // The definitions under TRUE or under FALSE; built from the
    // nested_definitions clause [] or [{, attributes, }].
    class boolean_spec : public oil_implementation::spec {
     public:
      void parse(const syntax::tree_array& clause) override;
    };

    // [BOOLEAN, with_auto, values, name, multiple, default, description, ;]
    void parse(const syntax::tree_array& clause) override;
    std::string type_name() const override { return "BOOLEAN"; }
    bool check_value(const syntax::token& value) const override;
    std::string allowed_values() const override;
    std::vector<std::string> value_words() const override { return {"TRUE", "FALSE"}; }

    // Null when the definition lists no values.
    const std::shared_ptr<boolean_spec>& true_spec() const { return true_spec_; }
    const std::shared_ptr<boolean_spec>& false_spec() const { return false_spec_; }

   private:
    std::shared_ptr<boolean_spec> true_spec_;
    std::shared_ptr<boolean_spec> false_spec_;
  };

  // The nested parameters of a TRUE or FALSE value, named after the value.
  class boolean_parameter : public oil_element_list {
   public:
    // The value clause [value] or [value, {, parameters, }].
    void parse(const syntax::tree_array& clause) override;
    void parse_list(const syntax::tree_array& clause, element_list& list) override;
  };

  void parse(const syntax::tree_array& clause) override;
  const oil_element_list* sub_parameters() const override;

 private:
  // Owned by the value alone: nothing else keeps the nested list.
  owned_element<boolean_parameter> nested_;
};

}  // namespace osek
}  // namespace vedrin

#endif
