// The command-line parser. Options are consumed word by word in the order of
// the option-word string, each word walking the whole argument list, so an
// argument taken as the value of an earlier word is never seen by a later
// one: with "-n:" before "-debug", the arguments "-debug -n x.oil" make
// "x.oil" the output directory. Whatever no word takes is an input word.
#include "vedrin/cmdline.h"

#include <cctype>
#include <cstddef>
#include <list>
#include <sstream>

#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace cmdline {

namespace {

enum class option_kind { next_value, next_or_joined_value, joined_value, attached_value, flag };

struct option_word {
  option_kind kind;
  std::string match;  // the text an argument must begin with
  std::string key;    // the key stored in the option_array
};

option_word make_option_word(const std::string& word) {
  const char last = word.back();
  const std::string bare = word.substr(0, word.size() - 1);
  if (last == ':') return {option_kind::next_value, bare, word};
  if (last == '+') return {option_kind::next_or_joined_value, bare, word};
  if (last == '*') return {option_kind::joined_value, bare, word};
  if (last == '=') return {option_kind::attached_value, word, word};
  return {option_kind::flag, word, word};
}

// The words of the option-word string that begin with '-', in their order.
std::vector<option_word> option_words(const std::string& words_text) {
  std::vector<option_word> words;
  std::istringstream in(words_text);
  // A stream turns a failed allocation into a quiet end of its words,
  // which would leave options unknown: it is passed on instead.
  in.exceptions(std::ios::badbit);
  std::string word;
  while (in >> word) {
    if (word[0] == '-') words.push_back(make_option_word(word));
  }
  return words;
}

// Quoted values may arrive with leading blanks ("-template=  x.tf").
std::string without_leading_space(const std::string& value) {
  std::size_t start = 0;
  while (start < value.size() && std::isspace(static_cast<unsigned char>(value[start]))) ++start;
  return value.substr(start);
}

bool begins_with(const std::string& argument, const std::string& prefix) {
  return argument.size() >= prefix.size() && argument.compare(0, prefix.size(), prefix) == 0;
}

// Takes every occurrence of `word` out of `arguments` into `options`.
void consume(const run_diagnostics& diagnostics, const option_word& word,
             std::list<std::string>& arguments, option_array& options) {
  auto it = arguments.begin();
  while (it != arguments.end()) {
    if (!begins_with(*it, word.match)) {
      ++it;
      continue;
    }
    const bool exact = it->size() == word.match.size();
    if (word.kind == option_kind::joined_value) {
      if (exact) {
        ++it;  // "-W" alone names nothing; it is left for the illegal-option check
        continue;
      }
      options.add(word.key, it->substr(word.match.size()));
      it = arguments.erase(it);
    } else if (word.kind == option_kind::flag) {
      if (!exact) {
        ++it;
        continue;
      }
      options.add(word.key, "");
      it = arguments.erase(it);
    } else if (exact) {
      auto value = std::next(it);
      if (value == arguments.end()) {
        reporter(diagnostics).error(message("argument to `%1%' is missing") % word.match);
      }
      options.add(word.key, without_leading_space(*value));
      arguments.erase(it);
      it = arguments.erase(value);
    } else if (word.kind == option_kind::attached_value ||
               word.kind == option_kind::next_or_joined_value) {
      options.add(word.key, without_leading_space(it->substr(word.match.size())));
      it = arguments.erase(it);
    } else {
      ++it;  // "-nfoo": the value of a ':' option must be a separate argument
    }
  }
}

}  // namespace

void option_array::add(const std::string& key, const std::string& value) {
  // A multimap inserts equal keys after the existing ones, which keeps
  // command-line order among them.
  entries_.emplace(key, value);
}

const std::string* option_array::found_key(const std::string& key) const {
  if (key.empty()) return nullptr;
  auto it = entries_.find(key);
  if (it != entries_.end()) return &it->first;
  const char last = key.back();
  if (last == ':' || last == '=' || last == '+' || last == '*') return nullptr;
  for (const char* suffix : {":", "=", "+", "*"}) {
    it = entries_.find(key + suffix);
    if (it != entries_.end()) return &it->first;
  }
  return nullptr;
}

bool option_array::has(const std::string& key) const { return found_key(key) != nullptr; }

bool option_array::get(const std::string& key, std::string& value) const {
  const std::string* found = found_key(key);
  if (!found) return false;
  value = entries_.lower_bound(*found)->second;
  return true;
}

bool option_array::get_all(const std::string& key, std::vector<std::string>& values) const {
  const std::string* found = found_key(key);
  if (!found) return false;
  values.clear();
  auto range = entries_.equal_range(*found);
  for (auto it = range.first; it != range.second; ++it) values.push_back(it->second);
  return true;
}

option_array parse(const run_diagnostics& diagnostics, const std::string& words_text, int argc,
                   const char* const argv[]) {
  std::list<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i] ? argv[i] : "");

  option_array options;
  for (const option_word& word : option_words(words_text))
    consume(diagnostics, word, arguments, options);
  for (const std::string& word : arguments) options.add_input_file(word);
  return options;
}

}  // namespace cmdline
}  // namespace vedrin
