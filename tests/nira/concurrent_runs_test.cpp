// Runs that share a working directory, as make -j and ninja start them:
// sixteen at once, with a mix of module options, input files, languages
// and output folders (own ones, shared ones and the working directory
// itself), some of them failing on purpose. Every run must give exactly the
// status, diagnostics and files it gives alone; where runs share a folder,
// every file there must be one run's complete version; no temporary file
// may be left anywhere. The runs race for implementation.oil, which each
// writes for other modules, and for making the shared folders.
//
// On POSIX hosts the children are forked and held at a pipe until all
// exist; on Windows (nira.exe under wine) each is started by a thread of
// its own, all threads let go at once.
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#else
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef _WIN32
#include "support/child_process.h"
#endif
#include "support/process.h"

namespace nira_test {
namespace {

namespace fs = std::filesystem;

using file_map = std::map<std::string, std::string>;  // name -> content

struct run_case {
  std::vector<std::string> options;  // before -withoutinfo -I data
  std::string input;
  std::string folder;  // the -n folder; "" for the working directory
};

const char* const inputs[] = {"can_drv.oil", "can_nm.oil", "can_mw.oil", "minimal.oil"};

// Two of each kind of run; folders named shared_* are written by several.
const run_case runs[] = {
    {{"-indirectnm_candrv"}, "can_drv.oil", "own_drv_1"},
    {{"-indirectnm_candrv"}, "can_drv.oil", "own_drv_2"},
    {{"-indirectnm_cannm"}, "can_nm.oil", "own_nm_1"},
    {{"-lj", "-indirectnm_cannm"}, "can_nm.oil", "own_nm_2"},
    {{"-indirectnm_canmw"}, "can_mw.oil", "own_mw_1"},
    {{"-lj", "-indirectnm_canmw"}, "can_mw.oil", "own_mw_2"},
    {{"-indirectnm_candrv"}, "minimal.oil", ""},
    // Fail on the IMPLEMENTATION that these options give: a run that read
    // another run's implementation.oil would pass or fail differently.
    {{"-indirectnm_cannm"}, "can_drv.oil", "own_fail_1"},
    {{"-lj", "-indirectnm_cancom"}, "can_nm.oil", "own_fail_2"},
    {{}, "minimal.oil", "own_fail_3"},
    {{"-indirectnm_candrv"}, "can_drv.oil", "shared_a"},
    {{"-indirectnm_canmw"}, "can_mw.oil", "shared_a"},
    {{"-indirectnm_candrv"}, "minimal.oil", "shared_a"},
    {{"-indirectnm_cannm"}, "can_nm.oil", "shared_b"},
    {{"-indirectnm_cannm"}, "can_nm.oil", "shared_b"},
    {{"-indirectnm_candrv"}, "can_nm.oil", "shared_b"},
};
const int run_count = sizeof runs / sizeof runs[0];

std::vector<std::string> arguments_of(const run_case& c) {
  std::vector<std::string> args = c.options;
  args.insert(args.end(), {"-withoutinfo", "-I", data_dir()});
  if (!c.folder.empty()) args.insert(args.end(), {"-n", c.folder});
  args.push_back(c.input);
  return args;
}

bool is_input(const std::string& name) { return std::find(std::begin(inputs), std::end(inputs), name) != std::end(inputs); }

// The regular files directly in `folder`, but the inputs.
file_map files_in(const std::string& folder) {
  file_map files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file() && !is_input(name)) files[name] = read_file(it->path().string());
  }
  return files;
}

void copy_inputs(const std::string& directory) {
  for (const char* input : inputs) {
    write_file(directory + "/" + input, read_file(std::string(NIRA_SOURCE_DIR) + "/examples/" + input));
  }
}

struct solo_outcome {
  process_result result;
  file_map folder_files;  // of its -n folder; of the working directory without implementation.oil
  std::string implementation;
};

solo_outcome run_alone(const run_case& c) {
  scoped_temp_dir work;
  copy_inputs(work.path());
  solo_outcome outcome;
  outcome.result = run_nira(arguments_of(c), work.path());
  outcome.folder_files = files_in(work.file(c.folder.empty() ? "." : c.folder));
  outcome.folder_files.erase("implementation.oil");
  outcome.implementation = read_file(work.file("implementation.oil"));
  return outcome;
}

// The names in `folder` that look like the temporary files of a save:
// ".<name>.<...>.tmp".
std::vector<std::string> temporaries_in(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > 5 && name[0] == '.' && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
  }
  return names;
}

#ifndef _WIN32

// Holds every child at its start until all have been made, so that the
// sixteen runs really overlap.
class start_line {
 public:
  start_line() {
    if (pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
  }
  ~start_line() { release(); }
  std::function<void()> wait_in_child() const {
    const int read_end = fds_[0];
    const int write_end = fds_[1];
    return [read_end, write_end] {
      close(write_end);
      char byte;
      while (read(read_end, &byte, 1) > 0) {
      }
    };
  }
  void release() {
    if (fds_[1] >= 0) close(fds_[1]);
    if (fds_[0] >= 0) close(fds_[0]);
    fds_[0] = fds_[1] = -1;
  }

 private:
  int fds_[2];
};

// Runs nira with each of `commands` in `directory`, all at once.
std::vector<process_result> run_all_at_once(const std::vector<std::vector<std::string>>& commands,
                                            const std::string& directory) {
  std::vector<std::unique_ptr<child_process>> children;
  {
    start_line line;
    for (const auto& args : commands) children.push_back(start_nira(args, directory, line.wait_in_child()));
  }
  std::vector<process_result> results;
  for (auto& child : children) results.push_back(child->wait());
  return results;
}

#else

std::vector<process_result> run_all_at_once(const std::vector<std::vector<std::string>>& commands,
                                            const std::string& directory) {
  std::vector<process_result> results(commands.size());
  std::mutex mutex;
  std::condition_variable go;
  bool started = false;
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    threads.emplace_back([&, i] {
      {
        std::unique_lock<std::mutex> lock(mutex);
        go.wait(lock, [&] { return started; });
      }
      results[i] = run_nira(commands[i], directory);
    });
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    started = true;
  }
  go.notify_all();
  for (std::thread& thread : threads) thread.join();
  return results;
}

#endif

// A start of nira.exe under wine takes a good part of a second: fewer
// rounds there.
#ifdef _WIN32
const int round_divisor = 5;
#else
const int round_divisor = 1;
#endif

TEST(concurrent_runs, each_run_gives_what_it_gives_alone) {
  std::vector<solo_outcome> solo;
  for (const run_case& c : runs) solo.push_back(run_alone(c));
  ASSERT_EQ(0, solo[0].result.status) << solo[0].result.err;
  ASSERT_EQ(1, solo[7].result.status);

  std::set<std::string> implementation_texts;
  for (const solo_outcome& s : solo) implementation_texts.insert(s.implementation);
  std::map<std::string, std::vector<int>> writers_of_folder;
  for (int i = 0; i < run_count; ++i) writers_of_folder[runs[i].folder].push_back(i);

  scoped_temp_dir work;
  copy_inputs(work.path());
  const int rounds = 20 / round_divisor;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A fresh start each round: the runs race to make the folders too.
    for (const auto& folder : writers_of_folder) {
      if (!folder.first.empty()) fs::remove_all(work.file(folder.first));
    }
    for (const auto& file : files_in(work.path())) fs::remove(work.file(file.first));

    std::vector<std::vector<std::string>> commands;
    for (const run_case& c : runs) commands.push_back(arguments_of(c));
    const std::vector<process_result> results = run_all_at_once(commands, work.path());

    for (int i = 0; i < run_count; ++i) {
      SCOPED_TRACE("run " + std::to_string(i));
      EXPECT_EQ(solo[i].result.status, results[i].status);
      EXPECT_EQ(solo[i].result.err, results[i].err);
    }
    for (const auto& folder : writers_of_folder) {
      SCOPED_TRACE("folder '" + folder.first + "'");
      const std::string path = work.file(folder.first.empty() ? "." : folder.first);
      EXPECT_EQ(std::vector<std::string>{}, temporaries_in(path));
      file_map found = files_in(path);
      if (folder.first.empty()) {
        EXPECT_EQ(1u, implementation_texts.count(found["implementation.oil"])) << "a partial implementation.oil";
        found.erase("implementation.oil");
      }
      // Every file one of its writers' complete version, and every file of
      // every writer there.
      std::set<std::string> expected_names;
      for (int i : folder.second) {
        for (const auto& file : solo[i].folder_files) expected_names.insert(file.first);
      }
      std::set<std::string> names;
      for (const auto& file : found) {
        names.insert(file.first);
        bool someones = false;
        for (int i : folder.second) {
          auto it = solo[i].folder_files.find(file.first);
          someones = someones || (it != solo[i].folder_files.end() && it->second == file.second);
        }
        EXPECT_TRUE(someones) << file.first << " is no run's version";
      }
      EXPECT_EQ(expected_names, names);
    }
    if (HasFailure()) break;
  }
}

// Two configurations of the whole middleware, written into one folder by
// eight runs at once, four of each: afterwards the folder holds one of the
// two whole sets, never one configuration's header with the other's table.
TEST(concurrent_runs, different_inputs_into_one_folder_leave_one_whole_set) {
  scoped_temp_dir work;
  std::string other = read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil");
  for (const auto& change : std::vector<std::pair<std::string, std::string>>{{"BAUDRATE = 500;", "BAUDRATE = 250;"},
                                                                             {"SNDINTERVAL = 10;", "SNDINTERVAL = 20;"},
                                                                             {"TERROR = 1000;", "TERROR = 2000;"},
                                                                             {"INITIALVALUE = 800;", "INITIALVALUE = 900;"}}) {
    other.replace(other.find(change.first), change.first.size(), change.second);
  }
  write_file(work.file("a.oil"), read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil"));
  write_file(work.file("b.oil"), other);
  const auto args = [](const std::string& input) {
    return std::vector<std::string>{"-withoutinfo", "-I", data_dir(), "-n", "shared", "-indirectnm_canmw", input};
  };
  std::vector<file_map> sets;
  for (const char* input : {"a.oil", "b.oil"}) {
    const process_result solo = run_nira(args(input), work.path());
    ASSERT_EQ(0, solo.status) << solo.err;
    sets.push_back(files_in(work.file("shared")));
    fs::remove_all(work.file("shared"));
  }
  ASSERT_NE(sets[0], sets[1]);
  for (int round = 0; round < 40 / round_divisor; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::vector<std::string>> commands;
    for (int i = 0; i < 8; ++i) commands.push_back(args(i % 2 ? "b.oil" : "a.oil"));
    for (const process_result& result : run_all_at_once(commands, work.path())) ASSERT_EQ(0, result.status) << result.err;
    const file_map found = files_in(work.file("shared"));
    EXPECT_TRUE(found == sets[0] || found == sets[1]) << "a mix of the two sets";
    EXPECT_EQ(std::vector<std::string>{}, temporaries_in(work.file("shared")));
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace nira_test
