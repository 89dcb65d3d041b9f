/*
 * Hands the command line to run_process, whose answer becomes the exit status.
 */
#include "nira/run.h"

int main(int argc, char* argv[]) { return nira::run_process(argc, argv); }
