// A run that needs more memory than it is granted ends with one fatal
// error line, exit status 1 and no module file, in either language. The
// limit is on the address space of the child (RLIMIT_AS, as `ulimit -v`).
#ifndef _WIN32

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/large_inputs.h"
#include "support/process.h"
#include "vedrin/message.h"

#if defined(__SANITIZE_ADDRESS__)
#define NIRA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NIRA_TEST_ASAN 1
#endif
#endif

namespace nira_test {
namespace {

// Enough to start and read a small input; the 40,000 objects below need
// about 200 MB.
const rlim_t address_space_limit = 64u << 20;

void limit_memory() {
  const rlimit limit{address_space_limit, address_space_limit};
  setrlimit(RLIMIT_AS, &limit);
}

TEST(out_of_memory, is_one_fatal_error_and_leaves_no_module_file) {
#ifdef NIRA_TEST_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space at start, so no "
                  "limit on it lets the program start and still stops it later";
#endif
  scoped_temp_dir work;
  write_file(work.file("config.oil"), many_objects_oil(40000));
  write_file(work.file("small.oil"), many_objects_oil(10));
  const struct {
    std::vector<std::string> options;
    std::string line;
  } cases[] = {
      {{}, "nira: fatal error: out of memory\n"},
      {{"-lj"}, std::string("nira: ") + vedrin::cp932("致命的エラー: メモリが不足しています") + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"-indirectnm_canmw", "-I", data_dir(), "-n", "out", "config.oil"});
    const process_result result = child_process(NIRA_BINARY, args, work.path(), limit_memory).wait();
    EXPECT_EQ(1, result.status);
    EXPECT_EQ(c.line, result.err);
    EXPECT_FALSE(std::filesystem::exists(work.file("out")));
  }
  // The same limit lets a small input through: the limit is no blanket refusal.
  const process_result small = child_process(NIRA_BINARY, {"small.oil"}, work.path(), limit_memory).wait();
  EXPECT_EQ(0, small.status) << small.err;
}

}  // namespace
}  // namespace nira_test

#else

#include <gtest/gtest.h>

// Left out on Windows, and said so in every run there.
TEST(out_of_memory, needs_a_posix_host) {
  GTEST_SKIP() << "not on Windows: the address-space limit of a child (setrlimit) is POSIX; Windows has no ulimit -v";
}

#endif
