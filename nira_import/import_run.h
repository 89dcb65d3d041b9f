// The run of nira-import: the command line, the database read whole, the
// node chosen, the configuration mapped and written (to its file through
// a temporary one and a rename, or to standard output), and the summary
// line. Every ending becomes exit status 0 or 1; a failed run leaves the
// output file as it found it.
#ifndef NIRA_IMPORT_IMPORT_RUN_H
#define NIRA_IMPORT_IMPORT_RUN_H

namespace nira_import {

int run_import(int argc, const char* const argv[]);

}  // namespace nira_import

#endif
