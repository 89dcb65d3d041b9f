#include "nira/run.h"

int main(int argc, char* argv[]) { return nira::run(argc, argv); }
