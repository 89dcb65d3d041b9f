/*
 * Gives the fuzzing process one randomly named directory, writes raw bytes to files and aborts on
 * a fault. A failed write takes the same abort path.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace nira_fuzz {

namespace fs = std::filesystem;

namespace {

struct scratch {
  // create_directory answers false for a name that is taken, so parallel
  // fuzzing jobs never share a directory.
  scratch() {
    std::mt19937_64 generator{std::random_device{}()};
    for (;;) {
      std::ostringstream name;
      name << "nira-fuzz-" << std::hex << generator();
      const fs::path p = fs::temp_directory_path() / name.str();
      // Only a name already taken leads to another try; a missing temporary directory throws and
      // so ends the loop.
      if (fs::create_directory(p)) {
        path = p.string();
        return;
      }
    }
  }
  ~scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

const std::string& scratch_directory() {
  static scratch directory;
  return directory.path;
}

void write_bytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Covers a failed open too, since writing to an unopened stream sets its fail state.
  if (!out) report_fault("cannot write the fuzz input to " + path);
}

void report_fault(const std::string& what) {
  std::cerr << "nira fuzz: " << what << std::endl;
  // Abort runs no static destructors, so the scratch directory stays on disk.
  std::abort();
}

}  // namespace nira_fuzz
