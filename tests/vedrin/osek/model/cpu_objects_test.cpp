// CPU objects: parameter matching, references, the queries the modules
// use, and the -os= step.
#include <functional>
#include <sstream>

#include "model_fixture.h"
#include "support/note_lines.h"
#include "support/oil_tokens.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace model_test {
namespace {

using cpu_objects_test = model_fixture;

const char* const node_and_driver =
    "CANNODE { UINT32 ID = 5; UINT32 LIST []; STRING NAME; }; "
    "CANDRV { CANNODE_TYPE NODE; CANNODE_TYPE PEERS []; UINT32 WITH_AUTO RATE = 1; };";

// "nira: " before every line, and the final newline.
std::string with_program_name(const std::string& lines) {
  // The loop handles the lines that end in a newline, and the return adds the last one, which has
  // none: "a\nb" becomes "nira: a\nnira: b\n". Text that already ends in a newline would gain an
  // extra line holding only the prefix.
  std::string text;
  std::size_t at = 0;
  for (std::size_t end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1) {
    text += "nira: " + lines.substr(at, end + 1 - at);
  }
  return text + "nira: " + lines.substr(at) + "\n";
}

// What `query` of the model of `built` writes to its run's diagnostics on
// its way out; it must end the run.
std::string diagnostics_of(const build_result& built, const std::function<void()>& query) {
  // Emptying the stream first drops whatever the build or an earlier query wrote, so one model can
  // serve many failing queries in a row.
  built.stream->str("");
  // EXPECT_THROW does not leave the function, so the text is returned and compared even when the
  // query fails to throw.
  EXPECT_THROW(query(), reporter::terminator);
  return built.stream->str();
}

// The cast gives null when the element at the path is not an object, for instance a parameter, so
// the result needs a check before it is dereferenced.
std::shared_ptr<oil_cpu::object> object_at(const oil_data& model, const std::string& path) {
  return std::dynamic_pointer_cast<oil_cpu::object>(model.find_element(path));
}

// The values 3, 1, 2 are out of numeric order and split by NAME, so neither sorting nor keeping
// just one run of adjacent values would pass. ID is not written and must come from its default, 5.
TEST_F(cpu_objects_test, defaults_and_repeated_values_in_source_order) {
  build_result r = build(oil_file(node_and_driver,
                                  "CANNODE n1 { LIST = 3; NAME = \"a\"; LIST = 1; LIST = 2; };"));
  // This has to be an ASSERT: the lines below dereference the model, which is null after a failed
  // build. The diagnostics are printed to show why it failed.
  ASSERT_TRUE(r.model) << r.diagnostics;
  EXPECT_EQ(std::vector<std::string>{"5"}, values_at(*r.model, ".cpu0.n1.ID"));
  EXPECT_EQ((std::vector<std::string>{"3", "1", "2"}), values_at(*r.model, ".cpu0.n1.LIST"));
  auto n1 = object_at(*r.model, ".cpu0.n1");
  ASSERT_TRUE(n1);
  // attribute_values takes a name relative to the object, while values_at takes the full path from
  // the CPU. Both must give the same order.
  EXPECT_EQ((std::vector<std::string>{"3", "1", "2"}), attribute_values(*n1, "LIST"));
  // Children follow the definition order; a repeated value follows its first.
  std::vector<std::string> names;
  // ID comes first although it was filled in by default, and NAME comes last although the source
  // has it between two LIST values.
  for (const element_ptr& child : n1->children()) names.push_back(child->name());
  EXPECT_EQ((std::vector<std::string>{"ID", "LIST", "LIST", "LIST", "NAME"}), names);
}

// Each row is built on its own, and the error is compared together with its notes, so a missing,
// extra or reordered note fails the row.
TEST_F(cpu_objects_test, object_errors) {
  struct row {
    const char* objects;  // from line 6 on
    const char* message;  // with the notes that follow it, each line after "nira: "
  };
  const row rows[] = {
      {"CANNODE n1 { NAME = \"a\"; NAME = \"b\"; };",
       "input.oil:6: error: redefinition of `NAME'\n"
       "input.oil:6: note: `NAME' is first defined here"},
      {"CANNODE n1 { NAME = \"a\"; };\nCANDRV n1 { NODE = n1; };",
       "input.oil:7: error: redefinition of `n1'\n"
       "input.oil:6: note: `n1' is first defined here"},
      {"CANNODE n1 { NAME = \"a\"; COLOR = 1; };",
       "input.oil:6: error: undefined attribute `COLOR'\n"
       "input.oil:6: note: the attributes of CANNODE `n1' are ID, LIST, NAME"},
      {"CANNODE n1 { NAME = \"a\"; NAMES = \"b\"; };",
       "input.oil:6: error: undefined attribute `NAMES'\n"
       "input.oil:6: note: did you mean `NAME'?"},
      {"CANDRV d1 { };",
       "input.oil:6: error: `d1' does not have a parameter `NODE'\n"
       "input.oil:6: note: `NODE' is required in CANDRV `d1' and has no default\n"
       "input.oil:6: note: `NODE' of CANDRV `d1' takes the name of an object of type CANNODE"},
      {"CANDRV d1 { NODE = ghost; };",
       "input.oil:6: error: object `ghost' is undefined\n"
       "input.oil:6: note: there is no CANNODE object"},
      // Only objects of the referenced type are offered, however close.
      {"CANDRV node_b { NODE = node_a; };\nCANNODE node_a { NAME = \"a\"; };\n"
       "CANDRV d1 { NODE = node_c; };",
       "input.oil:8: error: object `node_c' is undefined\n"
       "input.oil:8: note: did you mean `node_a'?"},
      {"CANNODE n1 { NAME = \"a\"; };\nCANDRV d1 { NODE = other; };",
       "input.oil:7: error: object `other' is undefined\n"
       "input.oil:7: note: the CANNODE objects are n1"},
      {"CANNODE n1;",
       "input.oil:6: error: object `n1' has no parameter list\n"
       "input.oil:6: note: write `{ }' after `n1', even when every attribute takes its default"},
      {"CANCOM c1 { };",
       "input.oil:6: error: object type `CANCOM' is not defined in IMPLEMENTATION\n"
       "input.oil:6: note: the object types defined in IMPLEMENTATION are CANNODE, CANDRV\n"
       "input.oil:6: note: the module options are -indirectnm_candrv, -indirectnm_canmw, "
       "-indirectnm_cancom, -indirectnm_cannm\n"
       "input.oil:6: note: object type `CANCOM' comes with -indirectnm_cancom, -indirectnm_canmw"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(with_program_name(r.message), failure(oil_file(node_and_driver, r.objects)))
        << r.objects;
  }
}

// d1 names n1 and n2 before either is declared, so references can only be settled once the objects
// have been read.
TEST_F(cpu_objects_test, references_resolve_to_objects_declared_later) {
  build_result r = build(oil_file(node_and_driver,
                                  "CANDRV d1 { NODE = n1; PEERS = n1; PEERS = n2; };\n"
                                  "CANNODE n1 { NAME = \"a\"; };\nCANNODE n2 { NAME = \"b\"; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  auto node = std::dynamic_pointer_cast<oil_cpu::ref_param>(r.model->find_element(".cpu0.d1.NODE"));
  ASSERT_TRUE(node);
  // Comparing the raw pointers shows that the target is the very element in the model, not an
  // equal copy.
  EXPECT_EQ(r.model->find_element(".cpu0.n1").get(), node->target());
  auto n1 = object_at(*r.model, ".cpu0.n1");
  auto d1 = object_at(*r.model, ".cpu0.d1");
  // Referrers are counted by reference, not by object: d1 names n1 in NODE and again in PEERS, so
  // it appears at index 0 and at index 1. An index past the end, or a negative one, gives null
  // instead of failing.
  EXPECT_EQ(d1, referrer(*n1, 0));
  EXPECT_EQ(d1, referrer(*n1, 1));
  EXPECT_FALSE(referrer(*n1, 2));
  EXPECT_FALSE(referrer(*n1, -1));
  EXPECT_EQ(d1, owner_object(*node));
}

TEST_F(cpu_objects_test, an_optional_reference_may_stay_unresolved) {
  // This has to be set before build, which is where an unresolved name would otherwise end the
  // run.
  references_must_resolve = false;
  build_result r = build(oil_file(node_and_driver, "CANDRV d1 { NODE = ghost; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  auto node = std::dynamic_pointer_cast<oil_cpu::ref_param>(r.model->find_element(".cpu0.d1.NODE"));
  ASSERT_TRUE(node);
  // The parameter itself stays in the model and only its target is null, so code that follows an
  // optional reference must test the target first.
  EXPECT_FALSE(node->target());
}

// A nested parameter is reached through the value that holds it, so the path runs attribute,
// value, nested name, as in USE.TRUE.X. X is left out of the braces and takes its default 7, while
// Y is written as 2. TO names an object declared later and also its own object.
TEST_F(cpu_objects_test, nested_boolean_and_enum_parameters) {
  build_result r = build(oil_file(
      "CANDRV { BOOLEAN [TRUE { UINT32 X = 7; UINT32 Y; }, FALSE { UINT32 Z; }] USE;"
      " ENUM [ONE { CANDRV_TYPE TO []; }, TWO] MODE; BOOLEAN PLAIN; };",
      "CANDRV d1 { USE = TRUE { Y = 2; }; MODE = ONE { TO = d2; TO = d1; }; PLAIN = TRUE { X = 1; }; };\n"
      "CANDRV d2 { USE = FALSE { Z = 3; }; MODE = TWO; PLAIN = FALSE; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  const oil_data& m = *r.model;
  EXPECT_EQ(std::vector<std::string>{"7"}, values_at(m, ".cpu0.d1.USE.TRUE.X"));
  EXPECT_EQ(std::vector<std::string>{"2"}, values_at(m, ".cpu0.d1.USE.TRUE.Y"));
  EXPECT_EQ((std::vector<std::string>{"d2", "d1"}), values_at(m, ".cpu0.d1.MODE.ONE.TO"));
  EXPECT_EQ(std::vector<std::string>{"3"}, values_at(m, ".cpu0.d2.USE.FALSE.Z"));
  // TWO defines no nested parameters, and asking for one gives an empty list, not an error.
  EXPECT_TRUE(values_at(m, ".cpu0.d2.MODE.TWO.TO").empty());
  // A definition without value list drops the nested parameters.
  EXPECT_TRUE(values_at(m, ".cpu0.d1.PLAIN.TRUE.X").empty());
  // owner_object has to climb from TO through ONE and MODE to reach d1, not stop at the direct
  // parent.
  auto to = std::dynamic_pointer_cast<oil_cpu::parameter>(m.find_element(".cpu0.d1.MODE.ONE.TO"));
  ASSERT_TRUE(to);
  EXPECT_EQ(object_at(m, ".cpu0.d1"), owner_object(*to));
}

// A value written without braces still takes its nested defaults.
TEST_F(cpu_objects_test, nested_defaults_apply_without_braces) {
  build_result r = build(oil_file(
      "CANDRV { ENUM [TOB { UINT32 TOBTIME = 100; }, OMT] MON; BOOLEAN [TRUE { UINT32 X = 7; }, FALSE] USE; };",
      "CANDRV d1 { MON = TOB; USE = TRUE; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  EXPECT_EQ(std::vector<std::string>{"100"}, values_at(*r.model, ".cpu0.d1.MON.TOB.TOBTIME"));
  EXPECT_EQ(std::vector<std::string>{"7"}, values_at(*r.model, ".cpu0.d1.USE.TRUE.X"));
}

// Problems inside nested braces must name their place, such as `USE = TRUE' in CANDRV `d1',
// because the nested name alone would not tell which value it belongs to.
TEST_F(cpu_objects_test, nested_errors) {
  const char* const definitions =
      "CANDRV { BOOLEAN [TRUE { UINT32 X; }, FALSE] USE; ENUM [ONE { CANDRV_TYPE TO; }, TWO] MODE; };";
  struct row {
    const char* objects;
    const char* message;  // with its notes, as above
  };
  // Two rows share this text: leaving the braces out and writing them empty must lead to the same
  // error, since X has no default in either case.
  const char* const x_required =
      "input.oil:6: error: `TRUE' does not have a parameter `X'\n"
      "input.oil:6: note: `X' is required in `USE = TRUE' in CANDRV `d1' and has no default\n"
      "input.oil:6: note: `X' of `USE = TRUE' in CANDRV `d1' takes a value from 0 to 4294967295\n"
      "input.oil:6: note: write it in braces after the value: `USE = TRUE { X = ...; };'";
  // TO is defined under ONE only, so writing it under TWO is an undefined attribute, and the note
  // shows the value where it would fit.
  const row rows[] = {
      {"CANDRV d1 { USE = TRUE { }; MODE = TWO; };", x_required},
      {"CANDRV d1 { USE = FALSE; MODE = TWO { TO = d1; }; };",
       "input.oil:6: error: undefined attribute `TO'\n"
       "input.oil:6: note: `MODE = TWO' in CANDRV `d1' takes no attributes\n"
       "input.oil:6: note: `TO' belongs inside `MODE = ONE': `MODE = ONE { TO = d1; };'"},
      {"CANDRV d1 { USE = FALSE; MODE = ONE { TO = ghost; }; };",
       "input.oil:6: error: object `ghost' is undefined\n"
       "input.oil:6: note: the CANDRV objects are d1"},
      // Without braces the nested definitions are still matched.
      {"CANDRV d1 { USE = TRUE; MODE = TWO; };", x_required},
      {"CANDRV d1 { USE = TRUE { X = 1; }; MODE = TOW; };",
       "input.oil:6: error: `TOW' is out of range\n"
       "input.oil:6: note: `MODE' of CANDRV `d1' takes one of ONE, TWO\n"
       "input.oil:6: note: did you mean `TWO'?"},
      // A value nested deeper is explained by its own definition only.
      {"CANDRV d1 { USE = TRUE { X = ONE; }; MODE = TWO; };",
       "input.oil:6: error: `ONE' is out of range\n"
       "input.oil:6: note: `X' of `USE = TRUE' in CANDRV `d1' takes a value from 0 to 4294967295"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(with_program_name(r.message), failure(oil_file(definitions, r.objects))) << r.objects;
  }
}

// The values of a multiple ENUM each carry their own nested parameters, and
// the same nested names under the same value are found value by value, in
// source order, whatever is written between them.
TEST_F(cpu_objects_test, nested_values_of_repeated_values_in_source_order) {
  // MODE is written four times: ONE with V 1 and 2, TWO with V 3, ONE with W 5 and V 4, and a bare
  // ONE. MODE.ONE.V therefore gathers 1, 2, 4 across separate values, and the bare ONE adds
  // nothing to it.
  build_result r = build(oil_file(
      "CANDRV { ENUM [ONE { UINT32 V []; UINT32 W = 4; }, TWO { UINT32 V []; }] MODE [];"
      " UINT32 GAP = 1; };",
      "CANDRV d1 { MODE = ONE { V = 1; V = 2; }; GAP = 9; MODE = TWO { V = 3; };\n"
      "MODE = ONE { W = 5; V = 4; }; MODE = ONE; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  const oil_data& m = *r.model;
  EXPECT_EQ((std::vector<std::string>{"1", "2", "4"}), values_at(m, ".cpu0.d1.MODE.ONE.V"));
  EXPECT_EQ(std::vector<std::string>{"3"}, values_at(m, ".cpu0.d1.MODE.TWO.V"));
  // Below a multiple attribute every definition is multiple: no default.
  EXPECT_EQ(std::vector<std::string>{"5"}, values_at(m, ".cpu0.d1.MODE.ONE.W"));
  EXPECT_EQ((std::vector<std::string>{"ONE", "TWO", "ONE", "ONE"}), values_at(m, ".cpu0.d1.MODE"));
  // A path that stops at an enumerator names a value and not an attribute, so there is nothing to
  // read there.
  EXPECT_TRUE(values_at(m, ".cpu0.d1.MODE.ONE").empty());
  auto d1 = object_at(m, ".cpu0.d1");
  ASSERT_TRUE(d1);
  EXPECT_EQ((std::vector<std::string>{"1", "2", "4"}), attribute_values(*d1, "MODE.ONE.V"));
  EXPECT_EQ("9", typed_value(*d1, "GAP", "UINT32"));
  // Index 2 is the third match, counted from zero, and here also the last. Looking it up from the
  // model root and from the object must lead to the same element.
  EXPECT_EQ(m.find_element_at(".cpu0.d1.MODE.ONE.V", 2), m.find_children(*d1, "MODE.ONE.V").back());
}

// A single attribute's path is taken twice only under an attribute written
// twice: the first value, or the same value's nested list under an earlier
// value of the attribute, defines it first. Nested values are settled as
// their value is built, so the deepest path taken twice is the one told.
TEST_F(cpu_objects_test, single_attribute_defined_again_under_a_repeated_value) {
  // MODE is single here, so a second MODE is an error in itself, but a clash below it is told
  // first when both values are ONE.
  const char* const definitions =
      "CANDRV { ENUM [ONE { UINT32 W = 4; UINT32 V; BOOLEAN [TRUE { UINT32 X; }, FALSE] DEEP = FALSE; },"
      " TWO { UINT32 V; }] MODE; };";
  struct row {
    const char* objects;
    const char* message;  // with its notes, as above
  };
  // W has a default, so two ONE values clash on W even where neither writes it. With DEEP = TRUE
  // in both, X is reported ahead of W and V, which are repeated as well. ONE followed by TWO
  // shares no nested path, since ONE.V and TWO.V differ, so MODE itself is reported.
  const row rows[] = {
      // A default has no line: neither has the message, nor its note.
      {"CANDRV d1 { MODE = ONE { V = 1; };\nMODE = ONE { V = 2; }; };",
       "error: redefinition of `W'\n"
       "note: `W' is first defined here"},
      {"CANDRV d1 { MODE = ONE { V = 1; W = 1; };\nMODE = ONE {\nW = 2; V = 2; }; };",
       "input.oil:8: error: redefinition of `W'\n"
       "input.oil:6: note: `W' is first defined here"},
      {"CANDRV d1 { MODE = ONE { V = 1; W = 1; DEEP = TRUE { X = 1; }; };\n"
       "MODE = ONE { V = 2; DEEP = TRUE {\nX = 2; }; W = 2; }; };",
       "input.oil:8: error: redefinition of `X'\n"
       "input.oil:6: note: `X' is first defined here"},
      {"CANDRV d1 { MODE = ONE { V = 1; };\nMODE = TWO { V = 2; }; };",
       "input.oil:7: error: redefinition of `MODE'\n"
       "input.oil:6: note: `MODE' is first defined here"},
      {"CANDRV d1 { MODE = ONE { V = 1;\nV = 2; }; };",
       "input.oil:7: error: redefinition of `V'\n"
       "input.oil:6: note: `V' is first defined here"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(with_program_name(r.message), failure(oil_file(definitions, r.objects))) << r.objects;
  }
}

// RATE is set to AUTO so that a typed read of it has no number to return.
TEST_F(cpu_objects_test, typed_queries) {
  build_result r = build(oil_file(node_and_driver,
                                  "CANNODE n1 { NAME = \"a\"; };\nCANDRV d1 { NODE = n1; RATE = AUTO; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  auto n1 = object_at(*r.model, ".cpu0.n1");
  auto d1 = object_at(*r.model, ".cpu0.d1");
  EXPECT_EQ("5", typed_value(*n1, "ID", "UINT32"));
  EXPECT_EQ("a", attribute_value(*n1, "NAME"));
  EXPECT_TRUE(attribute_values(*n1, "LIST").empty());
  // The result is the name written in the source, and the type argument is the reference type with
  // its _TYPE ending.
  EXPECT_EQ("n1", reference_value(*d1, "NODE", "CANNODE_TYPE"));

  struct row {
    std::function<void()> query;
    const char* message;
  };
  const row rows[] = {
      {[&] { attribute_value(*n1, "COLOR"); }, "input.oil:3: error: attribute `CANNODE.COLOR' is undefined"},
      {[&] { typed_value(*d1, "RATE", "UINT32"); }, "input.oil:3: error: attribute `CANDRV.RATE' is undefined"},
      {[&] { typed_value(*n1, "ID", "INT32"); },
       "input.oil:6: error: type of attribute `CANNODE.n1' is not `INT32'"},
      {[&] { reference_value(*d1, "NODE", "CANDRV_TYPE"); },
       "input.oil:7: error: type of reference `CANDRV.d1' is not `CANDRV_TYPE'"},
  };
  for (const row& q : rows) {
    EXPECT_EQ(std::string("nira: ") + q.message + "\n", diagnostics_of(r, q.query));
  }
}

// A name given as its components reads what the dotted name reads, and
// names the dotted name when it is undefined.
TEST_F(cpu_objects_test, queries_by_name_components) {
  // Neither X nor Y is written, so X reads its default 7 and Y its default AUTO, which a typed
  // read treats as undefined.
  build_result r = build(oil_file(
      "CANDRV { BOOLEAN [TRUE { UINT32 X = 7; UINT32 WITH_AUTO Y = AUTO; }, FALSE] USE; };",
      "CANDRV d1 { USE = TRUE; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  auto d1 = object_at(*r.model, ".cpu0.d1");
  ASSERT_TRUE(d1);
  EXPECT_EQ("7", typed_value(*d1, {"USE", "TRUE", "X"}, "UINT32"));
  EXPECT_EQ(typed_value(*d1, "USE.TRUE.X", "UINT32"), typed_value(*d1, {"USE", "TRUE", "X"}, "UINT32"));
  // The third row stops at TRUE, which is a value and not an attribute, so it counts as undefined
  // too. In the last row X is found and only its type is wrong, so the error moves from the
  // definition to the object.
  const std::pair<std::function<void()>, const char*> rows[] = {
      {[&] { typed_value(*d1, {"USE", "TRUE", "Z"}, "UINT32"); },
       "nira: input.oil:3: error: attribute `CANDRV.USE.TRUE.Z' is undefined\n"},
      {[&] { typed_value(*d1, {"USE", "TRUE", "Y"}, "UINT32"); },
       "nira: input.oil:3: error: attribute `CANDRV.USE.TRUE.Y' is undefined\n"},
      {[&] { typed_value(*d1, {"USE", "TRUE"}, "UINT32"); },
       "nira: input.oil:3: error: attribute `CANDRV.USE.TRUE' is undefined\n"},
      {[&] { typed_value(*d1, {"USE", "TRUE", "X"}, "UINT64"); },
       "nira: input.oil:6: error: type of attribute `CANDRV.d1' is not `UINT64'\n"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.second, diagnostics_of(r, row.first));
}

// Values read together in one walk are the texts typed_value reads for
// each name, also below repeated values (the first nested list with the
// name), and the error is the one the single reads in that order give.
TEST_F(cpu_objects_test, values_read_together) {
  // The first ONE holds only V = 1, and the later ONE holds W = 5 and V = 4. Reading W and V
  // together gives 5 and 1, so names from one call may be answered by different nested lists.
  build_result r = build(oil_file(
      "CANDRV { ENUM [ONE { UINT32 V []; UINT32 W []; }, TWO { UINT32 V []; }] MODE [];"
      " UINT32 GAP = 1; UINT32 WITH_AUTO RATE = AUTO; };",
      "CANDRV d1 { MODE = ONE { V = 1; }; GAP = 9; MODE = TWO { V = 3; };\n"
      "MODE = ONE { W = 5; V = 4; }; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  auto d1 = object_at(*r.model, ".cpu0.d1");
  ASSERT_TRUE(d1);
  // The caller provides the array, and the results are stored in the order of the requested names.
  // It needs at least as many slots as names; no call here asks for more than two.
  const std::string* values[3] = {};
  typed_values_below(*d1, {"MODE", "ONE"}, {{"W", "UINT32"}, {"V", "UINT32"}}, values);
  // The addresses are compared: the slot points to the same string that typed_value refers to, not
  // to a copy.
  EXPECT_EQ(&typed_value(*d1, {"MODE", "ONE", "W"}, "UINT32"), values[0]);
  EXPECT_EQ("5", *values[0]);
  EXPECT_EQ("1", *values[1]);
  // An empty prefix reads the attributes of the object itself. MODE has three values here, and the
  // first one written, ONE, is returned.
  typed_values_below(*d1, {}, {{"GAP", "UINT32"}, {"MODE", "ENUM"}}, values);
  EXPECT_EQ("9", *values[0]);
  EXPECT_EQ("ONE", *values[1]);

  struct row {
    std::function<void()> together;
    std::function<void()> one_by_one;
  };
  const row rows[] = {
      // a missing name after a found one
      {[&] { typed_values_below(*d1, {"MODE", "ONE"}, {{"V", "UINT32"}, {"X", "UINT32"}}, values); },
       [&] {
         typed_value(*d1, {"MODE", "ONE", "V"}, "UINT32");
         typed_value(*d1, {"MODE", "ONE", "X"}, "UINT32");
       }},
      // a type error before a missing name
      {[&] { typed_values_below(*d1, {}, {{"GAP", "UINT64"}, {"X", "UINT32"}}, values); },
       [&] {
         // This call already ends the run with the type error, so the missing X after it is never
         // reached. The joint read has to stop at the same point.
         typed_value(*d1, "GAP", "UINT64");
         typed_value(*d1, "X", "UINT32");
       }},
      // AUTO reads as undefined
      {[&] { typed_values_below(*d1, {}, {{"GAP", "UINT32"}, {"RATE", "UINT32"}}, values); },
       [&] {
         typed_value(*d1, "GAP", "UINT32");
         typed_value(*d1, "RATE", "UINT32");
       }},
      // a prefix ending at a value leads to nothing
      {[&] { typed_values_below(*d1, {"MODE"}, {{"ONE", "UINT32"}}, values); },
       [&] { typed_value(*d1, {"MODE", "ONE"}, "UINT32"); }},
      // an enumerator no value has
      {[&] { typed_values_below(*d1, {"MODE", "THREE"}, {{"V", "UINT32"}}, values); },
       [&] { typed_value(*d1, {"MODE", "THREE", "V"}, "UINT32"); }},
  };
  // The single reads supply the expected text, so a change to the wording of a message does not
  // need to be repeated in the rows.
  for (const row& q : rows) {
    const std::string expected = diagnostics_of(r, q.one_by_one);
    // Without this check, two reads that both wrote nothing would compare equal and the row would
    // pass.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(expected, diagnostics_of(r, q.together));
  }
  // One message is spelled out in full, because the loop above only shows that the two ways agree
  // with each other.
  EXPECT_EQ("nira: input.oil:3: error: attribute `CANDRV.MODE.ONE.X' is undefined\n",
            diagnostics_of(r, rows[0].together));
}

TEST_F(cpu_objects_test, numbering_stops_past_the_limit) {
  build_result r = build(oil_file(node_and_driver,
                                  "CANNODE n1 { NAME = \"a\"; }; CANNODE n2 { NAME = \"b\"; };"
                                  " CANNODE n3 { NAME = \"c\"; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  const element_list& objects = cpu_objects(*r.model);
  // The numbers start at 10, so the three nodes get 10, 11 and 12. Three objects with a limit of 3
  // are still accepted.
  number_objects<test_object>(r.run->diagnostics, objects, 10, 3);
  EXPECT_EQ(12, object_at(*r.model, ".cpu0.n3")->id());
  // With a limit of 2 the third node is one too many and the run ends. Notes are removed before
  // the comparison, so only the error line is fixed here.
  EXPECT_EQ("nira: error: too many CANNODE objects\n", nira_test::without_notes(diagnostics_of(r, [&] {
              number_objects<test_object>(r.run->diagnostics, objects, 0, 2);
            })));
}

// The text has two faults, no OS object and an unknown reference, so the error that appears shows
// which check runs first. Without the option the same text must report the reference.
TEST_F(cpu_objects_test, os_option_requires_an_os_object) {
  const std::string oil = oil_file(node_and_driver, "CANDRV d1 { NODE = ghost; };");
  // The OS check comes before the references are resolved.
  EXPECT_EQ("nira: error: there is not OS object\n", failure(oil, {{"-os=", "ECC1"}}));
  EXPECT_EQ("nira: input.oil:6: error: object `ghost' is undefined\n"
            "nira: input.oil:6: note: there is no CANNODE object\n",
            failure(oil));
}

// Out-of-range text goes to the nearest limit instead of wrapping around: -5 gives 0, and a number
// too large even for 64 bits gives 4294967295. Empty text reads as 0, so a caller cannot tell it
// from a written zero.
TEST_F(cpu_objects_test, to_uint32_clamps) {
  EXPECT_EQ(0u, to_uint32(""));
  EXPECT_EQ(4294967295u, to_uint32("4294967295"));
  EXPECT_EQ(4294967295u, to_uint32("99999999999999999999"));
  EXPECT_EQ(0u, to_uint32("-5"));
  EXPECT_EQ(31u, to_uint32("31"));
}

}  // namespace
}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
