// One lexical token: its kind (the OIL kinds are in oil_token_kind.h), its
// text as the grammar reads it and the position of the line on which it
// ends.
//
// A token does not own its text: it is a view (24 bytes in all, no
// allocation). The token list that holds a token owns the text of every
// token appended to it (or the run's source text does); a token copied out of the list reads its text only
// while the list lives, so anything kept beyond the tokens (names, values,
// default texts) is copied into a std::string first.
#ifndef VEDRIN_TOKEN_H
#define VEDRIN_TOKEN_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "vedrin/arena.h"
#include "vedrin/source_position.h"

namespace vedrin {
namespace syntax {

struct token {
  token() = default;
  // `text` must outlive the token (a literal, or text kept by a token list).
  token(int k, std::string_view text, source_position p = source_position())
      : kind(k), position(p) {
    set_value(text);
  }

  std::string_view value() const { return std::string_view(text_, length_); }
  // A copy of the text, for what is kept beyond the tokens.
  std::string text() const { return std::string(text_, length_); }
  // A view of `text`, which must outlive every copy of the token.
  void set_value(std::string_view text) {
    text_ = text.data();
    length_ = static_cast<std::uint32_t>(text.size());
  }

  int kind = 0;

 private:
  std::uint32_t length_ = 0;
  const char* text_ = "";

 public:
  source_position position;
};

static_assert(sizeof(token) <= 24, "a token is a small record: kind, text view, position");

static_assert(std::is_trivially_copyable<token>::value, "tokens are moved as bytes");

// Tokens in order, side by side (the parser steps through them with a
// pointer), with their texts: the characters of the source text they were
// cut from, which the list may hold, and the texts it keeps itself. Not
// copyable: the copies' tokens would view the original's texts.
//
// The run's lexer fills one list a stretch at a time and drops the tokens
// of each object once the object is built (drop_front), so a list holds
// the tokens of a few objects, not those of the whole input.
class token_list {
 public:
  using value_type = token;
  using iterator = token*;
  using const_iterator = const token*;
  using size_type = std::size_t;

  token_list() = default;
  // `n` tokens of kind 0 with empty texts.
  explicit token_list(size_type n) : tokens_(n) {}
  token_list(token_list&& other) noexcept = default;
  token_list& operator=(token_list&& other) noexcept = default;
  token_list(const token_list&) = delete;
  token_list& operator=(const token_list&) = delete;

  // `t` viewing a copy of its text kept by the list: the text `t` viewed
  // may go right after the call. Kept texts stay as long as the list,
  // whichever tokens are dropped.
  token keep_text(token t) {
    t.set_value(keep(t.value()));
    return t;
  }
  // Appends `t` with its text kept by the list.
  void append(const token& t) { push_back(keep_text(t)); }
  // Takes over the characters of the source text the tokens view (see
  // source_text::take_characters): they then live as long as the list.
  void hold_source(arena characters) { source_ = std::move(characters); }
  // Appends `t` as it is: its text must outlive the list (a literal, or
  // text the list keeps already). `t` may be a token of this list.
  void push_back(const token& t) { tokens_.push_back(t); }
  // Drops the first `n` tokens; the others move to the front.
  void drop_front(size_type n) { tokens_.erase(tokens_.begin(), tokens_.begin() + n); }
  void swap(token_list& other) noexcept {
    tokens_.swap(other.tokens_);
    source_.swap(other.source_);
    texts_.swap(other.texts_);
  }

  const_iterator begin() const { return tokens_.data(); }
  const_iterator end() const { return tokens_.data() + tokens_.size(); }
  iterator begin() { return tokens_.data(); }
  iterator end() { return tokens_.data() + tokens_.size(); }
  size_type size() const { return tokens_.size(); }
  bool empty() const { return tokens_.empty(); }
  const token& operator[](size_type i) const { return tokens_[i]; }
  token& operator[](size_type i) { return tokens_[i]; }
  const token& front() const { return tokens_.front(); }
  const token& back() const { return tokens_.back(); }

 private:
  // A copy of `text` kept in texts_.
  std::string_view keep(std::string_view text) {
    if (text.empty()) return std::string_view("", 0);
    char* const kept = static_cast<char*>(texts_.allocate(text.size(), 1));
    std::memcpy(kept, text.data(), text.size());
    return std::string_view(kept, text.size());
  }

  std::vector<token> tokens_;
  // The characters of the source the tokens were cut from (most tokens
  // view their text there), when the list holds them, and the texts the
  // list keeps itself.
  arena source_;
  arena texts_;
};

}  // namespace syntax
}  // namespace vedrin

#endif
