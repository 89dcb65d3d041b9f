// The checks run in a fixed order because each one decides what the next
// may assume: the language comes first so that every later message is
// already translated, help ends the run before any input check, and
// implementation.oil is written only once the command line is known good.
#include "nira/command_line.h"

#include <algorithm>
#include <iostream>
#include <ostream>
#include <sstream>
#include <vector>


#include "nira/definition_directory.h"
#include "nira/implementation_oil.h"
#include "vedrin/closest_name.h"
#include "vedrin/diagnostic_notes.h"
#include "vedrin/front_end_lint.h"
#include "vedrin/front_end_notes.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/host_path.h"
#include "vedrin/host_text.h"
#include "vedrin/input_notes.h"
#include "vedrin/lint.h"
#include "vedrin/message.h"
#include "vedrin/message_catalog.h"
#include "vedrin/module_registry.h"
#include "vedrin/reporter.h"

namespace nira {

namespace {

// "-le"/"--english" are accepted and change nothing: English is the
// default and a Japanese request cannot be undone.
const char program_option_words[] =
    "-h --help --version -lj --japanese -le --english -I+ -W* -cfg= -id= -cpu= -tool= -ovec= -sjis -n: "
    "-debug -os= -osinc= -withoutinfo -template= -odep= ";

// Every option as a user types it: the option word without the marks that
// tell the parser how it takes its value, and for -W each switch it knows.
std::vector<std::string> typed_option_words() {
  std::vector<std::string> typed;
  std::istringstream in(recognised_option_words());
  in.exceptions(std::ios::badbit);
  std::string word;
  while (in >> word) {
    const char last = word.back();
    if (last == ':' || last == '+') word.pop_back();
    if (last != '*') {
      typed.push_back(word);
      continue;
    }
    for (const std::string& name : vedrin::lint_names()) {
      typed.push_back("-W" + name);
      typed.push_back("-Wno-" + name);
    }
    typed.push_back("-Werror");
  }
  return typed;
}

// An option that takes its value as the next word ("-n out") written as
// one word ("-nout"): the one mistake the closest name cannot point out.
const std::string* joined_value_option(const std::string& word) {
  static const std::vector<std::string> separate = {"-n"};
  for (const std::string& option : separate) {
    if (word.size() > option.size() && word.compare(0, option.size(), option) == 0) return &option;
  }
  return nullptr;
}

std::string without_dashes(const std::string& word) {
  return word.substr(std::min(word.find_first_not_of('-'), word.size()));
}

// The option closest to `word`, compared without the dashes (one dash or
// two is no spelling) and only for a word of a few letters: "-x" is close
// to every short option and means none of them. An option with an
// attached value (-cfg=) is compared up to its '='.
void note_closest_option(const vedrin::run_diagnostics& diagnostics, const std::string& word) {
  const std::size_t equals = word.find('=');
  const std::string compared =
      without_dashes(equals == std::string::npos ? word : word.substr(0, equals + 1));
  if (compared.size() < 3) return;
  const std::vector<std::string> options = typed_option_words();
  std::vector<std::string> cores;
  for (const std::string& option : options) cores.push_back(without_dashes(option));
  const std::string* closest = vedrin::closest_name(compared, cores);
  if (!closest) return;
  const std::string& option = options[static_cast<std::size_t>(closest - cores.data())];
  vedrin::note_at(diagnostics, vedrin::source_position(),
                  vedrin::message("did you mean `%1%'?") % option);
}

// The closest option to an illegal one, and where every option is listed.
void note_illegal_option(const vedrin::run_diagnostics& diagnostics, const std::string& word) {
  const vedrin::source_position none;
  if (const std::string* option = joined_value_option(word)) {
    vedrin::note_at(diagnostics, none,
                    vedrin::message("`%1%' takes its value as the next word: `%1% %2%'") % *option %
                        vedrin::quote_name_for_note(word.substr(option->size()), 64));
  } else {
    note_closest_option(diagnostics, word);
  }
  vedrin::note_at(diagnostics, none, vedrin::message("`nira -h' lists every option"));
}

[[noreturn]] void report_illegal_option(const vedrin::run_diagnostics& diagnostics,
                                        const std::string& word) {
  vedrin::error_at(diagnostics, vedrin::source_position(),
                   vedrin::message("illegal option `%1%'") % word,
                   [&] { note_illegal_option(diagnostics, word); });
}

void select_language(const vedrin::cmdline::option_array& options, vedrin::run_diagnostics& diagnostics) {
  if (options.has("-lj") || options.has("--japanese")) diagnostics.select_japanese();
}

void configure_front_end(const vedrin::cmdline::option_array& options, vedrin::front_end_settings& settings) {
  options.get_all("-I", settings.include_directories);
  settings.shift_jis = options.has("-sjis");
  settings.definition_directory = definition_directory();
}

// -W<name> turns a lint warning on again, -Wno-<name> off, -Werror makes
// them errors and -Wno-error takes that back; the last word for a name wins.
// A name the program does not know is an illegal option, as gcc's habit of
// ignoring it would hide a typo that silences nothing.
void configure_lint(const vedrin::run_diagnostics& diagnostics,
                    const vedrin::cmdline::option_array& options, vedrin::lint_settings& lint) {
  std::vector<std::string> values;
  options.get_all("-W", values);
  const std::vector<std::string>& names = vedrin::lint_names();
  for (const std::string& value : values) {
    const bool off = value.compare(0, 3, "no-") == 0;
    const std::string name = off ? value.substr(3) : value;
    if (name == "error") {
      lint.as_errors = !off;
      continue;
    }
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      report_illegal_option(diagnostics, "-W" + value);
    }
    auto& silenced = lint.silenced;
    silenced.erase(std::remove(silenced.begin(), silenced.end(), name), silenced.end());
    if (off) silenced.push_back(name);
  }
}

// "nira 2.11" on standard output, like every tool's --version: scripts
// read it from there.
void print_version() { std::cout << vedrin::program_name << ' ' << NIRA_VERSION << std::endl; }

const std::string* first_option_like(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (!word.empty() && word[0] == '-') return &word;
  }
  return nullptr;
}

void check_input_words(const vedrin::run_diagnostics& diagnostics,
                       const vedrin::cmdline::option_array& options) {
  if (options.has("-odep=") && !options.has("-template=")) {
    vedrin::reporter(diagnostics)
        .error(vedrin::message(
            "Please specify the template file by '-template' option when you use '-odep' option"));
  }
  const std::vector<std::string>& words = options.input_files();
  if (words.empty()) {
    vedrin::with_notes(
        [&] { vedrin::reporter(diagnostics).fatal_plain(vedrin::message("no input file")); },
        [&] { vedrin::note_no_input_file(diagnostics, options); });
  }
  if (const std::string* word = first_option_like(words)) {
    report_illegal_option(diagnostics, *word);
  }
  if (words.size() > 1) {
    vedrin::with_notes(
        [&] { vedrin::reporter(diagnostics).fatal_plain(vedrin::message("too many input files")); },
        [&] { vedrin::note_input_files(diagnostics, words); });
  }
}

// A word with half a UTF-16 pair names no file and prints as no
// character; it is refused before anything is written.
void check_words_are_unicode(const vedrin::run_diagnostics& diagnostics,
                             const vedrin::cmdline::option_array& options) {
  auto check = [&](const std::string& word) {
    if (!vedrin::is_valid_host_name(word)) {
      vedrin::reporter(diagnostics)
          .error(vedrin::message("`%1%' is not valid UTF-16: it holds half of a surrogate pair") %
                 vedrin::printable_text(word));
    }
  };
  for (const auto& entry : options.entries()) check(entry.second);
  for (const std::string& word : options.input_files()) check(word);
}

}  // namespace

std::string recognised_option_words() {
  return program_option_words + vedrin::registry().option_words;
}

command_line_outcome check_options(vedrin::run_context& context, std::string& input_file) {
  const vedrin::run_diagnostics& diagnostics = context.diagnostics;
  const vedrin::cmdline::option_array& options = context.options;
  select_language(options, context.diagnostics);
  check_words_are_unicode(diagnostics, options);
  configure_front_end(options, context.front_end);
  if (options.has("-h") || options.has("--help")) {
    print_usage(diagnostics);
    return command_line_outcome::help;
  }
  if (options.has("--version")) {
    print_version();
    return command_line_outcome::version;
  }
  configure_lint(diagnostics, options, context.lint);
  check_input_words(diagnostics, options);
  std::vector<std::string> output_directories;
  options.get_all("-n", output_directories);
  vedrin::lint_output_directories(diagnostics, context.lint, output_directories);
  for (vedrin::option_check check : vedrin::registry().option_checks) check(diagnostics, options);
  refuse_implementation_oil_as_input(diagnostics, options.input_files().front());
  write_implementation_oil(context);
  input_file = options.input_files().front();
  return command_line_outcome::run;
}

// Each text goes out as a format without arguments, the way every console
// text does; that is why none of them may hold a percent sign.
void print_usage(const vedrin::run_diagnostics& diagnostics) {
  std::ostream& out = diagnostics.stream();
  out << vedrin::message(vedrin::usage_text).str(diagnostics);
  for (const std::string& line : vedrin::registry().usage_lines) {
    out << vedrin::message(line.c_str()).str(diagnostics);
  }
  // The options the usage text above does not list come after it, so that
  // text stays exactly the one scripts and the manual quote; the lint
  // warnings are listed by the names their switches take.
  out << '\n' << vedrin::message(vedrin::more_options_usage).str(diagnostics);
  out << "                        ";
  for (const std::string& name : vedrin::lint_names()) out << ' ' << name;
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
