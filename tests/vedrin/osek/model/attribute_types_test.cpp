// Accept and reject rules of the ten attribute types, through whole files:
// the definition is on line 3, the value on line 6.
#include "model_fixture.h"
#include "vedrin/osek/oil_cpu.h"

namespace vedrin {
namespace osek {
namespace model_test {
namespace {

using attribute_types_test = model_fixture;

// One attribute definition, one value given for it and the outcome of the build. The last two
// fields are independent: a stored value may come with a warning, as _sym does, so diagnostics
// alone do not mean that the build stopped.
struct value_row {
  const char* definition;  // inside CANDRV { ... }
  const char* value;       // as written after "VAL = "
  const char* stored;      // the value text, or null when the build stops
  const char* diagnostics; // everything reported, after "nira: "
};

TEST_F(attribute_types_test, values_are_accepted_converted_or_rejected) {
  // Integer text is normalised to decimal: 0xFF is stored as 255, -0 as 0 and +7 as 7. FLOAT text
  // keeps its spelling, so 1e38 stays 1e38. Limits are tried from both sides, such as 255 and 256
  // for [0 .. 255]. 1e39 is refused because a single-precision float ends near 3.4e38. A bracketed
  // list such as [1, 2, 4] allows only its members, so 3 fails although it lies between them. AUTO
  // needs WITH_AUTO and is stored as an empty text. int passes as a DATATYPE but not as a
  // SYMBOLNAME.
  const value_row rows[] = {
      {"UINT32 [0 .. 255] VAL", "255", "255", ""},
      {"UINT32 [0 .. 255] VAL", "0xFF", "255", ""},
      {"UINT32 [0 .. 255] VAL", "256", nullptr,
       "input.oil:6: error: `256' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from 0 to 255\n"},
      {"UINT32 VAL", "-1", nullptr,
       "input.oil:6: error: `-1' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from 0 to 4294967295\n"},
      {"UINT32 VAL", "-0", "0", ""},
      {"UINT32 VAL", "4294967296", nullptr,
       "input.oil:6: error: `4294967296' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from 0 to 4294967295\n"},
      {"UINT32 VAL", "ident", nullptr,
       "input.oil:6: error: `ident' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from 0 to 4294967295\n"},
      {"UINT32 VAL", "1.5", nullptr,
       "input.oil:6: error: invalid attribute value `1.5'\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from 0 to 4294967295\n"},
      {"INT32 [1, 2, 4] VAL", "4", "4", ""},
      {"INT32 [1, 2, 4] VAL", "3", nullptr,
       "input.oil:6: error: `3' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes one of 1, 2, 4\n"},
      {"INT32 VAL", "2147483648", nullptr,
       "input.oil:6: error: `2147483648' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from -2147483648 to 2147483647\n"},
      {"INT32 VAL", "-2147483648", "-2147483648", ""},
      {"INT32 VAL", "+7", "7", ""},
      {"UINT64 VAL", "0xFFFFFFFFFFFFFFFF", "18446744073709551615", ""},
      {"UINT64 VAL", "18446744073709551616", nullptr,
       "input.oil:6: error: `18446744073709551616' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from 0 to 18446744073709551615\n"},
      {"INT64 VAL", "-9223372036854775808", "-9223372036854775808", ""},
      {"INT64 VAL", "9223372036854775808", nullptr,
       "input.oil:6: error: `9223372036854775808' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from -9223372036854775808 to 9223372036854775807\n"},
      {"UINT32 VAL", "AUTO", nullptr,
       "input.oil:6: error: cannot specify `AUTO' without `WITH_AUTO'\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a value from 0 to 4294967295\n"},
      {"UINT32 WITH_AUTO VAL", "AUTO", "", ""},
      {"FLOAT VAL", "1e38", "1e38", ""},
      {"FLOAT VAL", "1e39", nullptr,
       "input.oil:6: error: `1e39' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a number with a decimal point (1.0, not 1)\n"},
      {"FLOAT VAL", "1.0", "1.0", ""},
      {"FLOAT VAL", "1", nullptr,
       "input.oil:6: error: `obj' does not have a parameter `VAL'\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a number with a decimal point (1.0, not 1)\n"},
      // A number written for a FLOAT neither falls back to the default nor
      // vanishes among the values of a multiple one; nor does one written
      // for a reference.
      {"FLOAT VAL = 2.5", "1", nullptr,
       "input.oil:6: error: `obj' does not have a parameter `VAL'\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a number with a decimal point (1.0, not 1)\n"},
      {"FLOAT VAL[]", "1", nullptr,
       "input.oil:6: error: `obj' does not have a parameter `VAL'\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a number with a decimal point (1.0, not 1)\n"},
      {"CANNODE_TYPE VAL[]", "5", nullptr,
       "input.oil:6: error: `obj' does not have a parameter `VAL'\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes the name of an object of type CANNODE\n"},
      {"FLOAT VAL", "ident", nullptr,
       "input.oil:6: error: invalid attribute value `ident'\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a number with a decimal point (1.0, not 1)\n"},
      {"FLOAT [0.5 .. 1.5] VAL", "1.5", "1.5", ""},
      {"FLOAT [0.5 .. 1.5] VAL", "-0.5", nullptr,
       "input.oil:6: error: `-0.5' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes a number with a decimal point from 0.5 to 1.5\n"},
      {"BOOLEAN VAL", "FALSE", "FALSE", ""},
      {"BOOLEAN VAL", "maybe", nullptr,
       "input.oil:6: error: `maybe' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes one of TRUE, FALSE\n"},
      {"ENUM [ONE, TWO] VAL", "TWO", "TWO", ""},
      {"ENUM [ONE, TWO] VAL", "THREE", nullptr,
       "input.oil:6: error: `THREE' is out of range\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes one of ONE, TWO\n"},
      {"ENUM [ONE, TWO] VAL", "\"ONE\"", nullptr,
       "input.oil:6: error: invalid attribute value `ONE'\n"
       "input.oil:6: note: `VAL' of CANDRV `obj' takes one of ONE, TWO\n"},
      {"STRING VAL", "\"two words\"", "two words", ""},
      {"STRING VAL", "\"\"", "", ""},
      {"STRING VAL", "ident", nullptr,
       "input.oil:6: error: missing string literal before `ident'\n"},
      {"DATATYPE VAL", "\"int\"", "int", ""},
      {"DATATYPE VAL", "\"uint8\"", "uint8", ""},
      {"DATATYPE VAL", "\"void\"", nullptr,
       "input.oil:3: error: `void' is reserved word in language C++\n"},
      {"DATATYPE VAL", "\"printf\"", nullptr,
       "input.oil:3: error: `printf' is reserved word in language C++\n"},
      {"DATATYPE VAL", "\"class\"", nullptr,
       "input.oil:3: error: `class' is reserved word in language C++\n"},
      {"DATATYPE VAL", "\"2x\"", nullptr, "input.oil:3: error: invalid attribute value `2x'\n"},
      {"DATATYPE VAL", "\"a b\"", nullptr, "input.oil:3: error: invalid datatype value `a b'\n"},
      {"DATATYPE VAL", "ident", nullptr,
       "input.oil:6: error: missing string literal before `ident'\n"},
      {"SYMBOLNAME VAL", "\"_sym\"", "_sym",
       "input.oil:6: warning: `_sym' is reserved identifier in language C\n"},
      {"SYMBOLNAME VAL", "\"int\"", nullptr,
       "input.oil:6: error: `int' is reserved word in language C\n"},
  };
  for (const value_row& r : rows) {
    // The row supplies only the inner text; the braces and semicolons around it are added here, so
    // a row must not end with its own semicolon.
    const std::string oil = oil_file(std::string("CANDRV { ") + r.definition + "; };",
                                     std::string("CANDRV obj { VAL = ") + r.value + "; };");
    build_result result = build(oil);
    std::string expected;
    // An empty text means the build must stay silent, so no prefix is added.
    if (*r.diagnostics) {
      std::string rest = r.diagnostics;
      // Puts the program name before each line. For two lines of two characters, newline included,
      // at runs 0, 2, 4 and stops at the size. Each row's text must end in a newline: without one,
      // find returns npos, end + 1 wraps to 0 and the loop would start over.
      for (std::size_t at = 0; at < rest.size();) {
        const std::size_t end = rest.find('\n', at);
        expected += "nira: " + rest.substr(at, end + 1 - at);
        at = end + 1;
      }
    }
    EXPECT_EQ(expected, result.diagnostics) << r.definition << " / " << r.value;
    // Null and empty differ: an empty text is a value that was stored, as for AUTO or an empty
    // STRING, while null expects no model at all.
    if (!r.stored) {
      EXPECT_FALSE(result.model) << r.definition << " / " << r.value;
      continue;
    }
    ASSERT_TRUE(result.model) << r.definition << " / " << r.value;
    // A one-element list also shows that the value was stored once and not beside a default.
    EXPECT_EQ(std::vector<std::string>{r.stored}, values_at(*result.model, ".cpu0.obj.VAL"))
        << r.definition << " / " << r.value;
  }
}

TEST_F(attribute_types_test, integer_defaults_are_given_as_decimal_text) {
  // 0x7F0 is 7 * 256 + 240 = 2032. A FLOAT default may be written as a plain 2, although a value
  // of 1 in an object is refused in the table above; its text stays 2 and gains no decimal point.
  build_result r = build(oil_file("CANDRV { UINT32 VAL = 0x7F0; FLOAT F = 2; };", "CANDRV obj { };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  EXPECT_EQ(std::vector<std::string>{"2032"}, values_at(*r.model, ".cpu0.obj.VAL"));
  EXPECT_EQ(std::vector<std::string>{"2"}, values_at(*r.model, ".cpu0.obj.F"));
}

TEST_F(attribute_types_test, auto_values_are_empty_and_marked) {
  // GIVEN gets AUTO from the object and DEF from its own default, so both ways of reaching AUTO
  // are covered. AUTO need not be among the listed enumerators: DEF lists only ONE.
  build_result r = build(oil_file("CANDRV { UINT32 WITH_AUTO GIVEN; ENUM WITH_AUTO [ONE] DEF = AUTO; };",
                                  "CANDRV obj { GIVEN = AUTO; };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  for (const char* path : {".cpu0.obj.GIVEN", ".cpu0.obj.DEF"}) {
    // The cast gives null for an element that is not an attribute parameter, which the assertion
    // catches before the pointer is used.
    auto value = std::dynamic_pointer_cast<oil_cpu::attr_param>(r.model->find_element(path));
    ASSERT_TRUE(value) << path;
    // The mark is needed because the empty text alone could equally be an empty STRING value.
    EXPECT_TRUE(value->is_auto()) << path;
    EXPECT_EQ("", value->value_text()) << path;
  }
}

}  // namespace
}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
