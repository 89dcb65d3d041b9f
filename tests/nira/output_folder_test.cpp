// What a run promises about its output folder: after exit status 0 it holds
// this run's whole set; after any failure it holds exactly what it held
// before, byte for byte, whatever the failure and whatever else stands in
// the folder (another run's fresh files, links, FIFOs). Each case starts
// from a folder that holds a good set of an earlier run.
#ifndef _WIN32

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/process.h"
#include "support/text_edits.h"

namespace nira_test {
namespace {

namespace fs = std::filesystem;

// Every entry of a folder as the user sees it: a file's bytes, a link's
// target, what else stands there; temporary files included.
using folder_state = std::map<std::string, std::string>;

folder_state state_of(const std::string& folder) {
  folder_state state;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const fs::file_status status = fs::symlink_status(it->path());
    if (fs::is_symlink(status)) {
      state[name] = "link to " + fs::read_symlink(it->path()).string();
    } else if (fs::is_regular_file(status)) {
      state[name] = read_file(it->path().string());
    } else {
      state[name] = fs::is_fifo(status) ? "FIFO" : "other";
    }
  }
  return state;
}

std::string source_example(const std::string& name) {
  return read_file(std::string(NIRA_SOURCE_DIR) + "/examples/" + name);
}

// The whole middleware without its CANDRV object: refused once the COM
// and NM texts are made. With the sleep modes apart: refused while the
// driver's text is made, the last of the set.
std::string without_driver() {
  const std::string text = source_example("can_mw.oil");
  const std::size_t begin = text.find("\tCANDRV driver {");
  const std::size_t end = text.find("};", begin) + 3;
  return text.substr(0, begin) + text.substr(end);
}
std::string sleep_modes_apart() { return edited(source_example("can_mw.oil"), {{"USESLEEPMODE = TRUE;", "USESLEEPMODE = FALSE;"}}); }

std::vector<std::string> middleware(const std::string& input, std::vector<std::string> more = {}) {
  std::vector<std::string> args{"-withoutinfo", "-I", data_dir(), "-n", "out", "-indirectnm_canmw"};
  args.insert(args.end(), more.begin(), more.end());
  args.push_back(input);
  return args;
}

// In the child: no run may wait forever; a file that grows past `bytes`
// fails its write as on a full disk (SIGXFSZ ignored, so the write answers
// EFBIG instead of ending the program).
std::function<void()> limits(rlim_t bytes = RLIM_INFINITY) {
  return [bytes] {
    alarm(20);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
}

const char note_fifo[] =
    "' is a FIFO: a generated file takes the place of a regular file or of a symbolic link to one only\n";

class output_folder : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(work_.file("good.oil"), source_example("can_mw.oil"));
    write_file(work_.file("no_driver.oil"), without_driver());
    write_file(work_.file("sleep.oil"), sleep_modes_apart());
    const process_result good = run_nira(middleware("good.oil"), work_.path());
    ASSERT_EQ(0, good.status) << good.err;
    good_set_ = state_of(work_.file("out"));
    ASSERT_EQ(8u, good_set_.size());
  }
  process_result run(const std::vector<std::string>& args, const std::function<void()>& in_child = limits()) {
    return child_process(NIRA_BINARY, args, work_.path(), in_child).wait();
  }

  // With every file limited to `bytes`, the diagnostics go through a pipe
  // instead of the capture file, which the limit would cut.
  process_result run_with_limited_files(const std::vector<std::string>& args, rlim_t bytes) {
    int ends[2];
    if (pipe(ends) != 0) return process_result{};
    child_process child(NIRA_BINARY, args, work_.path(), [&] {
      limits(bytes)();
      dup2(ends[1], 2);
      close(ends[0]);
      close(ends[1]);
    });
    close(ends[1]);
    process_result result = child.wait();
    result.err.clear();
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) result.err.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    return result;
  }

  scoped_temp_dir work_;
  folder_state good_set_;
};

TEST_F(output_folder, a_failing_run_leaves_the_folder_exactly_as_it_was) {
  const struct {
    const char* name;
    std::string input;
    std::function<void()> prepare;  // in the folder, after the good set
    std::function<void()> in_child;
    std::string first_line;
  } cases[] = {
      {"a check after the COM and NM texts", "no_driver.oil", [] {}, limits(), "nira: error: no CANDRV object\n"},
      {"a check while the last text is made", "sleep.oil", [] {}, limits(),
       "nira: error: The attribute of `NMUSESLEEP'(CANNM) and `USESLEEPMODE'(CANDRV) must be the same.\n"},
      // can_drv_table.c, the last file, is the one text over 3,000 bytes.
      {"a full disk at the last file", "good.oil", [] {}, limits(3000),
       "nira: error: cannot create file `out/can_drv_table.c'\n"},
      {"a FIFO in place of a module file", "good.oil",
       [this] {
         fs::remove(work_.file("out/can_nm_def.h"));
         mkfifo(work_.file("out/can_nm_def.h").c_str(), 0600);
       },
       limits(), "nira: error: cannot create file `out/can_nm_def.h'\nnira: note: `out/can_nm_def.h" + std::string(note_fifo)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(0, run_nira(middleware("good.oil"), work_.path()).status);
    c.prepare();
    const folder_state before = state_of(work_.file("out"));
    const process_result result = run(middleware(c.input), c.in_child);
    EXPECT_EQ(1, result.status);
    EXPECT_EQ(c.first_line, result.err.substr(0, c.first_line.size()));
    EXPECT_EQ(before, state_of(work_.file("out")));
    fs::remove(work_.file("out/can_nm_def.h"));
  }
}

// A folder that -n names and the run has made goes again when the run
// fails, also when the failure comes with the last file.
TEST_F(output_folder, a_failing_run_removes_the_folder_it_made) {
  std::vector<std::string> args = middleware("good.oil");
  args[4] = "fresh";  // -n fresh
  const process_result result = run(args, limits(3000));
  EXPECT_EQ(1, result.status);
  EXPECT_EQ(0u, result.err.find("nira: error: cannot create file `fresh/can_drv_table.c'\n")) << result.err;
  EXPECT_FALSE(fs::exists(work_.file("fresh")));
}

// The failing run is held at its input (a FIFO) while another run puts its
// whole set into the folder; then it fails. Nothing of the other run's set
// is touched: a failing run removes only its own temporary files.
TEST_F(output_folder, a_failing_run_never_removes_another_runs_file) {
  signal(SIGPIPE, SIG_IGN);
  fs::remove_all(work_.file("out"));
  ASSERT_EQ(0, mkfifo(work_.file("late.fifo").c_str(), 0600));
  auto late = start_nira(middleware("late.fifo"), work_.path(), limits());
  const process_result other = run(middleware("good.oil"));
  ASSERT_EQ(0, other.status) << other.err;
  const int input = open(work_.file("late.fifo").c_str(), O_WRONLY);
  const std::string text = without_driver();
  EXPECT_EQ(static_cast<ssize_t>(text.size()), write(input, text.data(), text.size()));
  close(input);
  const process_result failed = late->wait();
  EXPECT_EQ(1, failed.status);
  EXPECT_EQ(0u, failed.err.find("nira: error: no CANDRV object\n")) << failed.err;
  EXPECT_EQ(good_set_, state_of(work_.file("out")));
}

// A team links a generated header into its include tree: the link stays,
// the new text replaces the file it points to (the temporary file beside
// that file, not beside the link), and a failing run touches neither.
TEST_F(output_folder, a_link_in_place_of_an_output_stays_a_link) {
  fs::create_directory(work_.file("include"));
  write_file(work_.file("include/can_com_api.h"), "the team's old header\n");
  fs::remove(work_.file("out/can_com_api.h"));
  fs::create_symlink("../include/can_com_api.h", work_.file("out/can_com_api.h"));

  const folder_state before = state_of(work_.file("out"));
  const process_result failed = run(middleware("sleep.oil"));
  EXPECT_EQ(1, failed.status);
  EXPECT_EQ(before, state_of(work_.file("out")));
  EXPECT_EQ("the team's old header\n", read_file(work_.file("include/can_com_api.h")));

  const process_result good = run(middleware("good.oil"));
  ASSERT_EQ(0, good.status) << good.err;
  EXPECT_EQ(before, state_of(work_.file("out")));  // the same link, the same other files
  EXPECT_EQ(good_set_["can_com_api.h"], read_file(work_.file("include/can_com_api.h")));
  EXPECT_EQ(folder_state({{"can_com_api.h", good_set_["can_com_api.h"]}}), state_of(work_.file("include")));
}

// -layout and -debug write to standard output before any file is put in
// place; a reader that has gone or a full device fails the run, once, and
// the folder keeps its old set.
TEST_F(output_folder, standard_output_that_refuses_the_text_fails_the_run) {
  const auto closed_reader = [] {
    limits()();
    int ends[2];
    if (pipe(ends) != 0) _exit(126);
    close(ends[0]);
    dup2(ends[1], 1);
    close(ends[1]);
    signal(SIGPIPE, SIG_DFL);  // as a shell starts `nira ... | head -1` once head has gone
  };
  const auto full_device = [] {
    limits()();
    const int full = open("/dev/full", O_WRONLY);
    if (full < 0) _exit(126);
    dup2(full, 1);
    close(full);
  };
  const struct {
    const char* name;
    std::string option;
    std::function<void()> in_child;
  } cases[] = {
      {"-layout to a reader that has gone", "-layout", closed_reader},
      {"-debug to a reader that has gone", "-debug", closed_reader},
      {"-layout to a full device", "-layout", full_device},
      {"-debug to a full device", "-debug", full_device},
  };
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const process_result result = run(middleware("good.oil", {c.option}), c.in_child);
    EXPECT_EQ(1, result.status);
    EXPECT_EQ("nira: error: cannot write standard output\n", result.err);
    EXPECT_EQ(good_set_, state_of(work_.file("out")));
  }
}

// implementation.oil in the working directory: a file that cannot be saved
// is warned about and the run reads its own text, never a stale file of
// another module set; an input that is the file is refused before it is
// overwritten; a FIFO in its place is refused, never opened.
TEST_F(output_folder, implementation_oil_that_cannot_be_written_or_is_the_input) {
  const std::string stale = read_file(work_.file("implementation.oil"));  // of the whole middleware
  const std::vector<std::string> driver_only{"-withoutinfo", "-I", data_dir(), "-n", "drv", "-indirectnm_candrv",
                                             "good.oil"};
  const process_result alone = run_nira(driver_only, work_.path());
  ASSERT_EQ(1, alone.status) << "the driver module alone must refuse the whole middleware's objects";
  write_file(work_.file("implementation.oil"), stale);

  // Too small a limit for implementation.oil, as a full working directory.
  const process_result unsaved = run_with_limited_files(driver_only, 64);
  EXPECT_EQ(1, unsaved.status);
  EXPECT_EQ("nira: warning: cannot save `implementation.oil': File too large [-Wimplementation-oil]\n"
            "nira: note: this run reads its own text of the file all the same; a later run or tool reads what is "
            "on disk\n" +
                alone.err,
            unsaved.err);
  EXPECT_EQ(stale, read_file(work_.file("implementation.oil")));
  const process_result as_error = run_with_limited_files({"-Werror", "-n", "drv", "-indirectnm_candrv", "good.oil"}, 64);
  EXPECT_EQ(1, as_error.status);
  EXPECT_EQ(0u, as_error.err.find("nira: error: cannot save `implementation.oil': File too large "
                                  "[-Werror=implementation-oil]\n"))
      << as_error.err;

  // The configuration itself named implementation.oil, by any path.
  write_file(work_.file("implementation.oil"), source_example("can_mw.oil"));
  fs::create_symlink("implementation.oil", work_.file("config.oil"));
  for (const std::string input : {"implementation.oil", "./implementation.oil", "config.oil"}) {
    SCOPED_TRACE(input);
    const process_result refused = run(middleware(input));
    EXPECT_EQ(1, refused.status);
    EXPECT_EQ("nira: error: the input file `" + input + "' is the implementation.oil of the working directory\n"
              "nira: note: every run writes implementation.oil there before it reads its input, so the "
              "configuration would be lost; give the configuration another name\n",
              refused.err);
    EXPECT_EQ(source_example("can_mw.oil"), read_file(work_.file("implementation.oil")));
    EXPECT_EQ(good_set_, state_of(work_.file("out")));
  }

  fs::remove(work_.file("implementation.oil"));
  ASSERT_EQ(0, mkfifo(work_.file("implementation.oil").c_str(), 0600));
  const process_result fifo = run(middleware("good.oil"));
  EXPECT_EQ(1, fifo.status);
  EXPECT_EQ("nira: error: cannot create file `implementation.oil'\nnira: note: `implementation.oil" +
                std::string(note_fifo),
            fifo.err);
  EXPECT_EQ(good_set_, state_of(work_.file("out")));
}

}  // namespace
}  // namespace nira_test

#else

#include <gtest/gtest.h>

// Left out on Windows, and said so in every run there.
TEST(output_folder, needs_a_posix_host) {
  GTEST_SKIP() << "not on Windows: file-size limits, FIFOs and symbolic links of a child (tests/support/child_process.cpp) are POSIX";
}

#endif
