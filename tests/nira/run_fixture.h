// Runs nira::run in-process inside a scratch working directory, with the
// diagnostics captured, so one test can look at the stream and at the
// files the run left behind.
#ifndef NIRA_TESTS_NIRA_RUN_FIXTURE_H
#define NIRA_TESTS_NIRA_RUN_FIXTURE_H

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nira/run.h"
#include "support/process.h"

namespace nira_test {

class run_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(work_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // Runs with argv[0] "nira"; answers the exit status.
  int run(const std::vector<std::string>& args) {
    diagnostics_.str("");
    std::vector<const char*> argv{"nira"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    return nira::run(static_cast<int>(argv.size()), argv.data(), diagnostics_);
  }

  bool exists(const std::string& name) const { return std::filesystem::exists(work_.file(name)); }
  void remove(const std::string& name) const { std::filesystem::remove_all(work_.file(name)); }
  std::string diagnostics() const { return diagnostics_.str(); }
  // The stream the runs' diagnostics go to, for a test's own run context.
  std::ostream& stream() { return diagnostics_; }

  scoped_temp_dir work_;

 private:
  std::filesystem::path previous_;
  std::ostringstream diagnostics_;
};

}  // namespace nira_test

#endif
