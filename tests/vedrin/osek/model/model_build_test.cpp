// The run builds each object as soon as it has read it; that model, and
// what the build says, are those of the model built from the parse tree of
// the whole input: the -debug dump and the diagnostics of both ways are
// compared for inputs that take every piece of the reading (descriptions
// on every statement, an empty CPU section, objects over lines and several
// on a line, more tokens than one stretch of the lexer, references, a
// build error, a syntax error).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model_fixture.h"

namespace vedrin {
namespace osek {
namespace model_test {
namespace {

class model_build : public model_fixture {};

const char* const implementation =
    "CANDRV { UINT32 VAL = 1; STRING NAME = \"n\"; ENUM [A { UINT32 X = 2; }, B] MODE = B;\n"
    "         BOOLEAN [TRUE { UINT32 T = 3; }, FALSE] ON = FALSE; CANNODE_TYPE NODE; } : \"driver\";\n"
    "CANNODE { UINT32 ID = 0; };";

std::string many_objects() {
  std::string objects;
  for (int i = 0; i < 1500; ++i) {
    const std::string n = std::to_string(i);
    objects += "CANNODE n" + n + " { ID = " + n + "; };";
    objects += i % 3 == 0 ? "\n" : " ";
  }
  return objects;
}

// Every element below `e`, one line each: its path, position, description
// and value, and whether the model's index leads to it.
void describe(const oil_data& model, const oil_element& e, std::string& text) {
  text += e.full_name() + " @" + std::to_string(e.position().line()) + " [" + e.description_part() + "]";
  if (const auto* p = dynamic_cast<const oil_cpu::parameter*>(&e)) text += " = " + p->value_text();
  if (model.find_element(e.full_name()).get() == &e) text += " indexed";
  text += "\n";
  const oil_element_list* list = dynamic_cast<const oil_element_list*>(&e);
  if (const auto* p = dynamic_cast<const oil_cpu::attr_param*>(&e)) list = p->sub_parameters();
  if (!list) return;
  for (const element_ptr& child : list->children()) describe(model, *child, text);
}

std::string dump_of(const build_result& r) {
  if (!r.model) return "(no model)";
  std::ostringstream out;
  r.model->dump(out);
  std::string text = out.str();
  describe(*r.model, *r.model, text);
  return text;
}

TEST_F(model_build, object_by_object_builds_what_the_whole_tree_builds) {
  const std::string cases[] = {
      oil_file(implementation, "CANNODE k { ID = 1; };\n"
                               "CANDRV a { VAL = 7; NAME = \"x\"; MODE = A { X = 9; }; ON = TRUE { T = 4; }; NODE = k; };"),
      oil_file(implementation, ""),
      oil_file(implementation, "CANDRV a { VAL = 7; };"),
      "OIL_VERSION = \"2.5\" : \"version\";\nIMPLEMENTATION Standard {\n" + std::string(implementation) +
          "\n} : \"implementation\";\nCPU cpu0 {\nCANNODE k { ID = 1; } : \"node\";\n} : \"the cpu\";\n",
      oil_file(implementation,
               "CANNODE k\n{\n ID\n =\n 5\n;\n}\n;\nCANDRV a { NODE = k; NAME = \"over\n  lines\"; }; "
               "CANDRV b { NODE = k; MODE = A; };"),
      oil_file(implementation, many_objects() + "CANDRV a { NODE = n1499; };"),
      oil_file(implementation, many_objects() + "CANDRV a { NOPE = 1; };"),
      oil_file(implementation, many_objects() + "CANDRV a { VAL = ; };"),
  };
  for (const std::string& oil : cases) {
    const build_result read = build(oil);
    const build_result whole = build_whole(oil);
    EXPECT_EQ(whole.diagnostics, read.diagnostics) << oil.substr(0, 400);
    EXPECT_EQ(dump_of(whole), dump_of(read)) << oil.substr(0, 400);
  }
}

}  // namespace
}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
