/*
 * Turns OIL text into a model inside the test process and hands back the model together with the
 * run, the context and the diagnostics. The text becomes numbered lines, the version is
 * pre-scanned from them into the run, and a context that knows just the test module is made from
 * that run before the parser starts. The public build functions share one private routine, so
 * building object by object and building from the whole tree differ in the last step alone. The
 * reference switch is global state that the test references read, which is why it is put back
 * before each test.
 */
#include "model_fixture.h"

#include <set>

#include "nira/installed_modules.h"
#include "support/oil_tokens.h"
#include "vedrin/cmdline.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/message.h"
#include "vedrin/module_registry.h"
#include "vedrin/osek/clause_access.h"
#include "vedrin/osek/model_build.h"
#include "vedrin/osek/oil_parser.h"
#include "vedrin/osek/oil_version.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace model_test {

// Read at the moment a reference is asked, not stored in it, so a test has to clear it before the
// build that should tolerate an unknown target.
bool references_must_resolve = true;

namespace {

class test_ref_def : public oil_implementation::ref_def {
 public:
  // The base class reads the clause first; the type is then taken from position 0, so
  // `CANNODE_TYPE NODE;` gives CANNODE_TYPE. Until this has run, type_name() is empty.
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

// These words have to agree with the reference keywords in test_types: a type added there without
// its word here gets null from reference_def.
const std::set<std::string>& reference_keywords() {
  static const std::set<std::string> words = {"CANDRV_TYPE", "CANNODE_TYPE", "CANCOM_TYPE"};
  return words;
}

element_ptr candrv_spec(const syntax::tree_array& c, element_arena& a) {
  return build_if_keyword<oil_implementation::spec>(c, a, "CANDRV");
}
element_ptr cannode_spec(const syntax::tree_array& c, element_arena& a) {
  return build_if_keyword<oil_implementation::spec>(c, a, "CANNODE");
}
element_ptr cancom_spec(const syntax::tree_array& c, element_arena& a) {
  return build_if_keyword<oil_implementation::spec>(c, a, "CANCOM");
}
element_ptr candrv_object(const syntax::tree_array& c, element_arena& a) {
  return build_object_if_keyword<test_object>(c, a, "CANDRV");
}
element_ptr cannode_object(const syntax::tree_array& c, element_arena& a) {
  return build_object_if_keyword<test_object>(c, a, "CANNODE");
}
element_ptr cancom_object(const syntax::tree_array& c, element_arena& a) {
  return build_object_if_keyword<test_object>(c, a, "CANCOM");
}
// Shared by the three object types, so it accepts each of their keywords whichever type's entry is
// asked. An empty clause, one that does not begin with a token, or another keyword gives null.
element_ptr reference_def(const syntax::tree_array& c, element_arena& a) {
  const syntax::token* t = c.empty() ? nullptr : syntax::get_token(c[0]);
  if (!t || reference_keywords().count(t->text()) == 0) return nullptr;
  auto d = make_element<test_ref_def>(a);
  d->set_position(t->position);
  return d;
}

element_ptr make_test_ref(element_arena& a) { return make_element<test_ref>(a); }

// Three object types a test IMPLEMENTATION may define; no option selects
// the module, it makes no file.
const object_type test_types[] = {
    {"CANDRV", "CANDRV_TYPE", &candrv_spec, &reference_def, &candrv_object, &make_test_ref, {}},
    {"CANNODE", "CANNODE_TYPE", &cannode_spec, &reference_def, &cannode_object, &make_test_ref, {}},
    {"CANCOM", "CANCOM_TYPE", &cancom_spec, &reference_def, &cancom_object, &make_test_ref, {}}};
const module_descriptor test_module = {"test", {}, {}, {}, test_types, {}, {}, nullptr, nullptr, {}, {}, nullptr, nullptr};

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


build_result model_fixture::build(
    const std::string& oil, const std::vector<std::pair<std::string, std::string>>& options) {
  return build_with(oil, options, false);
}

build_result model_fixture::build_whole(const std::string& oil) { return build_with(oil, {}, true); }

build_result model_fixture::build_with(
    const std::string& oil, const std::vector<std::pair<std::string, std::string>>& options,
    bool whole) {
  build_result result;
  result.stream = std::make_shared<std::ostringstream>();
  const std::ostringstream& diagnostics = *result.stream;
  try {
    auto run = std::make_shared<run_context>(*result.stream);
    const source_text text = lines_of(oil);
    oil_version version;
    version.prescan(run->diagnostics, text);
    cmdline::option_array args;
    for (const auto& o : options) args.add(o.first, o.second);
    run->options = args;
    run->oil_version = version.name();
    result.run = run;
    result.context = std::make_shared<const model_context>(
        *run, std::vector<const module_descriptor*>{&test_module}, &nira::installed_modules());
    oil_parser parser(false, *result.context);
    if (whole) {
      syntax::parse_tree tree;
      parser.tokenize(text, tree.tokens());
      if (parser.parse_tokens(tree.tokens().begin(), tree.tokens().end(), tree)) {
        auto model = std::make_shared<oil_data>(result.context.get());
        model->build(nullptr, tree.front());
        // Stored after build() has returned, so a build stopped by a terminator leaves the result
        // without a half-made model.
        result.model = model;
      }
    } else {
      // As the run builds its model: an object at a time.
      result.model = build_model(text, "input.oil", parser, *result.context);
    }
    // Reached when parsing fails by returning rather than by throwing; the prefix tells the two
    // apart. A terminator skips this block, and the diagnostics are then returned without the
    // prefix.
    if (!result.model) {
      result.diagnostics = "parse failed\n" + diagnostics.str();
      return result;
    }
  } catch (const reporter::terminator&) {
  }
  result.diagnostics = diagnostics.str();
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

// Gives one entry per element found, in index order. An element that is no parameter gets a
// placeholder, so the size still equals the number of elements; an unknown path gives an empty
// vector.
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
