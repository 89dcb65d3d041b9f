// Indexes kept with the model (oil_data::derived): made once, and never
// answered stale after the model has grown.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace model_test {
namespace {

// Counts the objects of the CPU section, and how often it was made.
struct object_count {
  explicit object_count(const oil_data& model) : count(cpu_objects(model).size()) { ++made; }
  std::size_t count;
  static int made;
};
int object_count::made = 0;

class derived_index_test : public model_fixture {};

TEST_F(derived_index_test, is_made_once_and_again_after_a_registration) {
  build_result r = build(oil_file("CANDRV { UINT32 VAL = 1; };", "CANDRV a { }; CANDRV b { };"));
  ASSERT_TRUE(r.model) << r.diagnostics;
  oil_data& model = *r.model;
  object_count::made = 0;
  EXPECT_EQ(2u, model.derived<object_count>().count);
  EXPECT_EQ(2u, model.derived<object_count>().count);
  EXPECT_EQ(1, object_count::made);

  auto added = std::make_shared<test_object>();
  added->set_name("c");
  added->set_parent(model.cpu().get());
  model.cpu()->append_child(added);
  ASSERT_TRUE(model.register_element(added));
  EXPECT_EQ(3u, model.derived<object_count>().count);
  EXPECT_EQ(2, object_count::made);
}

}  // namespace
}  // namespace model_test
}  // namespace osek
}  // namespace vedrin
