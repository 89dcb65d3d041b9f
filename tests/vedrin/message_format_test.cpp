// The message formatter must put out exactly what boost::format put out for
// every text and argument kind the program uses, and fail where it failed:
// the program's texts were written for boost::format, which stays here as
// the reference they are checked against.
#include "vedrin/message_format.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include <boost/format.hpp>
#include <gtest/gtest.h>

#include "vedrin/message.h"
#include "vedrin/message_catalog.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace {

// Feeds the same arguments to both formatters.
struct both {
  message_format ours;
  boost::format theirs;
  // Returns the pair itself so that a case can chain arguments, as in `b % 1 % 2 % 3`. Each value
  // reaches both formatters in the same order and with its own type, so a char, a bool or an array
  // is compared as such and not as converted text.
  template <class T>
  both& operator%(const T& value) {
    ours % value;
    theirs % value;
    return *this;
  }
};

TEST(message_format_test, fills_placeholders_like_boost_format) {
  const std::string name = "ipdu1";
  const char array[] = "array";
  const struct {
    const char* text;
    std::function<void(both&)> feed;
  } cases[] = {
      {"no placeholder", [](both&) {}},
      {"", [](both&) {}},
      {"redefinition of `%1%'", [&](both& b) { b % name; }},
      {"%1%%2%", [](both& b) { b % "a" % "b"; }},
      {"`%2%'の%1%は%3%です", [](both& b) { b % "PATH" % "obj" % 10; }},
      {"`%1%'には専用の`%1%'", [](both& b) { b % "twice"; }},
      {"%3% %1% %2%", [](both& b) { b % 1 % 2 % 3; }},
      {"100%% of %1%", [](both& b) { b % "it"; }},
      {"%%1%%", [](both&) {}},
      {"%1%", [](both& b) { b % "100%d %1% %%"; }},  // arguments are never formats
      {"%1% %2% %3%", [](both& b) { b % -42 % 0u % std::numeric_limits<std::uint64_t>::max(); }},
      {"%1% %2%", [](both& b) { b % std::numeric_limits<long long>::min() % std::int16_t(-7); }},
      {"%1% %2% %3%", [](both& b) { b % 'x' % true % static_cast<unsigned char>('y'); }},
      {"%1% %2%", [](both& b) { b % 2.5 % 1e20; }},
      {"%1%|%2%|%3%", [&](both& b) { b % std::string_view("view") % array % std::string(); }},
      {"%1% %2% %3% %4% %5% %6% %7% %8% %9%",
       [](both& b) { b % 1 % 2 % 3 % 4 % 5 % 6 % 7 % 8 % 9; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Both start from the same text with no arguments, and the case's feed then supplies them. A
    // text such as `%%1%%` gets none and must come out as `%1%`.
    both b{message_format(c.text), boost::format(c.text)};
    c.feed(b);
    EXPECT_EQ(b.theirs.str(), b.ours.str());
    // Starting from a string that is not empty shows that append_to adds behind the text already
    // there instead of replacing it.
    std::string line = "head ";
    b.ours.append_to(line);
    EXPECT_EQ("head " + b.theirs.str(), line);
  }
}

TEST(message_format_test, a_formatted_argument_goes_in_as_its_text) {
  message_format inner("one of %1%");
  inner % "A, B";
  message_format outer("%1% is allowed");
  outer % inner;
  EXPECT_EQ("one of A, B is allowed", outer.str());
  // The same nesting in one expression, where both messages are temporaries that live only until
  // the statement ends.
  EXPECT_EQ("one of A, B is allowed", (message_format("%1% is allowed") % (message_format("one of %1%") % "A, B")).str());
}

TEST(message_format_test, wrong_argument_counts_fail_as_a_mismatch) {
  message_format two("%1% and %2%");
  // One argument for two placeholders: too few are noticed only when the text is asked for, by
  // str() and append_to() alike.
  two % "a";
  EXPECT_THROW(two.str(), format_mismatch);
  std::string line;
  EXPECT_THROW(two.append_to(line), format_mismatch);
  // The failed calls leave the message usable, so the missing argument can still be given. The
  // surplus `c` is refused at the % itself and not kept, which is why the text is still `a and b`.
  two % "b";
  EXPECT_THROW(two % "c", format_mismatch);
  EXPECT_EQ("a and b", two.str());
  message_format none("plain");
  EXPECT_THROW(none % 1, format_mismatch);
  // A two-digit placeholder is refused by the constructor, before any argument is given.
  EXPECT_THROW(message_format("%10% placeholders"), format_mismatch);
}

TEST(message_format_test, finished_texts_are_taken_whole) {
  // A finished text is not scanned for placeholders, so it needs no arguments and `100%d %1%`
  // keeps its percent signs.
  EXPECT_EQ("100%d %1%", message_format::finished("100%d %1%").str());
  std::ostringstream out;
  out << (message_format("w %1%") % 5) << message_format::finished("|%2%");
  EXPECT_EQ("w 5|%2%", out.str());
}

// Every text of the core, in both languages, with as many arguments as it
// has placeholders, against boost::format.
TEST(message_format_test, every_core_text_formats_as_before_in_both_languages) {
  for (bool japanese : {false, true}) {
    run_diagnostics run;
    if (japanese) run.select_japanese();
    for (const message_table& table : core_message_tables()) {
      for (const message_pair* p = table.begin; p != table.end; ++p) {
        const char* text = lookup(run, p->english);
        SCOPED_TRACE(p->english);
        boost::format theirs(text);
        // Made from the English text in both languages: ours is translated only in str(run), while
        // boost::format gets the translated text from the start.
        message_format ours = message(p->english);
        for (int i = 1; i <= theirs.expected_args(); ++i) {
          // Numbered arguments show a swap: a translation that puts `%2%` first must give `<2>`
          // first.
          const std::string argument = "<" + std::to_string(i) + ">";
          theirs % argument;
          ours % argument;
        }
        EXPECT_EQ(theirs.str(), ours.str(run));
      }
    }
  }
}

}  // namespace
}  // namespace vedrin
