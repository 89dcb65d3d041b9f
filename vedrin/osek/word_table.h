// A set of words, each with a small number, looked up by a view of a text.
// The lexer asks about every identifier of the input, so the table is a
// flat array probed in place (no node, no string per word) with a cheap
// hash; it holds views, so the words it is given must outlive it.
#ifndef VEDRIN_OSEK_WORD_TABLE_H
#define VEDRIN_OSEK_WORD_TABLE_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vedrin {
namespace osek {

class word_table {
 public:
  // The number held for `word`; a word not yet held is added with
  // `initial` first. REQUIRES: `word` is not empty and outlives the table.
  std::uint32_t& insert(std::string_view word, std::uint32_t initial);
  // The number held for `word`, or `absent` when the table does not hold it.
  std::uint32_t find(std::string_view word, std::uint32_t absent) const {
    if (slots_.empty()) return absent;
    const slot& s = slots_[index_of(word)];
    return s.data ? s.number : absent;
  }
  std::size_t size() const { return used_; }
  // Room for `words` words in all, made at once rather than by doubling
  // as they are added. REQUIRES: the table is empty.
  void reserve(std::size_t words);

 private:
  struct slot {
    const char* data = nullptr;  // null: free
    std::uint32_t size = 0;
    std::uint32_t number = 0;
  };
  // The index of the slot holding `word`, or of the free slot where it
  // would go. REQUIRES: a free slot exists.
  std::size_t index_of(std::string_view word) const;
  void grow();

  std::vector<slot> slots_;  // a power of two in size, at most half used
  std::size_t used_ = 0;
};

}  // namespace osek
}  // namespace vedrin

#endif
