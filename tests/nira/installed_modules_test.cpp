// The program's table of module rows as the run sees it through the model
// context: which modules each module option selects (and so which make
// files, and whose references must resolve), generation in the order of
// the rows' keys whatever the table's order, and every object type keyword
// taken by one row only.
#include "nira/installed_modules.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vedrin/osek/model_context.h"
#include "vedrin/osek/module_descriptor.h"
#include "vedrin/run_context.h"

namespace {

using vedrin::osek::model_context;
using vedrin::osek::module_descriptor;

std::vector<std::string> keys(const std::vector<const module_descriptor*>& modules) {
  std::vector<std::string> found;
  for (const module_descriptor* module : modules) found.push_back(module->key);
  return found;
}

TEST(installed_modules, each_option_selects_its_modules_and_the_common_one) {
  const struct {
    std::vector<const char*> options;
    std::vector<std::string> selected;  // in generation order
  } cases[] = {
      {{}, {}},
      {{"-indirectnm_candrv"}, {"can_common", "candrv"}},
      {{"-indirectnm_cannm"}, {"can_common", "can_nm"}},
      {{"-indirectnm_cancom"}, {"can_com", "can_common"}},
      {{"-indirectnm_canmw"}, {"can_com", "can_common", "can_nm", "candrv"}},
      {{"-indirectnm_candrv", "-indirectnm_cannm"}, {"can_common", "can_nm", "candrv"}},
      {{"-dbc", "-layout"}, {}},
  };
  for (const auto& c : cases) {
    vedrin::run_context run;
    for (const char* option : c.options) run.options.add(option, "");
    const model_context context(run, nira::installed_modules());
    EXPECT_EQ(c.selected, keys(context.selected_modules)) << c.options.size();
  }
}

TEST(installed_modules, generate_in_key_order_whatever_the_table_order) {
  std::vector<const module_descriptor*> reversed = nira::installed_modules();
  std::reverse(reversed.begin(), reversed.end());
  const vedrin::run_context run;
  const std::vector<std::string> expected = {"can_com", "can_common", "can_nm", "candrv"};
  EXPECT_EQ(expected, keys(model_context(run, nira::installed_modules()).modules));
  EXPECT_EQ(expected, keys(model_context(run, reversed).modules));
}

// The notes name as module options only those that make implementation.oil
// include definition files (not the output switches), in table order.
TEST(installed_modules, module_options_are_those_that_choose_definitions) {
  const vedrin::run_context run;
  EXPECT_EQ((std::vector<std::string>{"-indirectnm_candrv", "-indirectnm_canmw",
                                      "-indirectnm_cancom", "-indirectnm_cannm"}),
            model_context(run, nira::installed_modules()).module_options);
}

// A keyword of two rows would be built by the first row's builder and
// checked against the other's rules.
TEST(installed_modules, every_keyword_belongs_to_one_object_type) {
  std::set<std::string> keywords;
  for (const module_descriptor* module : nira::installed_modules()) {
    for (const vedrin::osek::object_type& type : module->object_types) {
      EXPECT_TRUE(keywords.insert(type.keyword).second) << type.keyword;
      EXPECT_TRUE(keywords.insert(type.reference_keyword).second) << type.reference_keyword;
    }
  }
  EXPECT_EQ(16u, keywords.size());
}

}  // namespace
