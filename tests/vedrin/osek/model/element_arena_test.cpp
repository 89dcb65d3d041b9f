// The blocks the model's elements come from: a model kept beyond its run
// stays whole while the models of later runs come and go, and runs one
// after another in a process give their blocks back.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "vedrin/osek/element_arena.h"

namespace vedrin {
namespace osek {
namespace model_test {
namespace {

class element_arena_test : public model_fixture {};

const char* const implementation =
    "CANDRV { UINT32 VAL = 1; STRING NAME = \"n\"; ENUM [A { UINT32 X = 2; }, B] MODE = B; };";

TEST_F(element_arena_test, a_kept_model_stays_whole_while_others_come_and_go) {
  build_result kept =
      build(oil_file(implementation, "CANDRV a { VAL = 7; NAME = \"kept\"; MODE = A { X = 9; }; };"));
  ASSERT_TRUE(kept.model) << kept.diagnostics;
  for (int i = 0; i < 100; ++i) {
    build_result other = build(
        oil_file(implementation, "CANDRV a { VAL = 8; NAME = \"other\"; MODE = A { X = 3; }; };"));
    ASSERT_TRUE(other.model) << other.diagnostics;
  }
  EXPECT_EQ(std::vector<std::string>{"7"}, values_at(*kept.model, ".cpu0.a.VAL"));
  EXPECT_EQ(std::vector<std::string>{"kept"}, values_at(*kept.model, ".cpu0.a.NAME"));
  EXPECT_EQ(std::vector<std::string>{"9"}, values_at(*kept.model, ".cpu0.a.MODE.A.X"));
}

TEST_F(element_arena_test, runs_one_after_another_give_their_blocks_back) {
  if (!element_arena::uses_blocks) GTEST_SKIP() << "elements are allocated one by one here";
  // Enough elements for several blocks per model.
  std::string objects;
  for (int i = 0; i < 2000; ++i) objects += "CANDRV d" + std::to_string(i) + " { VAL = 5; };\n";
  const std::string oil = oil_file(implementation, objects);
  {
    build_result first = build(oil);
    ASSERT_TRUE(first.model) << first.diagnostics;
    EXPECT_GT(element_arena::instance().block_count(), 1u);
  }
  const std::size_t after_one = element_arena::instance().block_count();
  for (int i = 0; i < 5; ++i) {
    build_result r = build(oil);
    ASSERT_TRUE(r.model) << r.diagnostics;
  }
  EXPECT_LE(element_arena::instance().block_count(), after_one);
}

}  // namespace
}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
