// Runs the built nira binary as a child process in a given directory and
// captures what it prints; shared by every end-to-end test.
#ifndef NIRA_TESTS_SUPPORT_PROCESS_H
#define NIRA_TESTS_SUPPORT_PROCESS_H

#include <string>
#include <vector>

namespace nira_test {

// Standard output and standard error as lf_text().
struct process_result {
  int status = -1;  // exit status, or 128 + signal number (Windows: the exit code)
  std::string out;
  std::string err;
};

// Runs `program` with `args` (argv[1]...) in `directory`.
process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::string& directory);

// Runs the nira binary of this build.
process_result run_nira(const std::vector<std::string>& args, const std::string& directory);

// Runs the nira-import binary of this build.
process_result run_import(const std::vector<std::string>& args, const std::string& directory);

// The repository's definition-file folder (the -I directory of a user).
std::string data_dir();
// tests/ in the source tree.
std::string test_dir();

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);

// Text files take the host's line ends: CR LF on Windows, LF elsewhere.
// lf_text() answers `text` with LF line ends, as every expectation is
// written; on Windows a line end without its CR fails the current test.
std::string lf_text(const std::string& text, const std::string& what);
// A file the program wrote, read as lf_text().
std::string read_generated(const std::string& path);

// A fresh directory removed with everything in it at scope exit.
class scoped_temp_dir {
 public:
  scoped_temp_dir();
  ~scoped_temp_dir();
  scoped_temp_dir(const scoped_temp_dir&) = delete;
  scoped_temp_dir& operator=(const scoped_temp_dir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace nira_test

#endif
