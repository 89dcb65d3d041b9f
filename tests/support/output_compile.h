// Compiles a whole output folder the way a target build uses it: every
// generated .c file, and two application units that include every
// generated header and read and write every access macro of can_com_api.h,
// all in one run of the C compiler that also links them into one
// relocatable object, so a symbol defined twice across the units fails
// too. A configuration that nira accepts must pass this; tests that check
// that rule over many inputs call it once per input.
#ifndef NIRA_TESTS_SUPPORT_OUTPUT_COMPILE_H
#define NIRA_TESTS_SUPPORT_OUTPUT_COMPILE_H

#include <string>
#include <vector>

#include "support/compile.h"

namespace nira_test {

// The names of the access macros of a can_com_api.h text: every
// `#define NAME api_rcvdata[...]...` or `api_snddata[...]` line, in order.
std::vector<std::string> access_macros(const std::string& api_header);

// An application unit over the generated headers of `headers` (file names;
// the driver, NM and COM headers in the order the target headers need
// them). With `api_first` can_com_api.h comes right after can_com_def.h,
// so its macros meet every declaration that follows; otherwise it comes
// last, so the other headers' macros meet its members. The unit defines
// one external function, `function_name`, that writes and reads each of
// `macros`.
std::string application_unit(const std::vector<std::string>& headers,
                             const std::vector<std::string>& macros, bool api_first,
                             const std::string& function_name);

// `cc -std=c99 -Wall -Werror` over every .c file of `output_dir` and both
// application units, against the stand-in target headers, linked with
// `-r`. The output folder itself is left as it is.
compile_result compile_output(const std::string& output_dir);

}  // namespace nira_test

#endif
