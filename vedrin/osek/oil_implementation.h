// The IMPLEMENTATION section: per object type (spec) the attribute and
// reference definitions its objects may or must have, with value types,
// ranges, defaults, multiplicity and AUTO.
#ifndef VEDRIN_OSEK_OIL_IMPLEMENTATION_H
#define VEDRIN_OSEK_OIL_IMPLEMENTATION_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "vedrin/osek/oil_element.h"

namespace vedrin {
namespace osek {

class oil_implementation : public oil_element_list {
 public:
  class spec;
  class def;
  class attr_def;
  class ref_def;

  void parse(const syntax::tree_array& clause) override;
  void parse_list(const syntax::tree_array& clause, element_list& list) override;
};

// One object type; children are its attr_def and ref_def elements.
class oil_implementation::spec : public oil_element_list {
 public:
  spec() : oil_element_list(element_kind::object_type) {}
  void parse(const syntax::tree_array& clause) override;
  void dump(std::ostream& out) const override;
  void parse_list(const syntax::tree_array& clause, element_list& list) override;
};

class oil_implementation::def : public oil_element {
 public:
  // REQUIRES: `kind` is element_kind::attribute_definition or
  // element_kind::reference_definition.
  explicit def(element_kind kind) : oil_element(kind) {}
  void dump(std::ostream&) const override {}
  virtual std::string type_name() const = 0;
  // type_name(), asked once: every parameter made for the definition and
  // every query of its value compares it.
  const std::string& type_keyword() const {
    if (type_keyword_.empty()) type_keyword_ = type_name();
    return type_keyword_;
  }
  bool is_attribute() const { return kind() == element_kind::attribute_definition; }

  // What makes the value element of a parameter of this definition, as the
  // factory chose it from the type keyword: kept with the definition, so the
  // choice is made once per definition, not once per parameter. Null until
  // chosen (and for references, which their module makes).
  using value_maker = element_ptr (*)(element_arena& arena);
  value_maker chosen_value_maker() const { return value_maker_; }
  void choose_value_maker(value_maker maker) const { value_maker_ = maker; }

  bool multiple() const { return multiple_; }
  void set_multiple(bool multiple) { multiple_ = multiple; }
  // What a parameter of this definition may be, in the words of a note
  // ("one of 125, 250, 500, 1000"), translated; empty when there is
  // nothing useful to say.
  virtual std::string allowed_values() const { return std::string(); }
  // True when an enclosing element is a multiple def.
  bool inside_multiple_def() const;

 private:
  bool multiple_ = false;
  mutable std::string type_keyword_;  // empty until first asked
  mutable value_maker value_maker_ = nullptr;
};

class oil_implementation::attr_def : public oil_implementation::def {
 public:
  attr_def() : def(element_kind::attribute_definition) {}
  // The part shared by every typed definition: WITH_AUTO, the default,
  // multiplicity and the description. Typed definitions call it first.
  void parse(const syntax::tree_array& clause) override;
  void dump(std::ostream& out) const override;
  // True when the token is an acceptable value; may report its own error.
  virtual bool check_value(const syntax::token& value) const = 0;
  // The text a parameter takes when it is not given: the default as
  // written, except where a type reads its values canonically (integers
  // give decimal text, so a default 0x7F0 reads as 2032).
  // Every parameter left out takes it, so it is handed out, not copied.
  // REQUIRES: !no_default() and the default has passed check_value.
  virtual const std::string& default_parameter_text() const { return default_value_; }
  // The words a value may be (the enumerators, TRUE and FALSE), for the
  // closest one to a misspelt value; empty for the other types.
  virtual std::vector<std::string> value_words() const { return {}; }

  bool with_auto() const { return with_auto_; }
  bool no_default() const { return no_default_; }
  // The default as written; empty when no_default().
  const std::string& default_value() const { return default_value_; }
  // The token the default was read from (valid when !no_default()), its
  // text viewing default_value(): the definitions outlive the tokens.
  syntax::token default_token() const {
    syntax::token t = default_token_;
    t.set_value(default_value_);
    return t;
  }

 private:
  bool with_auto_ = false;
  bool no_default_ = true;
  std::string default_value_;
  syntax::token default_token_;  // its kind and position; its own text is gone with the tokens
};

// A reference definition; modules derive one per reference type and answer
// type_name with the reference keyword.
class oil_implementation::ref_def : public oil_implementation::def {
 public:
  ref_def() : def(element_kind::reference_definition) {}
  void parse(const syntax::tree_array& clause) override;
  void dump(std::ostream& out) const override;
  std::string allowed_values() const override;
};

// The object type a reference type names: "IPDU" for IPDU_TYPE; the
// reference type itself when it does not end in "_TYPE". A view of
// `reference_type`: every reference checked compares it, none keeps it.
std::string_view referenced_object_type(std::string_view reference_type);

}  // namespace osek
}  // namespace vedrin

#endif
