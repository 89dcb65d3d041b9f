/*
 * Answers a path fixed at build time, without checking it exists.
 */
#include "nira/definition_directory.h"

namespace nira {

std::string definition_directory() { return NIRA_DEFINITION_DIR; }

}  // namespace nira
