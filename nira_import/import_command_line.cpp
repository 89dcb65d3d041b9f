/*
 * Turns the words of the command line into an import_options and tells the caller whether to run,
 * show the help or show the version. The vedrin parser splits the words by the table below; what
 * it leaves as input files must come down to one database name. The language is set first, then
 * help and version are answered, and the rest is checked only for a real run. A bad word ends the
 * run through the diagnostics, so no failure value is returned.
 */
#include "nira_import/import_command_line.h"

#include <algorithm>
#include <iostream>

#include "nira_import/import_messages.h"
#include "vedrin/cmdline.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace nira_import {

namespace {

// The has, get and get_all calls below look options up by these spellings, so a change here has to
// be made there too.
const char option_words[] = "-h --help --version -lj --japanese -le --english -node: -o: -W* ";

[[noreturn]] void illegal_option(const vedrin::run_diagnostics& diagnostics,
                                 const std::string& word) {
  vedrin::error_at(diagnostics, vedrin::source_position(),
                   vedrin::message("illegal option `%1%'") % word, [&] {
                     vedrin::note_at(diagnostics, vedrin::source_position(),
                                     vedrin::message("`nira-import -h' lists every option"));
                   });
}

// -Wno-<name> silences a warning, -W<name> turns it on again; the last word
// for a name wins. A name the program does not know is an illegal option.
void read_switches(const vedrin::run_diagnostics& diagnostics,
                   const vedrin::cmdline::option_array& options, import_options& chosen) {
  std::vector<std::string> values;
  options.get_all("-W", values);
  auto& silenced = chosen.switches.silenced;
  for (const std::string& value : values) {
    // "no-renamed" gives off and the name "renamed"; a value shorter than three characters just
    // compares unequal.
    const bool off = value.compare(0, 3, "no-") == 0;
    const std::string name = off ? value.substr(3) : value;
    const auto& names = vedrin::dbc::warning_names();
    if (std::find(names.begin(), names.end(), name) == names.end())
      illegal_option(diagnostics, "-W" + value);
    // Taking the name out before adding it keeps it in the list at most once, however often the
    // option is repeated.
    silenced.erase(std::remove(silenced.begin(), silenced.end(), name), silenced.end());
    if (off) silenced.push_back(name);
  }
}

}  // namespace

command_line_outcome read_command_line(int argc, const char* const argv[], import_options& chosen,
                                       vedrin::run_diagnostics& diagnostics) {
  const vedrin::cmdline::option_array options =
      vedrin::cmdline::parse(diagnostics, option_words, argc, argv);
  if (options.has("-lj") || options.has("--japanese")) diagnostics.select_japanese();
  // With -h or --version, a wrong -W name or a missing database is not reported; -h wins when both
  // are given.
  if (options.has("-h") || options.has("--help")) return command_line_outcome::help;
  if (options.has("--version")) return command_line_outcome::version;
  read_switches(diagnostics, options, chosen);
  options.get("-node:", chosen.node);
  options.get("-o:", chosen.output);
  const std::vector<std::string>& words = options.input_files();
  for (const std::string& word : words) {
    // A lone "-" is refused here too, so it cannot stand for the standard input.
    if (!word.empty() && word[0] == '-') illegal_option(diagnostics, word);
  }
  if (words.empty()) vedrin::reporter(diagnostics).fatal_plain(vedrin::message("no input file"));
  if (words.size() > 1)
    vedrin::reporter(diagnostics).fatal_plain(vedrin::message("too many input files"));
  // front() needs a word to exist: the check for an empty list relies on fatal_plain not
  // returning.
  chosen.database = words.front();
  return command_line_outcome::run;
}

// Printed as a plain text, not a format: the usage has no placeholders.
void print_usage(const vedrin::run_diagnostics& diagnostics) {
  diagnostics.stream() << vedrin::lookup(diagnostics, import_usage_text) << std::flush;
}

}  // namespace nira_import
