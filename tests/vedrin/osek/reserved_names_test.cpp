/*
 * Pins down which identifiers from an OIL file are refused, which only draw a warning and which
 * pass. The fixture's check() puts a name into a token at a fixed position, runs
 * check_reserved_name on it and returns the captured text, with a flag telling whether the run was
 * stopped. The table tests go through check(), while the count and predicate tests query the word
 * lists directly.
 */
#include "vedrin/osek/reserved_names.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/oil_tokens.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {
namespace {

class reserved_names_test : public ::testing::Test {
 protected:

  // The diagnostics for one identifier, and whether the check stopped the run.
  std::string check(const std::string& name, bool* stopped) {
    // One fixture object serves many names in a loop, so text left by the previous name would
    // otherwise turn up in this result.
    diagnostics_.str("");
    syntax::token t;
    t.set_value(name);
    t.position = source_position("a.oil", 7);
    *stopped = false;
    // Catching the terminator here lets the text written before the throw still be returned, so a
    // stopping name can be compared like a warning.
    try {
      check_reserved_name(english_, t);
    } catch (const reporter::terminator&) {
      *stopped = true;
    }
    return diagnostics_.str();
  }

  // Declared before english_ so that the stream is already constructed when english_ is built on
  // it.
  std::ostringstream diagnostics_;
  const run_diagnostics english_{diagnostics_};
};

// A copying slip in one of the lists shows up here first.
TEST_F(reserved_names_test, lists_hold_every_word_once) {
  // Adding or removing a word on purpose means changing the matching count here.
  EXPECT_EQ(38u, c_reserved_word_count());
  EXPECT_EQ(10u, c_predefined_macro_count());
  EXPECT_EQ(41u, cxx_reserved_word_count());
  EXPECT_EQ(872u, std_c_library_identifier_count());
}

TEST_F(reserved_names_test, rules_apply_in_order) {
  struct row {
    const char* name;
    bool stops;
    const char* expected;  // the text after "nira: a.oil:7: "
  };
  // The errors are the rows that stop. `__LINE__' also starts with an underscore yet expects the
  // macro error, so the exact lists must be consulted before the underscore rules.
  const row rows[] = {
      {"int", true, "error: `int' is reserved word in language C"},
      {"_Bool", true, "error: `_Bool' is reserved word in language C"},
      {"__LINE__", true, "error: `__LINE__' is pre-defined macro name in language C"},
      {"__cplusplus", true, "error: `__cplusplus' is pre-defined macro name in language C++"},
      // "and" is in the library list too, but the C++ rule comes first.
      {"and", false, "warning: `and' is reserved word in language C++"},
      {"wchar_t", false, "warning: `wchar_t' is reserved word in language C++"},
      {"__func__", true, "error: `__func__' is pre-defined identifier in language C"},
      {"__VA_ARGS__", true, "error: `__VA_ARGS__' is pre-defined identifier in language C"},
      // A leading underscore wins over the library and doubled-underscore rules.
      {"_flag", false, "warning: `_flag' is reserved identifier in language C"},
      {"_printf", false, "warning: `_printf' is reserved identifier in language C"},
      {"__x", false, "warning: `__x' is reserved identifier in language C"},
      {"printf", false, "warning: `printf' is identifier of standard C library"},
      {"EOF", false, "warning: `EOF' is identifier of standard C library"},
      {"NULL", false, "warning: `NULL' is identifier of standard C library"},
      {"I", false, "warning: `I' is identifier of standard C library"},
      {"xor_eq", false, "warning: `xor_eq' is reserved word in language C++"},
      {"MY__NAME", false, "warning: `MY__NAME' is reserved identifier in language C++"},
      {"A__", false, "warning: `A__' is reserved identifier in language C++"},
  };
  for (const row& r : rows) {
    bool stopped = false;
    std::string out = check(r.name, &stopped);
    // The whole text is compared, so a name that fits several rules must yield exactly one
    // message.
    EXPECT_EQ(std::string("nira: a.oil:7: ") + r.expected + "\n", out) << r.name;
    EXPECT_EQ(r.stops, stopped) << r.name;
  }
}

TEST_F(reserved_names_test, ordinary_and_differently_cased_names_pass) {
  // Near misses: `Int' and `i' differ from `int' and `I' only in case, and `a_b_c' has only
  // single, inner underscores.
  for (const char* name : {"MY_NAME", "Int", "PRINTF", "Eof", "i", "TASK1", "a_b_c"}) {
    bool stopped = false;
    EXPECT_EQ("", check(name, &stopped)) << name;
    EXPECT_FALSE(stopped) << name;
  }
}

TEST_F(reserved_names_test, predicates_answer_their_own_list_only) {
  EXPECT_TRUE(is_c_reserved_word("sizeof"));
  EXPECT_FALSE(is_c_reserved_word("bool"));
  EXPECT_TRUE(is_c_predefined_macro("__STDC_ISO_10646__"));
  EXPECT_FALSE(is_c_predefined_macro("__cplusplus"));
  EXPECT_TRUE(is_cxx_reserved_word("bool"));
  // `int' is found in the C list alone, so a caller wanting every C++ keyword must ask both
  // predicates.
  EXPECT_FALSE(is_cxx_reserved_word("int"));
  EXPECT_TRUE(is_std_c_library_identifier("xor_eq"));
  EXPECT_TRUE(is_std_c_library_identifier("CX_LIMITED_RANGE"));
  EXPECT_FALSE(is_std_c_library_identifier("int"));
}

}  // namespace
}  // namespace osek
}  // namespace vedrin
