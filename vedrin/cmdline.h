// The parsed command line: an ordered multimap from option key to value plus
// the words no option consumed (the input files).
//
// The recognised options come from a string of option words; the
// last character of a word gives its kind: ':' a value in the next argument
// ("-n:"), '+' a value in the next argument or joined to the word, the way
// C compilers take "-I dir" and "-Idir" ("-I+"), '*' a value joined to the
// word only ("-W*": "-Wno-x" has the value "no-x"), '=' a value attached or
// in the next argument ("-cfg="), anything else a flag. A bare key also
// finds its ':', '+', '*' and '=' forms in has/get/get_all.
#ifndef VEDRIN_CMDLINE_H
#define VEDRIN_CMDLINE_H

#include <map>
#include <string>
#include <vector>

#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace cmdline {

class option_array {
 public:
  bool has(const std::string& key) const;
  // The value of the earliest entry under the key found.
  bool get(const std::string& key, std::string& value) const;
  // Replaces `values` with every value under the key found, in command-line order.
  bool get_all(const std::string& key, std::vector<std::string>& values) const;

  const std::vector<std::string>& input_files() const { return input_files_; }
  const std::multimap<std::string, std::string>& entries() const { return entries_; }

  void add(const std::string& key, const std::string& value);
  void add_input_file(const std::string& word) { input_files_.push_back(word); }

 private:
  const std::string* found_key(const std::string& key) const;

  std::multimap<std::string, std::string> entries_;
  std::vector<std::string> input_files_;
};

// Parses argv[1] .. argv[argc-1] against the option-word string.
// A value option at the end without its value reports
// "argument to `%1%' is missing" (an error, which ends the run).
option_array parse(const run_diagnostics& diagnostics, const std::string& words_text, int argc,
                   const char* const argv[]);

}  // namespace cmdline
}  // namespace vedrin

#endif
