// Matching the parameters written for an object (or for a nested BOOLEAN or
// ENUM value) against the parameters made for its definitions.
#ifndef VEDRIN_OSEK_PARAMETER_MATCHING_H
#define VEDRIN_OSEK_PARAMETER_MATCHING_H

#include "vedrin/osek/oil_element.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/parse_tree.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {
namespace osek {

// Matches the given parameter clauses of a container (an object or a nested
// BOOLEAN/ENUM list) against the parameters created for its definitions:
// unknown names, repeated values, defaults, missing required ones.
// `candidates` are the parameters of the container's definitions in
// definition order; matched ones end up as the container's children.
void match_parameters(const run_diagnostics& diagnostics, oil_element_list& container,
                      const syntax::tree_array& parameters_clause, element_list candidates,
                      element_list& children);
// The same for a container whose definitions are the children of `spec`:
// creates the candidates itself.
void match_parameters(const run_diagnostics& diagnostics, oil_element_list& container,
                      const syntax::tree_array& parameters_clause,
                      const oil_implementation::spec& spec, element_list& children);

}  // namespace osek
}  // namespace vedrin

#endif
