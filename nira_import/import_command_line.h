// The command line of nira-import:
//   nira-import [-node NAME] [-o FILE] [-lj] [-Wno-<name>] DATABASE.dbc
// -h and --version answer and end the run, as nira's do.
#ifndef NIRA_IMPORT_IMPORT_COMMAND_LINE_H
#define NIRA_IMPORT_IMPORT_COMMAND_LINE_H

#include <string>

#include "vedrin/dbc/dbc_warnings.h"
#include "vedrin/run_diagnostics.h"

namespace nira_import {

struct import_options {
  std::string database;
  std::string node;    // empty: the database's only node
  std::string output;  // empty: standard output
  vedrin::dbc::warning_switches switches;
};

enum class command_line_outcome { run, help, version };

// Reports a bad command line through the reporter (ending the run).
// -lj selects Japanese in the run's `diagnostics`.
command_line_outcome read_command_line(int argc, const char* const argv[], import_options& options,
                                       vedrin::run_diagnostics& diagnostics);

void print_usage(const vedrin::run_diagnostics& diagnostics);

}  // namespace nira_import

#endif
