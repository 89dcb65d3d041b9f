// The whole run of the generator, from the command line to the generated
// files, as one function. main() is a thin wrapper around it.
#ifndef NIRA_RUN_H
#define NIRA_RUN_H

#include <iosfwd>
#include <string>
#include <vector>

namespace nira {

// Runs the generator on argv[1] .. argv[argc-1]; answers the exit status
// (0 when the run completed, 1 for every other ending). Every diagnostic of
// the run, the usage text and the line of its ending go to `diagnostics`.
// Everything a run sets up (its context, its diagnostics) is made by the
// run and ends with it, so runs can follow one another in one process and
// each behaves as in a freshly started program.
int run(int argc, const char* const argv[], std::ostream& diagnostics);

// main()'s run: the same run, for a process that ends right after it, so
// the model it built is not taken apart at its end; its diagnostics go to
// the standard error.
int run_process(int argc, const char* const argv[]);

// The same run for callers inside the process (tests, fuzzing): `args` holds
// argv[0] and the arguments; the run happens in `working_directory`, and the
// caller's working directory is restored afterwards, whatever the ending.
// The diagnostics go to `diagnostics`, which the caller reads afterwards.
int run_in(const std::vector<std::string>& args, const std::string& working_directory,
           std::ostream& diagnostics);

}  // namespace nira

#endif
