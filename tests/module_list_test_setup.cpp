// Unit tests reach the registry without a run (the keyword table, the
// catalog, the usage lines): the test program installs the same module list
// the programs install at their start.
#include "nira/installed_modules.h"

namespace {
const bool installed = (nira::install_modules(), true);
}  // namespace
