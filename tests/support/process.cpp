// What every host shares; run_process() is in process_posix.cpp and
// process_windows.cpp.
#include "support/process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "vedrin/host_path.h"

namespace nira_test {

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
  std::ifstream in(vedrin::host_path(path), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string lf_text(const std::string& text, const std::string& what) {
#ifdef _WIN32
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
      ADD_FAILURE() << what << ": a line ends without CR at byte " << i;
    }
    lf += text[i];
  }
  return lf;
#else
  (void)what;
  return text;
#endif
}

std::string read_generated(const std::string& path) { return lf_text(read_file(path), path); }

void write_file(const std::string& path, const std::string& content) {
  const fs::path p = vedrin::host_path(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << content;
}

process_result run_nira(const std::vector<std::string>& args, const std::string& directory) {
  return run_process(NIRA_BINARY, args, directory);
}

process_result run_import(const std::vector<std::string>& args, const std::string& directory) {
  return run_process(NIRA_IMPORT_BINARY, args, directory);
}

std::string data_dir() { return std::string(NIRA_SOURCE_DIR) + "/data"; }
std::string test_dir() { return NIRA_TEST_DIR; }

// create_directory answers false for a name that is taken, so a directory
// is never shared with a test running at the same time.
scoped_temp_dir::scoped_temp_dir() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  for (;;) {
    std::ostringstream name;
    name << "nira-test-" << std::hex << generator();
    const fs::path p = fs::temp_directory_path() / name.str();
    if (fs::create_directory(p)) {
      path_ = vedrin::host_name(p);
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
