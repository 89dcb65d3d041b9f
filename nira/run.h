// The whole run of the generator, from the command line to the generated
// files, as one function. main() is a thin wrapper around it.
#ifndef NIRA_RUN_H
#define NIRA_RUN_H

namespace nira {

// Runs the generator on argv[1] .. argv[argc-1]; answers the exit status
// (0 when the run completed, 1 for every other ending).
int run(int argc, const char* const argv[]);

}  // namespace nira

#endif
