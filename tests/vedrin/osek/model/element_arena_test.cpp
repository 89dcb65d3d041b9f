// The blocks the model's elements come from: every model has its own, a
// model or an element kept beyond its run stays whole while the models of
// later runs come and go.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "vedrin/osek/element_arena.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace model_test {
namespace {

class element_arena_test : public model_fixture {};

const char* const implementation =
    "CANDRV { UINT32 VAL = 1; STRING NAME = \"n\"; ENUM [A { UINT32 X = 2; }, B] MODE = B; };";

// Enough elements for several blocks per model.
std::string many_drivers(const char* value) {
  std::string objects;
  for (int i = 0; i < 2000; ++i) {
    objects += "CANDRV d" + std::to_string(i) + " { VAL = " + value + "; MODE = A { X = 3; }; };\n";
  }
  return objects;
}

TEST_F(element_arena_test, a_kept_model_stays_whole_while_others_come_and_go) {
  build_result kept =
      build(oil_file(implementation, "CANDRV a { VAL = 7; NAME = \"kept\"; MODE = A { X = 9; }; };"));
  ASSERT_TRUE(kept.model) << kept.diagnostics;
  const std::size_t kept_blocks = kept.model->elements().block_count();
  for (int i = 0; i < 20; ++i) {
    build_result other = build(oil_file(implementation, many_drivers("8")));
    ASSERT_TRUE(other.model) << other.diagnostics;
    // One by one (under AddressSanitizer) there are no blocks to count.
    if (element_arena::uses_blocks) EXPECT_GT(other.model->elements().block_count(), 1u);
  }
  EXPECT_EQ(kept_blocks, kept.model->elements().block_count())
      << "another model's elements came from this one's arena";
  EXPECT_EQ(std::vector<std::string>{"7"}, values_at(*kept.model, ".cpu0.a.VAL"));
  EXPECT_EQ(std::vector<std::string>{"kept"}, values_at(*kept.model, ".cpu0.a.NAME"));
  EXPECT_EQ(std::vector<std::string>{"9"}, values_at(*kept.model, ".cpu0.a.MODE.A.X"));
}

// An object kept after its model has gone keeps its blocks: the models made
// after it would otherwise be made where its parameters were.
TEST_F(element_arena_test, an_element_kept_beyond_its_model_stays_whole) {
  element_ptr kept;
  {
    build_result first = build(oil_file(implementation, many_drivers("7")));
    ASSERT_TRUE(first.model) << first.diagnostics;
    kept = first.model->find_element(".cpu0.d1999");
    ASSERT_TRUE(kept);
  }
  for (int i = 0; i < 5; ++i) {
    build_result other = build(oil_file(implementation, many_drivers("8")));
    ASSERT_TRUE(other.model) << other.diagnostics;
  }
  const auto& object = static_cast<const oil_cpu::object&>(*kept);
  EXPECT_EQ("d1999", object.name());
  const element_ptr& value = find_parameter(object, "VAL");
  ASSERT_TRUE(value);
  EXPECT_EQ("7", static_cast<const oil_cpu::parameter&>(*value).value_text());
  const element_ptr& nested = find_parameter(object, "MODE.A.X");
  ASSERT_TRUE(nested);
  EXPECT_EQ("3", static_cast<const oil_cpu::parameter&>(*nested).value_text());
}

}  // namespace
}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
