// Compiles generated C files with the system C compiler against the
// stand-in target headers in tests/fixtures/target, as a real-world check
// that what we generate is valid C.
#ifndef NIRA_TESTS_SUPPORT_COMPILE_H
#define NIRA_TESTS_SUPPORT_COMPILE_H

#include <string>
#include <vector>

// The C compiler is a program of the Linux machine, out of reach of a test
// built for Windows (wine would start it, but with Windows paths). The
// generated C is compiled by the Linux build's tests; under wine the golden
// files hold the same bytes to account. Every test that compiles, or its
// fixture's SetUp(), starts with this.
#ifdef _WIN32
#define SKIP_COMPILING_ON_WINDOWS() \
  GTEST_SKIP() << "not on Windows: the C compiler is a program of the Linux machine"
#else
#define SKIP_COMPILING_ON_WINDOWS() static_cast<void>(0)
#endif

namespace nira_test {

struct compile_result {
  bool ok = false;
  std::string output;  // the compiler's messages
};

// Runs `cc -std=c99 -Wall -Wextra -Werror -c` on each file (relative to
// `directory`), with `directory` and the stand-in headers on the include path.
compile_result compile_c(const std::string& directory, const std::vector<std::string>& files);

}  // namespace nira_test

#endif
