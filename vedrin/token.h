// One lexical token: its kind (the OIL kinds are in oil_token_kind.h), its
// text as the grammar reads it and the position of the line on which it
// ends.
//
// A token does not own its text: it is a view (24 bytes in all, no
// allocation). The token list that holds a token owns the text of every
// token appended to it; a token copied out of the list reads its text only
// while the list lives, so anything kept beyond the tokens (names, values,
// default texts) is copied into a std::string first.
#ifndef VEDRIN_TOKEN_H
#define VEDRIN_TOKEN_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The texts of a token list, appended to blocks that never move, so a
// token's view stays valid while the list grows and when it is moved.
class token_texts {
 public:
  token_texts() = default;
  token_texts(token_texts&& other) noexcept { swap(other); }
  token_texts& operator=(token_texts&& other) noexcept {
    token_texts taken(std::move(other));
    swap(taken);
    return *this;
  }
  token_texts(const token_texts&) = delete;
  token_texts& operator=(const token_texts&) = delete;

  // A copy of `text` that lives as long as this store (a one-character
  // text views a table that lives as long as the program).
  std::string_view keep(std::string_view text);
  void swap(token_texts& other) noexcept {
    blocks_.swap(other.blocks_);
    std::swap(free_, other.free_);
    std::swap(left_, other.left_);
  }

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t left_ = 0;
};

// The tokens of one input in order, with their texts. Not copyable: the
// copies' tokens would view the original's texts.
class token_list {
 public:
  using container = std::vector<token>;
  using value_type = token;
  using iterator = container::iterator;
  using const_iterator = container::const_iterator;
  using size_type = container::size_type;

  token_list() = default;
  // `n` tokens of kind 0 with empty texts.
  explicit token_list(size_type n) : tokens_(n) {}
  token_list(token_list&&) = default;
  token_list& operator=(token_list&&) = default;
  token_list(const token_list&) = delete;
  token_list& operator=(const token_list&) = delete;

  // `t` viewing a copy of its text kept by the list: the text `t` viewed
  // may go right after the call.
  token keep_text(token t) {
    t.set_value(texts_.keep(t.value()));
    return t;
  }
  // Appends `t` with its text kept by the list.
  void append(const token& t) { tokens_.push_back(keep_text(t)); }
  // Appends `t` as it is: its text must outlive the list (a literal, or
  // text the list keeps already).
  void push_back(const token& t) { tokens_.push_back(t); }
  void reserve(size_type n) { tokens_.reserve(n); }
  void shrink_to_fit() { tokens_.shrink_to_fit(); }
  void swap(token_list& other) noexcept {
    tokens_.swap(other.tokens_);
    texts_.swap(other.texts_);
  }

  const_iterator begin() const { return tokens_.begin(); }
  const_iterator end() const { return tokens_.end(); }
  iterator begin() { return tokens_.begin(); }
  iterator end() { return tokens_.end(); }
  size_type size() const { return tokens_.size(); }
  bool empty() const { return tokens_.empty(); }
  const token& operator[](size_type i) const { return tokens_[i]; }
  token& operator[](size_type i) { return tokens_[i]; }
  const token& front() const { return tokens_.front(); }
  const token& back() const { return tokens_.back(); }

 private:
  container tokens_;
  token_texts texts_;
};

}  // namespace syntax
}  // namespace vedrin

#endif
