// Collecting records: every object of the CPU section is asked for each
// kind of record once per run, in declaration order, and every collecting
// writer files that same record under the object type's name; an object
// that answers nothing is skipped.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vedrin/osek/oil_cpu.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_implementation.h"
#include "vedrin/osek/oil_version.h"
#include "vedrin/osek/osek_kernel_cfg_base.h"
#include "vedrin/osek/osek_kernel_id_base.h"
#include "vedrin/reporter.h"

using namespace vedrin;
using namespace vedrin::osek;

namespace {

struct named_block : osek_kernel_cfg_base::initial_block {
  std::string name;
};

// Its records carry its own name, so the filing order is visible.
class probe_object : public oil_cpu::object {
 public:
  explicit probe_object(bool silent) : silent_(silent) {}
  std::shared_ptr<kernel_cfg::initial_block> make_initial_block() override {
    ++asked_;
    ++blocks_made_;
    if (silent_) return nullptr;
    auto block = std::make_shared<named_block>();
    block->name = name();
    return block;
  }
  std::shared_ptr<kernel_id::id_number> make_id_number() override {
    ++asked_;
    if (silent_) return nullptr;
    auto record = std::make_shared<osek_kernel_id_base::id_number>();
    record->set(name(), asked_);
    return record;
  }
  int asked_ = 0;
  int blocks_made_ = 0;

 private:
  bool silent_;
};

struct declared {
  const char* name;
  const char* type;
  bool silent;
};

class record_collection : public ::testing::Test {
 protected:
  // A model root with the three sections and the given objects in its CPU section.
  void declare(const std::vector<declared>& objects) {
    root_ = std::make_shared<oil_data>();
    root_->append_child(std::make_shared<oil_version>());
    root_->append_child(std::make_shared<oil_implementation>());
    auto cpu = std::make_shared<oil_cpu>();
    root_->append_child(cpu);
    for (const declared& d : objects) {
      auto spec = std::make_shared<oil_implementation::spec>();
      spec->set_name(d.type);
      auto object = std::make_shared<probe_object>(d.silent);
      object->set_name(d.name);
      object->set_spec(spec);
      cpu->append_child(object);
      objects_.push_back(object);
    }
  }
  std::shared_ptr<oil_data> root_;
  std::vector<std::shared_ptr<probe_object>> objects_;
};

std::vector<std::string> block_names(const kernel_cfg& writer, const std::string& keyword) {
  std::vector<std::string> names;
  for (const auto& block : writer.initial_blocks(keyword)) {
    names.push_back(static_cast<const named_block&>(*block).name);
  }
  return names;
}

std::vector<std::string> id_names(const kernel_id& writer, const std::string& keyword) {
  std::vector<std::string> names;
  if (const kernel_id::id_list* ids = writer.id_numbers(keyword)) {
    for (const auto& id : *ids) names.push_back(id->name());
  }
  return names;
}

using names = std::vector<std::string>;

TEST_F(record_collection, files_records_by_type_in_declaration_order) {
  declare({{"C", "PROBE", false},
           {"B", "OTHER", false},
           {"A", "PROBE", false},
           {"Q", "PROBE", true},
           {"D", "PROBE", false}});
  osek_kernel_cfg_base source("probe", "probe.c", "probe.h");
  source.collect_initial_blocks(*root_);
  EXPECT_EQ(block_names(source, "PROBE"), (names{"C", "A", "D"}));
  EXPECT_EQ(block_names(source, "OTHER"), (names{"B"}));
  EXPECT_EQ(block_names(source, "NONE"), names{});

  osek_kernel_id_base header("probe", "probe.h");
  header.collect_id_numbers(*root_);
  EXPECT_EQ(id_names(header, "PROBE"), (names{"C", "A", "D"}));
  EXPECT_EQ(id_names(header, "OTHER"), (names{"B"}));
  EXPECT_EQ(header.id_numbers("NONE"), nullptr);

  // Each writer asked every object once, the silent one included.
  for (const auto& object : objects_) EXPECT_EQ(object->asked_, 2) << object->name();
}

// Every module has a header and a source writer, and each of them files
// every object's records: the records are made once and shared, so all the
// writers see the same texts in the same order.
TEST_F(record_collection, writers_share_records_made_once) {
  declare({{"C", "PROBE", false}, {"Q", "PROBE", true}, {"A", "PROBE", false}});
  osek_kernel_cfg_base first_source("one", "one.c", "one.h");
  osek_kernel_cfg_base second_source("two", "two.c", "two.h");
  osek_kernel_id_base first_header("one", "one.h");
  osek_kernel_id_base second_header("two", "two.h");
  first_header.collect_id_numbers(*root_);
  first_source.collect_initial_blocks(*root_);
  second_header.collect_id_numbers(*root_);
  second_source.collect_initial_blocks(*root_);

  for (const auto& object : objects_) {
    EXPECT_EQ(object->blocks_made_, 1) << object->name();
    EXPECT_EQ(object->asked_, 2) << object->name();  // one block, one identifier record
  }
  const kernel_cfg::block_list& first_blocks = first_source.initial_blocks("PROBE");
  const kernel_cfg::block_list& second_blocks = second_source.initial_blocks("PROBE");
  ASSERT_EQ(first_blocks.size(), 2u);
  EXPECT_EQ(first_blocks, second_blocks);
  EXPECT_EQ(block_names(second_source, "PROBE"), (names{"C", "A"}));
  ASSERT_NE(first_header.id_numbers("PROBE"), nullptr);
  ASSERT_NE(second_header.id_numbers("PROBE"), nullptr);
  EXPECT_EQ(*first_header.id_numbers("PROBE"), *second_header.id_numbers("PROBE"));
  EXPECT_EQ(id_names(second_header, "PROBE"), (names{"C", "A"}));
}

TEST_F(record_collection, empty_cpu_section_leaves_empty_tables) {
  declare({});
  osek_kernel_cfg_base source("probe", "probe.c", "probe.h");
  source.collect_initial_blocks(*root_);
  EXPECT_TRUE(source.initial_blocks("PROBE").empty());
  osek_kernel_id_base header("probe", "probe.h");
  header.collect_id_numbers(*root_);
  EXPECT_EQ(header.id_numbers("PROBE"), nullptr);
}

// A root of another shape cannot come from the model; it is an internal
// failure, never a crash.
TEST_F(record_collection, broken_model_shape_is_an_internal_error) {
  osek_kernel_cfg_base source("probe", "probe.c", "probe.h");
  oil_data two_sections;
  two_sections.append_child(std::make_shared<oil_version>());
  two_sections.append_child(std::make_shared<oil_implementation>());
  EXPECT_THROW(source.collect_initial_blocks(two_sections), internal_error);

  declare({{"A", "PROBE", false}});
  std::static_pointer_cast<oil_cpu>(root_->child(2))->append_child(std::make_shared<oil_cpu>());
  osek_kernel_id_base header("probe", "probe.h");
  EXPECT_THROW(header.collect_id_numbers(*root_), internal_error);
}

}  // namespace
