#include "model_fixture.h"

#include <set>

#include "vedrin/cmdline.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/message.h"
#include "vedrin/module_registry.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/oil_parser.h"
#include "vedrin/osek/oil_version.h"
#include "vedrin/osek/osek_sg_factory.h"
#include "vedrin/osek/osek_sub_factory.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace model_test {

bool references_must_resolve = true;

namespace {

class test_ref_def : public oil_implementation::ref_def {
 public:
  void parse(const syntax::tree_array& clause) override {
    ref_def::parse(clause);
    type_ = clause_token(clause, 0).value();
  }
  std::string type_name() const override { return type_; }

 private:
  std::string type_;
};

class test_ref : public oil_cpu::ref_param {
 public:
  bool must_resolve() const override { return references_must_resolve; }
};

const std::set<std::string>& reference_keywords() {
  static const std::set<std::string> words = {"CANDRV_TYPE", "CANNODE_TYPE", "CANCOM_TYPE"};
  return words;
}

element_ptr candrv_spec(const syntax::tree_array& c) {
  return build_if_keyword<oil_implementation::spec>(c, "CANDRV");
}
element_ptr cannode_spec(const syntax::tree_array& c) {
  return build_if_keyword<oil_implementation::spec>(c, "CANNODE");
}
element_ptr cancom_spec(const syntax::tree_array& c) {
  return build_if_keyword<oil_implementation::spec>(c, "CANCOM");
}
element_ptr candrv_object(const syntax::tree_array& c) {
  return build_object_if_keyword<test_object>(c, "CANDRV");
}
element_ptr cannode_object(const syntax::tree_array& c) {
  return build_object_if_keyword<test_object>(c, "CANNODE");
}
element_ptr cancom_object(const syntax::tree_array& c) {
  return build_object_if_keyword<test_object>(c, "CANCOM");
}
element_ptr reference_def(const syntax::tree_array& c) {
  const syntax::token* t = c.empty() ? nullptr : syntax::get_token(c[0]);
  if (!t || reference_keywords().count(t->text()) == 0) return nullptr;
  auto d = std::make_shared<test_ref_def>();
  d->set_position(t->position);
  return d;
}

class test_module : public osek_sub_factory {
 public:
  using osek_sub_factory::osek_sub_factory;
  const builder_list& spec_builders() const override {
    static const builder_list b = {&candrv_spec, &cannode_spec, &cancom_spec};
    return b;
  }
  const builder_list& ref_def_builders() const override {
    static const builder_list b = {&reference_def};
    return b;
  }
  const builder_list& object_builders() const override {
    static const builder_list b = {&candrv_object, &cannode_object, &cancom_object};
    return b;
  }
  std::shared_ptr<oil_cpu::ref_param> create_ref_param(const std::string& keyword) const override {
    if (reference_keywords().count(keyword) == 0) return nullptr;
    return std::make_shared<test_ref>();
  }
  bool is_enabled(std::string&) const override { return false; }
};

source_text lines_of(const std::string& text) {
  source_text lines;
  auto file = std::make_shared<const std::string>("input.oil");
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) lines.push_back({line + "\n", source_position(file, ++number)});
  return lines;
}

}  // namespace

void model_fixture::SetUp() {
  reset_registry();
  references_must_resolve = true;
}

void model_fixture::TearDown() {
  current_factory().reset();
  set_diagnostic_stream(nullptr);
}

build_result model_fixture::build(
    const std::string& oil, const std::vector<std::pair<std::string, std::string>>& options) {
  std::ostringstream diagnostics;
  set_diagnostic_stream(&diagnostics);
  build_result result;
  try {
    const source_text text = lines_of(oil);
    oil_version version;
    version.prescan(text);
    cmdline::option_array args;
    for (const auto& o : options) args.add(o.first, o.second);
    auto factory = std::make_shared<osek_sg_factory>(run_context{args, "", version.name()});
    current_factory() = factory;
    factory->register_module("test", std::make_shared<test_module>(factory));
    auto parser = factory->create_parser();
    syntax::token_list tokens;
    parser->tokenize(text, tokens);
    syntax::parse_tree tree;
    if (!parser->parse_tokens(tokens.begin(), tokens.end(), tree)) {
      result.diagnostics = "parse failed\n" + diagnostics.str();
      set_diagnostic_stream(nullptr);
      return result;
    }
    auto model = factory->create_oil_data();
    model->build(nullptr, tree.front());
    result.model = model;
  } catch (const reporter::terminator&) {
  }
  result.diagnostics = diagnostics.str();
  set_diagnostic_stream(nullptr);
  return result;
}

std::string model_fixture::failure(
    const std::string& oil, const std::vector<std::pair<std::string, std::string>>& options) {
  build_result r = build(oil, options);
  EXPECT_FALSE(r.model) << oil;
  return r.diagnostics;
}

std::string model_fixture::oil_file(const std::string& implementation,
                                    const std::string& objects) {
  return "OIL_VERSION = \"2.5\";\n"
         "IMPLEMENTATION Standard {\n" +
         implementation + "\n};\nCPU cpu0 {\n" + objects + "\n};\n";
}

std::vector<std::string> values_at(const oil_data& model, const std::string& path) {
  std::vector<std::string> values;
  for (const element_ptr& e : model.find_elements(path)) {
    auto p = std::dynamic_pointer_cast<oil_cpu::parameter>(e);
    values.push_back(p ? p->value_text() : "<not a parameter>");
  }
  return values;
}

}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
