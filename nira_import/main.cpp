#include "nira_import/import_run.h"

int main(int argc, char* argv[]) { return nira_import::run_import(argc, argv); }
