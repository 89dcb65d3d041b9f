// Shared by the writer tests: a scoped temporary directory and the
// diagnostics of the run captured in a string.
#ifndef NIRA_TESTS_SUPPORT_WRITER_FIXTURE_H
#define NIRA_TESTS_SUPPORT_WRITER_FIXTURE_H

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/process.h"
#include "vedrin/run_diagnostics.h"

namespace nira_test {

class writer_fixture : public ::testing::Test {
 protected:
  // English diagnostics, on the fixture's stream.
  const vedrin::run_diagnostics& english() const { return english_; }
  // What the reporter printed so far.
  std::string diagnostics() const { return diagnostics_.str(); }

  scoped_temp_dir dir_;

 private:
  std::ostringstream diagnostics_;
  const vedrin::run_diagnostics english_{diagnostics_};
};

}  // namespace nira_test

#endif
