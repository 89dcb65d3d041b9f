// Builds an OIL model in-process from text, through the real lexer and
// parser, with a small test module standing in for the CAN modules: its
// object types (CANDRV, CANNODE, CANCOM) are plain specs, its objects a
// trivial object class, its references CANDRV_TYPE, CANNODE_TYPE and
// CANCOM_TYPE. Diagnostics are captured instead of printed.
#ifndef NIRA_TESTS_VEDRIN_OSEK_MODEL_MODEL_FIXTURE_H
#define NIRA_TESTS_VEDRIN_OSEK_MODEL_MODEL_FIXTURE_H

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vedrin/osek/model_context.h"

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_data.h"

namespace vedrin {
namespace osek {
namespace model_test {

class test_object : public oil_cpu::object {
 public:
};

// Whether the test references must find their target.
extern bool references_must_resolve;

struct build_result {
  // They outlive the model: the stream of the run's diagnostics, which gets
  // what the model says after its build too, and the run.
  std::shared_ptr<std::ostringstream> stream;
  std::shared_ptr<const run_context> run;
  std::shared_ptr<const model_context> context;
  std::shared_ptr<oil_data> model;  // null when the build stopped
  std::string diagnostics;  // what the build said
};

class model_fixture : public ::testing::Test {
 protected:
  void SetUp() override;

  // Tokenizes, parses and builds `oil` as the file "input.oil"; `options`
  // are (key, value) pairs of the command line.
  build_result build(const std::string& oil,
                     const std::vector<std::pair<std::string, std::string>>& options = {});
  // The same built from the parse tree of the whole input at once.
  build_result build_whole(const std::string& oil);
  // The diagnostics of a build expected to stop.
  std::string failure(const std::string& oil,
                      const std::vector<std::pair<std::string, std::string>>& options = {});

  // "OIL_VERSION = "2.5"; IMPLEMENTATION Standard { <implementation> };
  // CPU cpu0 { <objects> };" with every line numbered from 1.
  static std::string oil_file(const std::string& implementation, const std::string& objects);

 private:
  build_result build_with(const std::string& oil,
                          const std::vector<std::pair<std::string, std::string>>& options, bool whole);
};

// The value texts under a path.
std::vector<std::string> values_at(const oil_data& model, const std::string& path);

}  // namespace model_test
}  // namespace osek
}  // namespace vedrin

#endif
