#include "support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace nira_test {

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void write_file(const std::string& path, const std::string& content) {
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::string& directory) {
  scoped_temp_dir capture;
  const std::string out_path = capture.file("stdout");
  const std::string err_path = capture.file("stderr");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  process_result result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  return result;
}

process_result run_nira(const std::vector<std::string>& args, const std::string& directory) {
  return run_process(NIRA_BINARY, args, directory);
}

std::string data_dir() { return std::string(NIRA_SOURCE_DIR) + "/data"; }
std::string test_dir() { return NIRA_TEST_DIR; }

// create_directory answers false for a name that is taken, so a directory
// is never shared with a test running at the same time.
scoped_temp_dir::scoped_temp_dir() {
  static std::mt19937_64 generator{std::random_device{}()};
  for (;;) {
    std::ostringstream name;
    name << "nira-test-" << std::hex << generator();
    const fs::path p = fs::temp_directory_path() / name.str();
    if (fs::create_directory(p)) {
      path_ = p.string();
      return;
    }
  }
}

scoped_temp_dir::~scoped_temp_dir() {
  std::error_code ignored;
  // A test may leave a read-only directory behind; make it removable first.
  fs::permissions(path_, fs::perms::owner_all, ignored);
  fs::remove_all(path_, ignored);
}

}  // namespace nira_test
