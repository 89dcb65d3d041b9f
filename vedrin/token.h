// One lexical token: its kind (the OIL kinds are in oil_token_kind.h), its
// text as written and the position of the line on which it ends.
#ifndef VEDRIN_TOKEN_H
#define VEDRIN_TOKEN_H

#include <string>
#include <vector>

#include "vedrin/source_position.h"

namespace vedrin {
namespace syntax {

struct token {
  int kind = 0;
  std::string value_;
  source_position position;
};

using token_list = std::vector<token>;

}  // namespace syntax
}  // namespace vedrin

#endif
