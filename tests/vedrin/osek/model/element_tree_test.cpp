// The model root: the version check and pre-scan, the -debug dump and the
// path index.
#include <sstream>

#include "model_fixture.h"
#include "support/oil_tokens.h"
#include "vedrin/osek/oil_version.h"
#include "vedrin/source_text.h"

namespace vedrin {
namespace osek {
namespace model_test {
namespace {

using element_tree_test = model_fixture;

TEST_F(element_tree_test, another_version_stops_the_build) {
  EXPECT_EQ("nira: input.oil:1: error: OIL_VERSION exposes 2.5 as version\n",
            failure("OIL_VERSION = \"2.4\";\n"
                    "IMPLEMENTATION Standard { CANDRV { UINT32 VAL = 1; }; };\n"
                    "CPU cpu0 { };\n"));
}

TEST_F(element_tree_test, prescan_reads_only_the_two_statement_forms) {
  struct row {
    const char* text;
    const char* name;
    const char* description;
  };
  const row rows[] = {
      {"OIL_VERSION = \"2.5\";\nIMPLEMENTATION x {", "2.5", ""},
      {"OIL_VERSION = \"2.4\" : \"old\" ;", "2.4", "old"},
      {"OIL_VERSION = \"2.5\" : ;", "", ""},
      {"OIL_VERSION \"2.5\";", "", ""},
      {"IMPLEMENTATION x {};", "", ""},
      {"", "", ""},
  };
  for (const row& r : rows) {
    source_text text = {{std::string(r.text) + "\n", source_position("input.oil", 1)}};
    oil_version version;
    version.prescan(nira_test::english_diagnostics(), text);
    EXPECT_EQ(r.name, version.name()) << r.text;
    EXPECT_EQ(r.description, version.description_part()) << r.text;
  }
}

// Categories in type order with objects in source order; the tree branch
// of every definition but the last continues with `|'.
TEST_F(element_tree_test, dump_lists_categories_definitions_and_objects) {
  // The input order differs from the expected order on purpose: CANDRV is defined first but CANCOM
  // leads the categories, while can1 stays ahead of can0 as written. MODE and GAP have no default
  // and are single, so both CANDRV objects must set them. DRIVER is multiple, so com can leave it
  // out.
  build_result r = build(oil_file(
      "CANDRV { UINT32 [0 .. 255] CHANNEL = 0x7F; ENUM [ONE, TWO] MODE; INT32 WITH_AUTO GAP;"
      " STRING NOTE = \"n\"; };\n"
      "CANCOM { BOOLEAN WITH_AUTO USE = AUTO; CANDRV_TYPE DRIVER []; };",
      "CANDRV can1 { MODE = ONE; GAP = AUTO; };\n"
      "CANCOM com { };\n"
      "CANDRV can0 { MODE = TWO; CHANNEL = 2; GAP = 1; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  std::ostringstream out;
  r.model->dump(out);
  // Defaults appear as spelled in the source, so 0x7F is not turned into 127, and a definition
  // without one shows NO_DEFAULT. The values chosen by the objects and the allowed ranges are not
  // part of the dump.
  EXPECT_EQ(
      "Category [CANCOM]\n"
      "        -1      com\n"
      "Category [CANDRV]\n"
      "        -1      can1\n"
      "        -1      can0\n"
      "+--[CANDRV]\n"
      "|  +--[CHANNEL] : UINT32 = 0x7F\n"
      "|  +--[MODE] : ENUM = NO_DEFAULT\n"
      "|  +--[GAP] : INT32 WITH_AUTO = NO_DEFAULT\n"
      "|  +--[NOTE] : STRING = n\n"
      "+--[CANCOM]\n"
      "   +--[USE] : BOOLEAN WITH_AUTO = AUTO\n"
      "   +--[DRIVER] : CANDRV_TYPE []\n"
      "Object - CANCOM Object\n"
      "        com\n"
      "Object - CANDRV Object\n"
      "        can1\n"
      "        can0\n",
      out.str());
}

TEST_F(element_tree_test, index_keeps_repeated_values_and_refuses_a_second_single_element) {
  // VAL is multiple and given twice, so its path holds two elements. ONE is single and the object
  // does not write it, yet it is found below, because its default of 4 makes an element too.
  build_result r = build(oil_file("CANDRV { UINT32 VAL []; UINT32 ONE = 4; };",
                                  "CANDRV obj { VAL = 1; VAL = 2; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  const oil_data& model = *r.model;
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), values_at(model, ".cpu0.obj.VAL"));
  // Positions count from 0, so with two values 1 is the last valid one. A position past the end, a
  // negative one and an unknown path all answer null rather than failing.
  EXPECT_TRUE(model.find_element_at(".cpu0.obj.VAL", 1));
  EXPECT_FALSE(model.find_element_at(".cpu0.obj.VAL", 2));
  EXPECT_FALSE(model.find_element_at(".cpu0.obj.VAL", -1));
  EXPECT_FALSE(model.find_element_at(".cpu0.nothing", 0));
  EXPECT_FALSE(model.find_element(".cpu0.nothing"));

  const element_ptr first = model.find_element(".cpu0.obj.ONE");
  ASSERT_TRUE(first);
  auto again = std::make_shared<test_object>();
  again->set_name("ONE");
  // The parent has to be set before registering, since the path is made from the ancestors. With
  // obj as parent the new element claims .cpu0.obj.ONE, which is already taken.
  again->set_parent(model.find_element(".cpu0.obj").get());
  // The refusal must leave the index untouched: the path still leads to the first element, and to
  // that one alone.
  EXPECT_FALSE(r.model->register_element(again));
  EXPECT_EQ(first, model.find_element(".cpu0.obj.ONE"));
  EXPECT_EQ(1u, model.find_elements(".cpu0.obj.ONE").size());
}

TEST_F(element_tree_test, paths_join_the_named_ancestors) {
  build_result r = build(oil_file("CANDRV { BOOLEAN [TRUE { UINT32 SUB; }, FALSE] USE; };",
                                  "CANDRV obj { USE = TRUE { SUB = 3; }; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  EXPECT_EQ(".Standard", r.model->implementation()->full_name());
  // Definitions and values have parallel paths: the chosen enumerator TRUE is a step of its own in
  // both, below the specification on one side and below the object on the other.
  EXPECT_TRUE(r.model->find_element(".Standard.CANDRV.USE.TRUE.SUB"));
  element_ptr sub = r.model->find_element(".cpu0.obj.USE.TRUE.SUB");
  ASSERT_TRUE(sub);
  EXPECT_EQ(".cpu0.obj.USE.TRUE.SUB", sub->full_name());
  // A child's path is the parent's path, a dot and the name, whether the
  // parent is the unnamed root, a named element or an unnamed one below it.
  EXPECT_EQ("..X", r.model->child_path("X"));
  // The unnamed root above gives two leading dots, whereas paths of elements below it, such as
  // .cpu0.obj, start with one. An empty name is not dropped either: the next check expects the
  // path to end in a dot.
  EXPECT_EQ(".cpu0.obj.USE", r.model->find_element(".cpu0.obj")->child_path("USE"));
  EXPECT_EQ(".cpu0.obj.USE.TRUE.SUB.", sub->child_path(""));
  // An element without a name adds no step of its own, so Z below it gets the same path as if it
  // hung directly from SUB.
  auto unnamed = std::make_shared<test_object>();
  unnamed->set_parent(sub.get());
  EXPECT_EQ(".cpu0.obj.USE.TRUE.SUB.Z", unnamed->child_path("Z"));
}

// find_children answers what find_elements answers for the built path,
// from every kind of base: the unnamed root, a section, an object, a value
// whose own children are unnamed lists, and for names that are dotted,
// empty, misplaced or absent.
TEST_F(element_tree_test, children_are_found_as_by_their_built_path) {
  build_result r = build(oil_file("CANDRV { BOOLEAN [TRUE { UINT32 SUB; }, FALSE] USE; "
                                  "UINT32 VAL []; };",
                                  "CANDRV obj { USE = TRUE { SUB = 3; }; VAL = 1; VAL = 2; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  const oil_data& model = *r.model;
  const element_ptr bases[] = {r.model, model.cpu(), model.implementation(),
                               model.find_element(".cpu0.obj"),
                               model.find_element(".cpu0.obj.USE")};
  // Five bases with fifteen names make 75 pairs, many of which match nothing. Those pairs matter
  // as well, since a lookup by child must not find something that the lookup by path misses.
  const char* const names[] = {"cpu0", "obj", "CANDRV", "USE", "VAL", "USE.TRUE.SUB", "TRUE.SUB",
                               "TRUE", "SUB", "obj.VAL", ".VAL", "VAL.", "", "NONE", "cpu0.obj"};
  for (const element_ptr& base : bases) {
    ASSERT_TRUE(base);
    for (const char* name : names) {
      const element_list& expected = model.find_elements(base->child_path(name));
      EXPECT_EQ(expected, model.find_children(*base, name)) << base->full_name() << " " << name;
      // find_child must answer the first of the matches, so VAL below obj gives the element
      // holding 1, and null when there is no match.
      const element_ptr first = expected.empty() ? nullptr : expected.front();
      EXPECT_EQ(first, model.find_child(*base, name)) << base->full_name() << " " << name;
    }
  }
  // The loop would also pass if both lookups found nothing, so these two checks pin down real
  // matches: a repeated name and a dotted one that crosses several levels.
  EXPECT_EQ(2u, model.find_children(*model.find_element(".cpu0.obj"), "VAL").size());
  EXPECT_TRUE(model.find_child(*model.find_element(".cpu0.obj"), "USE.TRUE.SUB"));
}

// The index files an element under its named parent and its own name: the
// same name under two parents is two elements, a name that begins another
// is not that other, and a path is read name by name from the root, also
// through a name holding a dot (the version section's "2.5").
TEST_F(element_tree_test, the_index_tells_equal_names_apart_by_their_parents) {
  build_result r = build(oil_file("CANDRV { UINT32 VAL; ENUM [ONE, TWO] MODE; };\n"
                                  "CANCOM { UINT32 VAL; ENUM [ONE, TWO] MODE; };",
                                  "CANDRV a { VAL = 1; MODE = ONE; };\n"
                                  "CANDRV ab { VAL = 2; MODE = TWO; };\n"
                                  "CANCOM b { VAL = 3; MODE = ONE; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  const char* const found[] = {
      ".2.5", ".Standard", ".cpu0", ".Standard.CANDRV.VAL", ".Standard.CANCOM.VAL",
      ".Standard.CANDRV.MODE.ONE", ".Standard.CANCOM.MODE.ONE", ".cpu0.a", ".cpu0.ab", ".cpu0.b",
  };
  for (const char* path : found) {
    const element_ptr e = r.model->find_element(path);
    ASSERT_TRUE(e) << path;
    EXPECT_EQ(path, e->full_name());
  }
  const char* const absent[] = {
      "", ".", ".2", ".5", ".Standard.VAL", ".Standard.CANDRV.ONE", ".Standard.CANDRV.MODE.VAL",
      ".cpu0.abc", ".cpu0.", ".cpu0..a", ".Standard.cpu0", ".cpu0.CANDRV",
  };
  for (const char* path : absent) EXPECT_FALSE(r.model->find_element(path)) << path;
  // Objects read their own values, not the like-named ones of another object.
  EXPECT_EQ(r.model->find_element(".cpu0.ab").get(),
            r.model->find_element(".cpu0.ab.VAL")->parent());
  EXPECT_EQ(r.model->find_element(".cpu0.ab.VAL"),
            r.model->find_child(*r.model->find_element(".cpu0.ab"), "VAL"));
  EXPECT_NE(r.model->find_element(".cpu0.a.VAL"), r.model->find_element(".cpu0.ab.VAL"));
}

}  // namespace
}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
