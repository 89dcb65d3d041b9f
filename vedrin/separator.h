// The tokenizer interface: next_token skips to the next token at `next`,
// fills `result`, moves `next` past it and answers true; false when only
// white space remains. The text `result` views may belong to the
// separator and lives only until the next call (token_list::append keeps
// a copy).
#ifndef VEDRIN_SEPARATOR_H
#define VEDRIN_SEPARATOR_H

#include "vedrin/text_iterator.h"
#include "vedrin/token.h"

namespace vedrin {
namespace syntax {

class separator {
 public:
  virtual ~separator() = default;
  virtual bool next_token(text_iterator& next, const text_iterator& end, token& result) = 0;
};

}  // namespace syntax
}  // namespace vedrin

#endif
