// A token views its text; the token list keeps the texts of the tokens
// appended to it. The lexer hands each token over with its text in a
// buffer it reuses for the next token, so the list's copy must survive that
// buffer, the list's own growth, and moving or swapping the list.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vedrin/source_text.h"
#include "vedrin/token.h"

using vedrin::source_position;
using vedrin::syntax::token;
using vedrin::syntax::token_list;

namespace {

std::vector<std::string> texts_of(const token_list& tokens) {
  std::vector<std::string> texts;
  for (const token& t : tokens) texts.push_back(t.text());
  return texts;
}

TEST(token_list, keeps_texts_through_a_reused_buffer_growth_and_moves) {
  // Short texts, one-byte texts, the empty text, and texts long enough to
  // need blocks of their own (more than a quarter of a block), between many
  // short ones.
  std::vector<std::string> written;
  for (int i = 0; i < 5000; ++i) {
    written.push_back("name_" + std::to_string(i));
    if (i % 1000 == 0) written.push_back(std::string(20000 + i, static_cast<char>('a' + i % 26)));
    if (i % 1500 == 0) written.push_back(std::string());
    if (i % 10 == 0) written.push_back(std::string(1, static_cast<char>(i % 256)));  // one byte, any value
  }
  token_list tokens;
  std::string buffer;  // reused for every token, as the lexer does
  for (std::size_t i = 0; i < written.size(); ++i) {
    buffer = written[i];
    tokens.append(token(static_cast<int>(i % 7), buffer, source_position("t.oil", 1)));
    buffer.assign(buffer.size(), '#');
  }
  ASSERT_EQ(texts_of(tokens), written);
  EXPECT_EQ(tokens[3].kind, 3);
  EXPECT_EQ(tokens[3].position.line(), 1);

  token_list moved(std::move(tokens));
  EXPECT_EQ(texts_of(moved), written);
  token_list other;
  other.append(token(1, std::string("other")));
  other.swap(moved);
  EXPECT_EQ(texts_of(other), written);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].value(), "other");
  moved = std::move(other);
  EXPECT_EQ(texts_of(moved), written);
}

// keep_text() is how a list takes a token's text before the token itself
// is stored (the lexer gathers tokens before the list has its final size).
TEST(token_list, keep_text_views_the_list_copy) {
  token_list tokens;
  std::string buffer = "TRANSMISSIONMODE_LONGER_THAN_SSO";
  const token kept = tokens.keep_text(token(2, buffer));
  buffer.assign(buffer.size(), '#');
  EXPECT_EQ(kept.value(), "TRANSMISSIONMODE_LONGER_THAN_SSO");
  tokens.push_back(kept);
  EXPECT_EQ(tokens.back().text(), "TRANSMISSIONMODE_LONGER_THAN_SSO");
}

}  // namespace

// The run drops the tokens of each object it has built from the front of
// its list as it cuts more: the tokens left keep their order and their
// texts, whether a text is viewed in the source characters the list holds
// or kept by the list (the texts the lexer builds), also through a move.
TEST(token_list, tokens_left_after_dropping_the_front_keep_their_texts) {
  vedrin::source_text source;
  std::vector<std::string> written;
  for (int i = 0; i < 20000; ++i) written.push_back("object_" + std::to_string(i) + std::string(i % 193, 'n'));
  // Every other text stands in a line of its own in the source; the list
  // keeps the others.
  for (std::size_t i = 0; i < written.size(); i += 2) {
    source.push_back({written[i], source_position("a.oil", static_cast<int>(i))});
  }
  token_list tokens;
  const vedrin::source_line* line = source.begin();
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (i % 2 != 0) {
      tokens.append(token(1, written[i]));
    } else {
      tokens.push_back(token(1, (line++)->text));
    }
  }
  tokens.hold_source(source.take_characters());
  std::size_t dropped = 0;
  for (std::size_t n : {1, 996, 3, 5000, 0, 7777}) {
    tokens.drop_front(n);
    dropped += n;
    ASSERT_EQ(tokens.size(), written.size() - dropped);
    for (std::size_t i = 0; i < tokens.size(); ++i) ASSERT_EQ(tokens[i].text(), written[dropped + i]) << dropped;
  }
  token_list moved(std::move(tokens));
  for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(moved[i].text(), written[dropped + i]);
}

// A token of the list appended to it again, also when that makes the list
// grow and move its tokens (as std::vector allows).
TEST(token_list, appending_its_own_token_survives_growth) {
  token_list tokens;
  tokens.append(token(3, std::string("first_token")));
  for (int i = 0; i < 2000; ++i) {
    tokens.push_back(tokens[0]);
    tokens.append(tokens.back());
  }
  ASSERT_EQ(tokens.size(), 4001u);
  for (const token& t : tokens) ASSERT_EQ(t.value(), "first_token");
  EXPECT_EQ(tokens.back().kind, 3);
}
