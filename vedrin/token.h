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
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "vedrin/arena.h"
#include "vedrin/page_memory.h"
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

// The tokens of one input in order, side by side (the parser steps through
// them with a pointer), with their texts: the characters of the source
// text they were cut from, which the list holds, and the texts it keeps
// itself. Not copyable: the copies' tokens would view the original's texts.
//
// The tokens live in pages of their own rather than on the heap: when the
// model has been built from the front of the input, release_before gives
// the pages of the tokens before it (and the blocks of their texts) back,
// so the tokens do not all stay alive until the model is complete.
class token_list {
 public:
  using value_type = token;
  using iterator = token*;
  using const_iterator = const token*;
  using size_type = std::size_t;

  token_list() = default;
  // `n` tokens of kind 0 with empty texts.
  explicit token_list(size_type n);
  token_list(token_list&& other) noexcept { swap(other); }
  token_list& operator=(token_list&& other) noexcept {
    token_list taken(std::move(other));
    swap(taken);
    return *this;
  }
  token_list(const token_list&) = delete;
  token_list& operator=(const token_list&) = delete;

  // `t` viewing a copy of its text kept by the list: the text `t` viewed
  // may go right after the call.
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
  // text the list keeps already).
  void push_back(const token& t) {
    const token added = t;  // `t` may be a token of this list, which growing moves
    if (size_ == capacity_) reserve(size_ == 0 ? 1 : size_ * 2);
    new (tokens_ + size_) token(added);
    ++size_;
  }
  void reserve(size_type n);
  // Gives back the room beyond the last token.
  void shrink_to_fit();
  // Gives back the tokens before `first` and the texts only they view: a
  // reader of the complete list that is done with them (the model, built
  // in source order, once an object is built). Nothing may read them, nor
  // append to the list, afterwards. The pages go back in stretches, so a
  // call may give back nothing yet; a `first` that is not in the list (or
  // its end) gives back nothing.
  void release_before(const token* first);
  void swap(token_list& other) noexcept {
    run_.swap(other.run_);
    std::swap(tokens_, other.tokens_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(released_, other.released_);
    source_.swap(other.source_);
    texts_.swap(other.texts_);
    text_blocks_.swap(other.text_blocks_);
    std::swap(released_text_block_, other.released_text_block_);
  }

  const_iterator begin() const { return tokens_; }
  const_iterator end() const { return tokens_ + size_; }
  iterator begin() { return tokens_; }
  iterator end() { return tokens_ + size_; }
  size_type size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const token& operator[](size_type i) const { return tokens_[i]; }
  token& operator[](size_type i) { return tokens_[i]; }
  const token& front() const { return tokens_[0]; }
  const token& back() const { return tokens_[size_ - 1]; }

 private:
  // A copy of `text` kept in texts_.
  std::string_view keep(std::string_view text) {
    if (text.empty()) return std::string_view("", 0);
    const std::size_t blocks = texts_.block_count();
    char* const kept = static_cast<char*>(texts_.allocate(text.size(), 1));
    if (texts_.block_count() != blocks) text_blocks_.push_back(text_block{size_, kept});
    std::memcpy(kept, text.data(), text.size());
    return std::string_view(kept, text.size());
  }

  page_run run_;
  token* tokens_ = nullptr;  // at the start of run_
  size_type size_ = 0;
  size_type capacity_ = 0;
  size_type released_ = 0;  // the tokens before it are given back
  // The characters of the source the tokens were cut from (most tokens
  // view their text there), and the texts the list keeps itself; each in
  // the order of their tokens, so the blocks before the text of a token
  // hold only texts of the tokens before it.
  arena source_;
  arena texts_;
  // Where each block of texts_ begins, and the number of the token whose
  // text begins it: the list's own texts go by the numbers of their tokens,
  // as few tokens view them.
  struct text_block {
    size_type first_token;
    const char* first_text;
  };
  std::vector<text_block> text_blocks_;
  size_type released_text_block_ = 0;  // the last one released before
};

}  // namespace syntax
}  // namespace vedrin

#endif
