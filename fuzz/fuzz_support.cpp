#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <boost/filesystem.hpp>

namespace nira_fuzz {

namespace fs = boost::filesystem;

namespace {

struct scratch {
  scratch() {
    path = (fs::temp_directory_path() / fs::unique_path("nira-fuzz-%%%%-%%%%-%%%%")).string();
    fs::create_directories(path);
  }
  ~scratch() {
    boost::system::error_code ignored;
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
  if (!out) report_fault("cannot write the fuzz input to " + path);
}

void report_fault(const std::string& what) {
  std::cerr << "nira fuzz: " << what << std::endl;
  std::abort();
}

}  // namespace nira_fuzz
