// A run in which an allocation fails, at a sample of the allocations of a
// whole run (every English and Japanese text, the CAN database and the
// frame pictures): the failure of that one allocation, and of it and every
// one after it. Each run ends in one of two ways only: the fatal error line
// "out of memory", exit status 1 and the folder exactly as it was; or, when
// the failure was absorbed, the normal result. Never another message, a
// crash, an abort while unwinding, or a file that lacks a piece.
//
// The injector is tests/support/allocation_failure.c, preloaded into the
// child. Allocations are counted from the program's load, so a number
// names the same allocation in every run of the same command from a folder
// of the same name length. The first allocation is left out: it is the C++
// library's reserve for exceptions, made before main, without which no
// exception can be thrown at all.
#if defined(NIRA_ALLOCATION_FAILURE_LIBRARY)

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/process.h"
#include "vedrin/message.h"

namespace nira_test {
namespace {

namespace fs = std::filesystem;

using file_map = std::map<std::string, std::string>;

file_map files_in(const std::string& folder) {
  file_map files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    files[it->path().filename().string()] = read_file(it->path().string());
  }
  return files;
}

const std::vector<std::string> arguments{"-lj", "-withoutinfo", "-I", data_dir(), "-n", "out",
                                         "-indirectnm_canmw", "-dbc", "-layout", "../config.oil"};

// The environment of the next child; the parent runs one thread, and each
// child takes a copy of it when it is started.
void set_injection(const std::string& variable, const std::string& value) { setenv(variable.c_str(), value.c_str(), 1); }
void clear_injection() {
  for (const char* variable : {"LD_PRELOAD", "NIRA_FAIL_ALLOCATION", "NIRA_FAIL_ALLOCATION_MODE", "NIRA_COUNT_ALLOCATIONS"}) {
    unsetenv(variable);
  }
}

// A folder of the same name length for every run: "r0001", "r0002", ...
std::string run_folder(const scoped_temp_dir& work, int index) {
  std::string name = std::to_string(10000 + index);
  name[0] = 'r';
  return work.file(name);
}

TEST(allocation_failure, ends_in_out_of_memory_with_the_folder_as_it_was_or_in_the_normal_result) {
  scoped_temp_dir work;
  write_file(work.file("config.oil"), read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil"));

  // The whole run, counted; its files are the normal result.
  const std::string counting = run_folder(work, 0);
  fs::create_directory(counting);
  set_injection("LD_PRELOAD", NIRA_ALLOCATION_FAILURE_LIBRARY);
  set_injection("NIRA_COUNT_ALLOCATIONS", work.file("count"));
  const process_result normal = child_process(NIRA_BINARY, arguments, counting).wait();
  clear_injection();
  ASSERT_EQ(0, normal.status) << normal.err;
  const file_map normal_files = files_in(counting + "/out");
  const std::string implementation = read_file(counting + "/implementation.oil");
  const long total = std::stol(read_file(work.file("count")));
  ASSERT_GT(total, 1000);

  // About 150 points spread over the run, and the last 20, where the files
  // are put in place.
  std::vector<long> points;
  const long step = total / 150;
  for (long n = 2; n < total - 20; n += step) points.push_back(n);
  for (long n = total - 20; n <= total; ++n) points.push_back(n);

  file_map old_files;
  for (const auto& file : normal_files) old_files[file.first] = "an earlier set's " + file.first + "\n";
  const std::string out_of_memory[] = {"nira: fatal error: out of memory\n",
                                       std::string("nira: ") + vedrin::cp932("致命的エラー: メモリが不足しています") + "\n"};
  const std::size_t at_once = 4;
  int index = 1;
  for (const char* mode : {"once", "on"}) {
    for (std::size_t first = 0; first < points.size(); first += at_once) {
      std::vector<std::pair<long, std::unique_ptr<child_process>>> children;
      std::vector<std::string> folders;
      for (std::size_t i = first; i < points.size() && i < first + at_once; ++i) {
        const std::string folder = run_folder(work, index++);
        fs::create_directories(folder + "/out");
        for (const auto& file : old_files) write_file(folder + "/out/" + file.first, file.second);
        write_file(folder + "/implementation.oil", implementation);
        set_injection("LD_PRELOAD", NIRA_ALLOCATION_FAILURE_LIBRARY);
        set_injection("NIRA_FAIL_ALLOCATION", std::to_string(points[i]));
        set_injection("NIRA_FAIL_ALLOCATION_MODE", mode);
        children.emplace_back(points[i], std::unique_ptr<child_process>(new child_process(NIRA_BINARY, arguments, folder)));
        folders.push_back(folder);
        clear_injection();
      }
      for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(std::string("allocation ") + std::to_string(children[i].first) + ", " + mode);
        const process_result result = children[i].second->wait();
        if (result.status == 0) {
          EXPECT_EQ("", result.err);
          EXPECT_EQ(normal.out, result.out);
          EXPECT_EQ(normal_files, files_in(folders[i] + "/out"));
        } else {
          EXPECT_EQ(1, result.status);
          EXPECT_TRUE(result.err == out_of_memory[0] || result.err == out_of_memory[1]) << result.err;
          EXPECT_EQ(old_files, files_in(folders[i] + "/out"));
        }
        EXPECT_EQ(implementation, read_file(folders[i] + "/implementation.oil"));
        EXPECT_EQ(std::vector<std::string>{}, temporary_files(folders[i]));
        fs::remove_all(folders[i]);
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace nira_test

#else

#include <gtest/gtest.h>

// Left out where the injector cannot be preloaded, and said so in every run there.
TEST(allocation_failure, needs_a_glibc_host_without_sanitizers) {
  GTEST_SKIP() << "the allocation-failure injector (tests/support/allocation_failure.c) is an LD_PRELOAD "
                  "library for glibc, and a sanitizer brings its own allocator";
}

#endif
