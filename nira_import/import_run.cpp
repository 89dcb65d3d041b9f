/*
 * Carries one import from the command line to the written configuration, each step feeding the
 * next: options, file text, database, node, configuration, OIL text. The steps return only when
 * they succeed; an error leaves by way of the diagnostics and import_exit_status turns it into the
 * exit status. Output is opened only once the whole OIL text exists, so a database that cannot be
 * mapped writes none. The summary comes last and goes to the diagnostics' stream, apart from the
 * configuration.
 */
#include "nira_import/import_run.h"

#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "nira/installed_modules.h"
#include "nira_import/ecu_mapping.h"
#include "nira_import/import_exit_status.h"
#include "nira_import/import_command_line.h"
#include "nira_import/import_messages.h"
#include "nira_import/oil_text.h"
#include "vedrin/dbc/dbc_reader.h"
#include "vedrin/file_save.h"
#include "vedrin/host_text.h"
#include "vedrin/input_file.h"
#include "vedrin/interrupt_cleanup.h"
#include "vedrin/message.h"
#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace nira_import {

namespace {

// The stream is used right after the null check, so this relies on error() ending the run.
std::string whole_file(const vedrin::run_diagnostics& diagnostics, const std::string& name) {
  const std::shared_ptr<std::istream> in = vedrin::open_input_file(name);
  if (!in)
    vedrin::reporter(diagnostics)
        .error(vedrin::message("cannot open file `%1%'") % vedrin::console_name(name));
  std::ostringstream text;
  // An empty file makes this insertion set the fail bit of `text`, which does no harm: str() still
  // gives an empty string.
  text << in->rdbuf();
  return text.str();
}

// Names in the database's order, such as "A, B", with no separator at either end.
std::string node_list(const vedrin::dbc::database& db) {
  std::string names;
  for (const vedrin::dbc::node& n : db.nodes) {
    if (!names.empty()) names += ", ";
    names += n.name;
  }
  return names;
}

// The node named with -node, or the database's only one.
std::string chosen_node(const vedrin::run_diagnostics& diagnostics, const vedrin::dbc::database& db,
                        const std::string& wanted) {
  // These errors concern the database as a whole, so they carry no line.
  const vedrin::source_position none;
  if (db.nodes.empty()) {
    vedrin::error_at(
        diagnostics, none,
        vedrin::message("`%1%' declares no node (BU_)") % vedrin::console_name(db.file));
  }
  // Shared by the two errors below that a different -node would cure; it is handed to error_at as
  // the callback that adds the note.
  const auto listed = [&] {
    vedrin::note_at(
        diagnostics, none,
        vedrin::message("the nodes of `%1%': %2%") % vedrin::console_name(db.file) % node_list(db));
  };
  if (wanted.empty()) {
    if (db.nodes.size() == 1) return db.nodes.front().name;
    // No node at all was dealt with above, so the count shown here is at least 2.
    vedrin::error_at(diagnostics, none,
                     vedrin::message("`%1%' has %2% nodes: choose one with -node") %
                         vedrin::console_name(db.file) % db.nodes.size(),
                     listed);
  }
  for (const vedrin::dbc::node& n : db.nodes) {
    // The comparison is exact, upper and lower case included.
    if (n.name == wanted) return wanted;
  }
  // Nothing is returned after this call: the function depends on error_at never coming back.
  vedrin::error_at(
      diagnostics, none,
      vedrin::message("`%1%' has no node `%2%'") % vedrin::console_name(db.file) % wanted, listed);
}

// The own node needs a sent frame for its CAN-ID, and the driver a
// received one; without either nira would refuse the configuration.
void check_mapped(const vedrin::run_diagnostics& diagnostics, const ecu_configuration& config,
                  const vedrin::dbc::database& db) {
  bool sends = false;
  // One IPDU that is not received is enough. A configuration without IPDUs leaves `sends` false
  // and so ends in the error too.
  for (const ecu_ipdu& ipdu : config.ipdus) sends = sends || !ipdu.received;
  if (!sends) {
    vedrin::error_at(diagnostics, vedrin::source_position(),
                     vedrin::message("node `%1%' sends no frame of `%2%' that can be carried: the "
                                     "own node needs one for its CAN-ID") %
                         config.node_name % vedrin::console_name(db.file));
  }
  // The receiving side is judged by the list of CAN-IDs, not by the IPDUs looked at above.
  if (config.received_can_ids.empty()) {
    vedrin::error_at(diagnostics, vedrin::source_position(),
                     vedrin::message("node `%1%' receives no frame of `%2%' that can be carried: "
                                     "the CAN driver needs one") %
                         config.node_name % vedrin::console_name(db.file));
  }
}

// "1 frame", "2 frames": the count with its noun in the number it takes.
vedrin::message_format frames(std::size_t count) {
  // Zero takes the plural, "0 frames". Each form is a message of its own, so each can be
  // translated whole.
  return (count == 1 ? vedrin::message("%1% frame") : vedrin::message("%1% frames")) % count;
}
vedrin::message_format signals(std::size_t count) {
  return (count == 1 ? vedrin::message("%1% signal") : vedrin::message("%1% signals")) % count;
}

// Writes to the diagnostics' stream, which run_import makes the standard error, so that an OIL
// text sent to the standard output is not mixed with this line.
void write_summary(const vedrin::run_diagnostics& diagnostics, const std::string& node,
                   const mapping_count& count) {
  std::string line = vedrin::program_name;
  line += ": ";
  // str() puts the message into the run's language; the nested counts are messages as well, not
  // finished text.
  line += (vedrin::message("node `%1%': %2% and %3% mapped, %4% and %5% left out") % node %
           frames(count.frames_mapped) % signals(count.signals_mapped) %
           frames(count.frames_left_out) % signals(count.signals_left_out))
              .str(diagnostics);
  line += '\n';
  diagnostics.stream() << line << std::flush;
}

int run(std::ostream& stream, int argc, const char* const argv[]) {
  // The run's language: a run after this one in the process starts in English.
  vedrin::run_diagnostics diagnostics(stream);
  diagnostics.use_module_texts(import_message_tables());
  import_options options;
  switch (read_command_line(argc, argv, options, diagnostics)) {
    case command_line_outcome::help:
      print_usage(diagnostics);
      return 0;
    case command_line_outcome::version:
      // The version goes to the standard output, while the usage goes to the diagnostics' stream.
      std::cout << vedrin::program_name << ' ' << NIRA_VERSION << std::endl;
      return 0;
    case command_line_outcome::run: break;
  }
  // As in nira's run: an interrupt removes the temporary file of a save
  // under way, and a reader of standard output that goes away makes the
  // write fail instead of ending the program.
  const vedrin::interrupt_handling interrupts;
  const std::string text = whole_file(diagnostics, options.database);
  // The file's name goes along with its text, which does not know where it came from.
  const vedrin::dbc::database db =
      vedrin::dbc::read_dbc(diagnostics, text, options.database, options.switches);
  const std::string node = chosen_node(diagnostics, db, options.node);
  mapping_count count;
  const ecu_configuration config = map_ecu(diagnostics, db, node, options.switches, count);
  // Has to come before the writing below: a configuration without a sent or a received frame stops
  // here and an existing output file stays as it is.
  check_mapped(diagnostics, config, db);
  const std::string oil = oil_text(config);
  if (options.output.empty()) {
    std::cout << oil << std::flush;
    // Tested after the flush, since a full disk or a closed pipe may show only when the buffered
    // text is really written.
    if (!std::cout)
      vedrin::reporter(diagnostics).error(vedrin::message("cannot write the standard output"));
  } else if (!vedrin::save_file(options.output, oil)) {
    vedrin::reporter(diagnostics)
        .error(vedrin::message("cannot write file `%1%'") % vedrin::console_name(options.output));
  }
  // Reached only when the configuration has been written, so the line never follows a failed
  // write.
  write_summary(diagnostics, node, count);
  return 0;
}

}  // namespace

// The program name is set first because messages begin with it, and the modules are installed
// before run collects their message tables. The same stream goes to the run and to
// import_exit_status, which keeps the last line of a failed run in order with its diagnostics.
int run_import(int argc, const char* const argv[]) {
  vedrin::program_name = "nira-import";
  nira::install_modules();
  return import_exit_status(std::cerr, [&] { return run(std::cerr, argc, argv); });
}

}  // namespace nira_import
