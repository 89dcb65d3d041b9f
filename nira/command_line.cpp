// The checks run in a fixed order because each one decides what the next
// may assume: the language comes first so that every later message is
// already translated, help ends the run before any input check, and
// implementation.oil is written only once the command line is known good.
#include "nira/command_line.h"

#include <ostream>
#include <vector>

#include <boost/format.hpp>

#include "nira/implementation_oil.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/message.h"
#include "vedrin/message_catalog.h"
#include "vedrin/module_registry.h"
#include "vedrin/reporter.h"

namespace nira {

namespace {

// "-le"/"--english" are accepted and change nothing: English is the
// default and a Japanese request cannot be undone.
const char program_option_words[] =
    "-h --help -lj --japanese -le --english -I: -cfg= -id= -cpu= -tool= -ovec= -sjis -n: "
    "-debug -os= -osinc= -withoutinfo -template= -odep= ";

void select_language(const vedrin::cmdline::option_array& options) {
  if (options.has("-lj") || options.has("--japanese")) vedrin::select_japanese();
}

void configure_front_end(const vedrin::cmdline::option_array& options) {
  vedrin::front_end_settings& settings = vedrin::front_end();
  std::vector<std::string> directories;
  options.get_all("-I", directories);
  settings.include_directories.insert(settings.include_directories.end(), directories.begin(),
                                      directories.end());
  settings.shift_jis = options.has("-sjis");
}

const std::string* first_option_like(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (!word.empty() && word[0] == '-') return &word;
  }
  return nullptr;
}

void check_input_words(const vedrin::cmdline::option_array& options) {
  if (options.has("-odep=") && !options.has("-template=")) {
    vedrin::reporter().error(vedrin::message(
        "Please specify the template file by '-template' option when you use '-odep' option"));
  }
  const std::vector<std::string>& words = options.input_files();
  if (words.empty()) vedrin::reporter().fatal_plain(vedrin::message("no input file"));
  if (const std::string* word = first_option_like(words)) {
    vedrin::reporter().error(vedrin::message("illegal option `%1%'") % *word);
  }
  if (words.size() > 1) vedrin::reporter().fatal_plain(vedrin::message("too many input files"));
}

}  // namespace

std::string recognised_option_words() {
  return program_option_words + vedrin::registry().option_words;
}

bool check_options(const vedrin::cmdline::option_array& options, std::string& input_file) {
  select_language(options);
  configure_front_end(options);
  if (options.has("-h") || options.has("--help")) {
    print_usage();
    return false;
  }
  check_input_words(options);
  write_implementation_oil(options);
  input_file = options.input_files().front();
  return true;
}

// Each text goes out as a format without arguments, the way every console
// text does; that is why none of them may hold a percent sign.
void print_usage() {
  std::ostream& out = vedrin::diagnostic_stream();
  out << boost::format(vedrin::lookup(vedrin::usage_text));
  for (const std::string& line : vedrin::registry().usage_lines) {
    out << boost::format(vedrin::lookup(line.c_str()));
  }
  out << std::endl;
}

std::string invocation_text(int argc, const char* const argv[]) {
  if (argc < 1 || !argv[0]) return std::string();
  std::string text = argv[0];
  const std::string::size_type cut = text.find_last_of("\\/");
  if (cut != std::string::npos) text.erase(0, cut + 1);
  for (int i = 1; i < argc; ++i) {
    text += ' ';
    if (argv[i]) text += argv[i];
  }
  return text;
}

}  // namespace nira
