// A compact text form of a parse tree for one-line expectations in tests:
// an array is written as [child child ...], a token as its text. Token
// texts that would read as structure ("[", "]", an empty text, a text with
// a blank) are written in single quotes.
//   version_statement  ->  [OIL_VERSION = 2.5 [] ;]
//   multiple           ->  ['[' ']']
#ifndef NIRA_TESTS_SUPPORT_TREE_DUMP_H
#define NIRA_TESTS_SUPPORT_TREE_DUMP_H

#include <string>

#include "vedrin/parse_tree.h"

namespace nira_test {

std::string dump_tree(const vedrin::syntax::tree_node& node);
// The children of an output array, separated by blanks (one rule's output
// is a single clause, so this is that clause's dump).
std::string dump_children(const vedrin::syntax::tree_array& array);

}  // namespace nira_test

#endif
