// The message lookup: English passes through untouched, Japanese comes
// from the modules' tables first, then the main catalog, by exact content.
#include "vedrin/message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

#include "nira/installed_modules.h"
#include "vedrin/message_catalog.h"
#include "vedrin/module_registry.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace {

class message_test : public ::testing::Test {
 protected:
  message_test() { run_.use_module_texts(nira::installed_message_tables()); }
  // The test's own run, with the program's module texts: English until it
  // selects Japanese.
  run_diagnostics run_;
};

TEST_F(message_test, english_answers_the_very_text_given) {
  const char* text = "redefinition of `%1%'";
  EXPECT_EQ(text, lookup(run_, text));
  EXPECT_EQ(0, run_.language());
  // Module texts too: no table is searched in English.
  const std::string& usage_line = registry().usage_lines.front();
  EXPECT_EQ(usage_line.c_str(), lookup(run_, usage_line.c_str()));
}

TEST_F(message_test, japanese_comes_from_the_main_catalog_by_content) {
  run_.select_japanese();
  EXPECT_EQ(1, run_.language());
  const struct {
    const char* english;
    const char* japanese;
  } cases[] = {
      {"no input file", "入力ファイルが指定されていません"},
      {"error: ", "エラー: "},
      {"#include expects \"FILENAME\" or <FILENAME>", "#includeの後は\"ファイル名\" or <ファイル名>でなければなりません"},
      {"attribute `%1%' or `%2%' of `%3%' is illegal", "`%3%'の属性値`%1%'もしくは`%2%'が不正です"},
      {"`%1%' is not corresponding though attribute value `%2%' is equal by `%3%' object `%4%' and `%5%'",
       "`%3%'オブジェクト`%4%'と`%5%'で属性値`%2%'が等しいにもかかわらず`%1%'が一致していません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    const std::string copy = c.english;  // a different pointer, same content
    EXPECT_EQ(cp932_to_utf8(lookup(run_, copy.c_str())), c.japanese);
  }
}

TEST_F(message_test, japanese_placeholders_take_arguments_in_english_order) {
  run_.select_japanese();
  const std::string text =
      (message("attribute `%1%' or `%2%' of `%3%' is illegal") % "A" % "B" % "C").str(run_);
  EXPECT_EQ("`C'の属性値`A'もしくは`B'が不正です", cp932_to_utf8(text));
}

// A message keeps its English text until it is written, so one message
// comes out in the language of whichever run's diagnostics write it; a
// message given as an argument of another goes along, and a plain text
// around or after a message (a lint line's switch) leaves it translatable.
TEST_F(message_test, a_message_takes_the_language_of_the_diagnostics_that_write_it) {
  run_diagnostics english;
  run_diagnostics japanese;
  japanese.select_japanese();
  const message_format redefined = message("redefinition of `%1%'") % "x";
  const message_format nested = message("attribute `%1%' or `%2%' of `%3%' is illegal") % redefined % "B" % "C";
  const message_format around = message_format("%1% [-Wmain-cycle]") % redefined;
  message_format followed = redefined;
  followed.followed_by(" [-Wmain-cycle]");
  const struct {
    const char* name;
    const message_format& text;
    const char* in_english;
    const char* in_japanese;
  } cases[] = {
      {"plain", redefined, "redefinition of `x'", "`x'が再定義されました"},
      {"nested", nested, "attribute `redefinition of `x'' or `B' of `C' is illegal",
       "`C'の属性値``x'が再定義されました'もしくは`B'が不正です"},
      {"inside_a_plain_text", around, "redefinition of `x' [-Wmain-cycle]",
       "`x'が再定義されました [-Wmain-cycle]"},
      {"followed_by_a_plain_text", followed, "redefinition of `x' [-Wmain-cycle]",
       "`x'が再定義されました [-Wmain-cycle]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.in_english, c.text.str(english));
    EXPECT_EQ(c.in_japanese, cp932_to_utf8(c.text.str(japanese)));
  }
}

// The arguments of a message are given in the order of its English text
// and filled into the translation by number; a translation that drops a
// placeholder loses an argument, and one that has more than its English
// text has no argument for it.
TEST_F(message_test, every_japanese_text_has_the_placeholders_of_its_english_text) {
  auto placeholders = [](const std::string& text) {
    std::set<std::string> found;  // a translation may use an argument twice
    for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) {
      if (i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '%') {
        found.insert(text.substr(i, 3));
        i += 2;
      }
    }
    return found;
  };
  std::vector<message_table> tables = core_message_tables();
  const std::vector<message_table> modules = nira::installed_message_tables();
  tables.insert(tables.end(), modules.begin(), modules.end());
  std::size_t pairs = 0;
  for (const message_table& table : tables) {
    for (const message_pair* p = table.begin; p != table.end; ++p, ++pairs) {
      SCOPED_TRACE(p->english);
      EXPECT_EQ(placeholders(p->english), placeholders(p->japanese));
    }
  }
  EXPECT_GT(pairs, 200u);
}

TEST_F(message_test, unknown_texts_stay_english_even_when_only_white_space_differs) {
  run_.select_japanese();
  for (const char* text : {"no input file ", " no input file", "No input file", "", "something else"}) {
    EXPECT_STREQ(text, lookup(run_, text));
  }
}

TEST_F(message_test, module_table_wins_over_the_main_catalog) {
  // The CAN common module knows this text too, with the same Japanese; the
  // module table's own converted copy is what comes back.
  run_.select_japanese();
  const char* english = "attribute `%1%' in %2% and `%3%' in %4% are `%5%'";
  const char* answer = lookup(run_, english);
  EXPECT_EQ("属性`%1%'(%2%) と`%3%'(%4%) が共に`%5%'です", cp932_to_utf8(answer));
  const char* module_answer = english;
  for (const message_table& table : run_.module_texts()) {
    module_answer = lookup_in_table(table, english, 1);
    if (module_answer != english) break;
  }
  EXPECT_NE(english, module_answer);
  EXPECT_EQ(module_answer, answer);
}

TEST_F(message_test, catalog_starts_with_the_usage_text_and_holds_sixty_more_pairs) {
  ASSERT_EQ(61, main_catalog_end() - main_catalog_begin());
  EXPECT_EQ(usage_text, main_catalog_begin()->english);
  std::set<std::string> keys;
  for (const message_pair* p = main_catalog_begin(); p != main_catalog_end(); ++p) keys.insert(p->english);
  EXPECT_EQ(61u, keys.size()) << "a repeated key would hide its second pair";
}

// The program's own messages (limits, unknown types) read in Japanese too,
// and never shadow a key of the fixed catalog.
TEST_F(message_test, added_messages_are_translated_after_the_catalog) {
  std::set<std::string> fixed;
  for (const message_pair* p = main_catalog_begin(); p != main_catalog_end(); ++p) fixed.insert(p->english);
  run_.select_japanese();
  const std::vector<message_table> tables = core_message_tables();
  ASSERT_GE(tables.size(), 2u);
  EXPECT_EQ(main_catalog_begin(), tables.front().begin);
  std::set<std::string> added;
  for (auto table = tables.begin() + 1; table != tables.end(); ++table) {
    for (const message_pair* p = table->begin; p != table->end; ++p) {
      SCOPED_TRACE(p->english);
      EXPECT_FALSE(fixed.count(p->english));
      EXPECT_TRUE(added.insert(p->english).second) << "a repeated key would hide its second pair";
      EXPECT_EQ(utf8_to_cp932(p->japanese), lookup(run_, p->english));
      EXPECT_EQ(p->japanese, cp932_to_utf8(utf8_to_cp932(p->japanese)));
    }
  }
}

// Every Japanese text must survive the trip to CP932 and back unchanged:
// a character outside CP932, or one glibc maps to a look-alike, would
// otherwise reach the console garbled or throw at run time.
TEST_F(message_test, every_japanese_text_round_trips_through_cp932) {
  for (const message_pair* p = main_catalog_begin(); p != main_catalog_end(); ++p) {
    SCOPED_TRACE(p->english);
    EXPECT_EQ(p->japanese, cp932_to_utf8(utf8_to_cp932(p->japanese)));
  }
  run_.select_japanese();
  for (const std::string& line : registry().usage_lines) {
    SCOPED_TRACE(line);
    const char* japanese = lookup(run_, line.c_str());
    EXPECT_NE(line.c_str(), japanese);
    EXPECT_EQ(japanese, utf8_to_cp932(cp932_to_utf8(japanese)));
  }
}

TEST_F(message_test, usage_texts_have_their_line_counts_and_no_percent_sign) {
  run_.select_japanese();
  const std::string english = usage_text;
  const std::string japanese = cp932_to_utf8(lookup(run_, usage_text));
  auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
  EXPECT_EQ(18, lines(english));
  EXPECT_EQ(17, lines(japanese));
  EXPECT_EQ(std::string::npos, english.find('%'));
  EXPECT_EQ(std::string::npos, japanese.find('%'));
  EXPECT_EQ(std::string::npos, japanese.find("-os="));
}

TEST_F(message_test, lookup_in_table_answers_the_given_pointer_when_unknown_or_english) {
  const message_pair pairs[] = {{"a", "あ"}, {"a", "い"}};
  const message_table table = table_of(pairs);
  const std::string a = "a";
  EXPECT_EQ(a.c_str(), lookup_in_table(table, a.c_str(), 0));
  const char* b = "b";
  EXPECT_EQ(b, lookup_in_table(table, b, 1));
  EXPECT_EQ("あ", cp932_to_utf8(lookup_in_table(table, a.c_str(), 1)));
}

// Answers are remembered by the address of the English text; a text made at
// run time may hold another text at the same address later.
TEST_F(message_test, a_reused_address_is_looked_up_by_its_new_content) {
  run_.select_japanese();
  std::string text = "no input file";
  const char* address = text.c_str();
  EXPECT_EQ("入力ファイルが指定されていません", cp932_to_utf8(lookup(run_, address)));
  text = "error: ";  // fits, so the same buffer
  ASSERT_EQ(address, text.c_str());
  EXPECT_EQ("エラー: ", cp932_to_utf8(lookup(run_, address)));
  text = "unknown";
  EXPECT_STREQ("unknown", lookup(run_, address));
  EXPECT_EQ(lookup(run_, "error: "), lookup(run_, "error: "));
}

}  // namespace
}  // namespace vedrin
