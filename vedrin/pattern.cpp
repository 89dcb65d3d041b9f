#include "vedrin/pattern.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace syntax {

namespace {

// A sub-rule is never tried where no token is left, so there the rule
// itself stands for what it would have read.
void remember(failure_record& record, const element& test, token_iterator at) {
  if (record.any && at < record.furthest) return;
  if (test.what != element::type::token_test && !(test.what == element::type::sub_rule && at == record.end)) {
    return;
  }
  if (!record.any || at > record.furthest) {
    record.any = true;
    record.furthest = at;
    record.expected_count = 0;
  }
  for (std::size_t i = 0; i < record.expected_count; ++i) {
    if (record.expected[i] == &test) return;
  }
  // Enough for every test the grammar may try at one place; a hostile
  // input cannot make the list grow past it.
  if (record.expected_count < failure_record::most_expected) {
    record.expected[record.expected_count++] = &test;
  }
}

// Every test that fails passes here: outside a replay it costs a test.
inline void remember_failure(const parse_tree& parse, const element& test, token_iterator at) {
  if (failure_record* record = parse.failures()) remember(*record, test, at);
}

// A committed sequence has always used at least one token of its own
// before it can run out (every element needs a token to be present, and
// the commit mark is passed only with one present), so the token before
// the end is one it has seen.
[[noreturn]] void report_end_of_tokens(token_iterator end, const parse_tree& parse) {
  report_syntax_error(end, end, parse);
}

// Whether the token passes the test: its kind, and its text where the test
// names one.
inline bool has_kind_and_text(const element& test, const token& found) {
  return found.kind == test.kind &&
         (!test.text || found.value() == std::string_view(test.text, test.text_length));
}

// Answers whether the token at `found` passes the test; a committed
// mismatch is reported.
bool passes(const element& test, token_iterator found, token_iterator end, bool is_committed,
            const parse_tree& parse) {
  if (found->kind != test.kind) {
    remember_failure(parse, test, found);
    if (is_committed) report_syntax_error(found, end, parse);
    return false;
  }
  if (test.text && found->value() != std::string_view(test.text, test.text_length)) {
    remember_failure(parse, test, found);
    if (is_committed) {
      if (failure_record* record = parse.failures()) {
        record->reported = true;
        record->reported_at = found;
      }
      error_at(parse.diagnostics(), found->position,
               message("missing `%1%' before %2%") % test.text % found->value());
    }
    return false;
  }
  return true;
}

// Takes back what a matcher appended when it fails, or when an error
// unwinds it, so that a rule that does not match leaves `output` as it
// found it.
class open_mark {
 public:
  explicit open_mark(parse_tree& tree) : tree_(tree), mark_(tree.size()) {}
  ~open_mark() {
    if (!kept_) tree_.truncate(mark_);
  }
  open_mark(const open_mark&) = delete;
  open_mark& operator=(const open_mark&) = delete;

  std::size_t mark() const { return mark_; }
  // The number of nodes appended since the mark.
  std::size_t count() const { return tree_.size() - mark_; }
  void keep() { kept_ = true; }

 private:
  parse_tree& tree_;
  std::size_t mark_;
  bool kept_ = false;
};

// Folds the items appended since `items` (all but the last, which `tail`
// already holds) from the last to the first into [item, rest] pairs, then
// leaves the outermost pair as the one node appended. Loops, so a long
// list costs no stack.
void close_nested_list(parse_tree& output, open_mark& items, tree_node tail) {
  for (std::size_t i = items.count() - 1; i-- > 0;) {
    const tree_node pair[2] = {output[items.mark() + i], tail};
    tail = output.store(pair, 2);
  }
  output.truncate(items.mark());
  output.push_back(tail);
  items.keep();
}

// Runs the token tests at the start of a sequence, those before its first
// commit mark or sub-rule, from `current` on. They fail quietly, so they
// run before anything is appended: most sequences tried are alternatives
// that do not start here, and those then cost their first test or two and
// no node. Answers the element after them with `current` past their
// tokens, or null when one fails (remembered as the loop of match_from
// would remember it).
inline const element* leading_tests(const element* e, token_iterator& current, token_iterator end,
                                    const parse_tree& parse) {
  for (; e->what == element::type::token_test && !e->commit; ++e, ++current) {
    if (current == end) {
      remember_failure(parse, *e, end);
      return nullptr;
    }
    if (!has_kind_and_text(*e, *current)) {
      remember_failure(parse, *e, current);
      return nullptr;
    }
  }
  return e;
}

// Whether an element of `sequence` before `e` carries the commit mark.
bool committed_before(const element* sequence, const element* e) {
  for (; sequence != e; ++sequence) {
    if (sequence->commit) return true;
  }
  return false;
}

// The element `e` of `sequence` found no token left.
bool ran_out(const element* sequence, const element* e, token_iterator end, const parse_tree& parse) {
  remember_failure(parse, *e, end);
  if (committed_before(sequence, e)) report_end_of_tokens(end, parse);
  return false;
}

// The token test `e` of `sequence` does not pass at `found`.
bool failed_test(const element* sequence, const element* e, token_iterator found,
                 token_iterator end, const parse_tree& parse) {
  return passes(*e, found, end, e->commit || committed_before(sequence, e), parse);
}

// Matches the rest of `sequence` from `e` on, its leading tests having
// passed on the tokens from `position` to `current`. Whether the sequence
// has committed matters only where it fails, so the loop leaves it to the
// failure paths.
bool match_from(const element* sequence, const element* e, token_iterator& position,
                token_iterator current, token_iterator end, parse_tree& output) {
  if (e->what == element::type::end && current != position) {
    // A table of token tests alone (a name, a number, a word): its clause
    // is complete already.
    output.push_token_clause(&*position, static_cast<std::size_t>(current - position));
    position = current;
    return true;
  }
  open_mark clause(output);
  for (token_iterator t = position; t != current; ++t) output.push_back(tree_node(&*t));
  for (; e->what != element::type::end; ++e) {
    if (current == end) return ran_out(sequence, e, end, output);
    if (e->what == element::type::token_test) {
      if (!has_kind_and_text(*e, *current)) return failed_test(sequence, e, current, end, output);
      output.push_back(tree_node(&*current));
      ++current;
    } else if (!e->rule(current, end, output)) {
      return false;
    }
  }
  output.close_clause(clause.mark());
  clause.keep();
  position = current;
  return true;
}

}  // namespace

// A sequence is matched as the only alternative, so that match_from has
// one caller and is built into it: a clause then costs one call.
bool match_sequence(const element* sequence, token_iterator& position, token_iterator end,
                    parse_tree& output) {
  const element* const only[] = {sequence, nullptr};
  return match_alternatives(only, position, end, output);
}

bool match_alternatives(const element* const* alternatives, token_iterator& position,
                        token_iterator end, parse_tree& output) {
  for (const element* const* sequence = alternatives; *sequence; ++sequence) {
    if ((*sequence)->what == element::type::end) {
      // The empty table: an empty clause, the most common outcome of an
      // optional construct.
      output.push_back(tree_node());
      return true;
    }
    // Most alternatives are told apart by their first token or two, which
    // rule the others out here without a call.
    token_iterator current = position;
    const element* rest = leading_tests(*sequence, current, end, output);
    if (rest && match_from(*sequence, rest, position, current, end, output)) return true;
  }
  return false;
}

// The recursive table gives, at each item: the item fails → the list fails;
// the tokens end after it, or the next item fails → [item]; otherwise
// [item, rest]. So the last item always stands alone.
bool match_one_or_more(rule_function item, token_iterator& position, token_iterator end,
                       parse_tree& output) {
  open_mark items(output);
  token_iterator current = position;
  while (current != end && item(current, end, output)) {
  }
  if (items.count() == 0) return false;
  close_nested_list(output, items, output.store(&output.back(), 1));
  position = current;
  return true;
}

// As above, but the empty alternative always closes the list: the last item
// is [item, []] unless the tokens end right after it, where the recursive
// `list` element finds no token and the [item] alternative wins.
bool match_zero_or_more(rule_function item, token_iterator& position, token_iterator end,
                        parse_tree& output) {
  open_mark items(output);
  token_iterator current = position;
  while (current != end && item(current, end, output)) {
  }
  if (items.count() == 0) {
    output.push_back(tree_node());
    items.keep();
    return true;
  }
  const tree_node last[2] = {output.back(), tree_node()};
  close_nested_list(output, items, output.store(last, current == end ? 1 : 2));
  position = current;
  return true;
}

// After each item the recursive table tries: a separator, a token after it,
// and an item there; when any of these is missing it falls back to the item
// alone, leaving the separator to the caller.
bool match_separated(rule_function item, int separator_kind, token_iterator& position,
                     token_iterator end, parse_tree& output) {
  open_mark items(output);
  std::vector<token_iterator> separators;
  token_iterator current = position;
  if (current == end || !item(current, end, output)) return false;
  while (current != end && current->kind == separator_kind) {
    token_iterator after = current + 1;
    if (after == end || !item(after, end, output)) break;
    separators.push_back(current);
    current = after;
  }
  tree_node tail = output.store(&output.back(), 1);
  for (std::size_t i = items.count() - 1; i-- > 0;) {
    const tree_node triple[3] = {output[items.mark() + i], tree_node(&*separators[i]), tail};
    tail = output.store(triple, 3);
  }
  output.truncate(items.mark());
  output.push_back(tail);
  items.keep();
  position = current;
  return true;
}

failure_record replay_failure(rule_function rule, token_iterator begin, token_iterator end) {
  failure_record record(begin, end);
  token_iterator position = begin;
  parse_tree scratch;
  scratch.record_failures(&record);
  // What the replay writes is thrown away, so its language does not matter.
  std::ostringstream discarded;
  const run_diagnostics unheard(discarded);
  scratch.report_to(unheard);
  try {
    rule(position, end, scratch);
  } catch (const reporter::terminator&) {
  }
  return record;
}

void report_syntax_error(token_iterator at, token_iterator end, const parse_tree& parse) {
  if (failure_record* record = parse.failures()) {
    record->reported = true;
    record->reported_at = at;
  }
  const run_diagnostics& diagnostics = parse.diagnostics();
  if (at == end)
    error_at(diagnostics, (at - 1)->position, message("syntax error before `%1%'") % "EOF");
  error_at(diagnostics, at->position, message("syntax error before `%1%'") % at->value());
}

}  // namespace syntax
}  // namespace vedrin
