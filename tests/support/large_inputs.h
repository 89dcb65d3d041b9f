// Large valid inputs, made on the fly, for the tests that need a run to
// last: the largest legal whole-middleware configuration, and a front-end
// load of many objects under an IMPLEMENTATION section of their own.
#ifndef NIRA_TESTS_SUPPORT_LARGE_INPUTS_H
#define NIRA_TESTS_SUPPORT_LARGE_INPUTS_H

#include <string>

namespace nira_test {

// Run with -indirectnm_canmw -I data: 255 CANNODE objects, a CANDRV that
// receives the identifier of every received IPDU, CANNM, CANCOM and 255
// IPDUs with one NETWORKMESSAGE and one MESSAGE each. About 130 KB; the run
// writes all eight module files and prints nothing, not even a warning.
std::string whole_middleware_oil();

// `objects` IPDU objects of about 120 bytes each that pass every check;
// run without a module option (nothing is generated).
std::string many_objects_oil(int objects);
// Its OIL_VERSION statement and IMPLEMENTATION section, the IPDU's
// `more_definitions` (whole lines) after its CANID.
std::string many_objects_implementation(const std::string& more_definitions = "");

}  // namespace nira_test

#endif
