#include "support/tree_dump.h"

#include <vector>

namespace nira_test {

using vedrin::syntax::tree_array;
using vedrin::syntax::tree_node;

namespace {

std::string token_text(const std::string& text) {
  bool reads_as_structure = text.empty() || text == "[" || text == "]" ||
                            text.find(' ') != std::string::npos;
  return reads_as_structure ? "'" + text + "'" : text;
}

// Writes the children of `top` with an explicit stack: test inputs include
// lists long enough to exhaust the stack of a recursive walk.
void dump_array(const tree_array& top, std::string& out) {
  struct frame {
    const tree_array* array;
    std::size_t next;
  };
  std::vector<frame> stack{{&top, 0}};
  while (!stack.empty()) {
    frame& current = stack.back();
    if (current.next == current.array->size()) {
      stack.pop_back();
      if (!stack.empty()) out += ']';
      continue;
    }
    if (current.next > 0) out += ' ';
    const tree_node& child = (*current.array)[current.next++];
    if (const auto* token = child.get_token()) {
      out += token_text(token->text());
    } else {
      out += '[';
      stack.push_back({child.get_tree_array(), 0});  // `current` is not used after this
    }
  }
}

}  // namespace

std::string dump_children(const tree_array& array) {
  std::string out;
  dump_array(array, out);
  return out;
}

std::string dump_tree(const tree_node& node) {
  if (const auto* token = node.get_token()) return token_text(token->text());
  return "[" + dump_children(*node.get_tree_array()) + "]";
}

}  // namespace nira_test
