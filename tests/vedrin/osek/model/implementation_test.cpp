// The IMPLEMENTATION section: definition errors, defaults, AUTO and
// multiplicity.
#include "model_fixture.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_implementation.h"

#include <stdexcept>

namespace vedrin {
namespace osek {
namespace model_test {
namespace {

using implementation_test = model_fixture;

// Every definition is on line 3 of the file.
TEST_F(implementation_test, definition_errors) {
  // The message is the part after the file position and the word error; the loop adds the common
  // prefix.
  struct row {
    const char* implementation;
    const char* message;
  };
  // Attributes and references share one set of names, hence the third row. Messages quote the
  // source spelling: 0x3 is compared as 3, which is not among 1, 2 and 4, but is reported as 0x3.
  // The bounds themselves are checked too: 2147483648 is one more than INT32 can hold, and 1e39 is
  // beyond a single-precision float.
  const row rows[] = {
      {"CANDRV { UINT32 VAL; }; CANDRV { UINT32 OTHER; };", "redefinition of `CANDRV'"},
      {"CANDRV { UINT32 VAL; STRING VAL; };", "redefinition of `VAL'"},
      {"CANDRV { UINT32 VAL; CANDRV_TYPE VAL; };", "redefinition of `VAL'"},
      {"CANDRV { ENUM [ONE, TWO, ONE] VAL; };", "redefinition of `ONE'"},
      {"CANDRV { UINT32 VAL = AUTO; };", "cannot specify `AUTO' without `WITH_AUTO'"},
      {"CANDRV { UINT32 [0 .. 10] VAL = 11; };", "`11' is out of range"},
      {"CANDRV { UINT32 [1, 2, 4] VAL = 0x3; };", "`0x3' is out of range"},
      {"CANDRV { ENUM [ONE, TWO] VAL = THREE; };", "`THREE' is out of range"},
      {"CANDRV { INT32 [5 .. 1] VAL; };", "upper bound is less than lower bound"},
      {"CANDRV { FLOAT [2.0 .. 1.0] VAL; };", "upper bound is less than lower bound"},
      {"CANDRV { FLOAT [1.0 .. 1e39] VAL; };", "`1e39' is out of range"},
      {"CANDRV { INT32 [0 .. 2147483648] VAL; };", "`2147483648' is out of range"},
      {"CANNM { UINT32 VAL; };", "unknown object type `CANNM'"},
      {"CANDRV { CANNM_TYPE VAL; };", "unknown attribute type `CANNM_TYPE'"},
  };
  for (const row& r : rows) {
    // Comparing the complete output also proves that the build stops after one error and adds no
    // notes. The object list is empty, so nothing but the definitions can cause it.
    EXPECT_EQ(std::string("nira: input.oil:3: error: ") + r.message + "\n",
              failure(oil_file(r.implementation, "")))
        << r.implementation;
  }
}

// Throws when the path is absent or leads to something other than an attribute definition, so a
// mistyped path fails the test with the path in the message instead of dereferencing null. The
// local pointer ends at the return, so the reference is good only while the model lives.
const oil_implementation::attr_def& attribute(const oil_data& model, const std::string& path) {
  auto d = std::dynamic_pointer_cast<oil_implementation::attr_def>(model.find_element(path));
  if (!d) throw std::runtime_error("no attribute definition at " + path);
  return *d;
}

TEST_F(implementation_test, no_default_and_auto_defaults) {
  // A1 and A2 are multiple, which lets the empty obj pass although neither has a default; a single
  // attribute like that would be reported as missing. Leaving the default out and writing
  // NO_DEFAULT must come to the same thing.
  build_result r = build(oil_file(
      "CANDRV { UINT32 A1 []; UINT32 A2 [] = NO_DEFAULT; UINT32 WITH_AUTO A3 = AUTO;"
      " UINT32 A4 = 0x7F0; };",
      "CANDRV obj { };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  const oil_data& m = *r.model;
  EXPECT_TRUE(attribute(m, ".Standard.CANDRV.A1").no_default());
  EXPECT_TRUE(attribute(m, ".Standard.CANDRV.A2").no_default());
  // NO_DEFAULT is not kept as a value, so the text is empty, whereas AUTO is kept as the default's
  // text.
  EXPECT_EQ("", attribute(m, ".Standard.CANDRV.A2").default_value());
  EXPECT_EQ("AUTO", attribute(m, ".Standard.CANDRV.A3").default_value());
  EXPECT_EQ("0x7F0", attribute(m, ".Standard.CANDRV.A4").default_value());
}

TEST_F(implementation_test, a_missing_required_value_is_reported_at_the_object) {
  EXPECT_EQ("nira: input.oil:6: error: `obj' does not have a parameter `A2'\n"
            "nira: input.oil:6: note: `A2' is required in CANDRV `obj' and has no default\n"
            "nira: input.oil:6: note: `A2' of CANDRV `obj' takes a value from 0 to 4294967295\n",
            failure(oil_file("CANDRV { UINT32 A1 = 1; UINT32 A2 = NO_DEFAULT; };",
                             "CANDRV obj { A1 = 2; };")));
}

// Nested definitions of a multiple ENUM are multiple too, and so are the
// parameters made for them.
TEST_F(implementation_test, multiplicity_is_inherited_by_nested_definitions) {
  // SUB and NODE carry no brackets themselves; only MODE does. Giving each twice is therefore
  // accepted only through inheritance. USE is single, so FLAG below it stays single, and choosing
  // FALSE means that FLAG needs no value.
  build_result r = build(oil_file(
      "CANDRV { ENUM [ONE { UINT32 SUB; CANDRV_TYPE NODE; }, TWO] MODE []; "
      "BOOLEAN [TRUE { UINT32 FLAG; }, FALSE] USE; CANDRV_TYPE PEER []; };",
      "CANDRV obj { MODE = ONE { SUB = 1; SUB = 2; NODE = obj; NODE = obj; }; USE = FALSE;"
      " PEER = obj; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  const oil_data& m = *r.model;
  EXPECT_TRUE(attribute(m, ".Standard.CANDRV.MODE.ONE.SUB").multiple());
  EXPECT_FALSE(attribute(m, ".Standard.CANDRV.USE.TRUE.FLAG").multiple());
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), values_at(m, ".cpu0.obj.MODE.ONE.SUB"));
  // Both references name the same object, and the repeated target is kept twice rather than
  // merged.
  EXPECT_EQ((std::vector<std::string>{"obj", "obj"}), values_at(m, ".cpu0.obj.MODE.ONE.NODE"));
}

}  // namespace
}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
