// The text of can_nm_def.h, and the models it refuses to describe.
#include "vedrin/osek/indirectnm_nm/can_nm_def_writer.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/generated_lines.h"
#include "support/note_lines.h"
#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_nm/osek_can_nm_def.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {
namespace {

oil_cannm::idb settings(const std::string& monitor) {
  oil_cannm::idb r;
  r.set("nm", 0);
  r.error_time = 1000;
  r.wait_bus_sleep_time = 1500;
  r.main_cycle = 10;
  r.monitor = monitor;
  r.tob_time = 500;
  r.sleep = "CAN_TRUE";
  r.my_node_id = 1;
  r.net_threshold = 20;
  r.cfg_threshold = 30;
  r.net_delta_inc = 4;
  r.net_delta_dec = 2;
  return r;
}

// The macro lines of both monitor modes, in order: only TOB has its limit.
TEST(can_nm_macros, each_value_in_its_macro_line_and_the_tob_limit_only_for_tob) {
  const char tob_line[] = "#define CAN_NM_TOB_LIMIT \t ((UINT16)(500)) \t /* TOB選択時タイムアウト時間 */";
  for (const std::string monitor : {"CAN_NM_TOB", "CAN_NM_OMT"}) {
    SCOPED_TRACE(monitor);
    std::vector<std::string> expected = {
        "#define CAN_NM_TERR_LIMIT \t ((UINT16)(1000)) \t\t /* Terr最大値 */",
        "#define CAN_NM_TWBS_LIMIT \t ((UINT16)(1500)) \t\t /* Twbs最大値 */",
        "#define CAN_NM_USE_SLEEP \t (CAN_TRUE) \t\t /* NM Sleep使用/未使用 */",
        "#define CAN_NM_MONITOR \t\t (" + monitor + ") \t\t /* ノード監視選択 */",
        "#define CAN_NM_MY_NODE_ID \t (1) \t\t\t\t /* 自ノードIDインデックス */",
        "#define CAN_NM_NET_THRESHOLD (20) \t\t\t\t /* 拡張ネットワークステータス用カウンタ閾値 */",
        "#define CAN_NM_CFG_THRESHOLD (30) \t\t\t\t /* 拡張コンフィグ用カウンタ閾値 */",
        "#define CAN_NM_NETDELTA_INC  (4) \t\t\t\t /* 拡張ネットワークステータス用カウンタ⊿INC */",
        "#define CAN_NM_NETDELTA_DEC  (2) \t\t\t\t /* 拡張ネットワークステータス用カウンタ⊿DEC */",
        "#define CAN_NM_MAIN_CYCLE \t (10) \t\t\t\t /* NMのメイン周期 */",
    };
    if (monitor == "CAN_NM_TOB") expected.insert(expected.begin() + 2, tob_line);
    for (std::string& line : expected) line = utf8_to_cp932(line);
    std::ostringstream out;
    write_cannm_macros(settings(monitor), out);
    EXPECT_EQ(expected, nira_test::value_lines(out.str()));
  }
}

TEST(can_nm_macros, mon_node_max_line) {
  std::ostringstream out;
  write_mon_node_max(3, out);
  EXPECT_EQ(utf8_to_cp932("#define CAN_NM_MON_NODE_MAX  (3) \t\t\t\t /* 監視ノード最大数 */\n\n"),
            out.str());
}

// The header function over the records a writer collected.
class can_nm_def_body : public ::testing::Test {
 protected:
  void SetUp() override {
    set_diagnostic_stream(&diagnostics_);
  }
  void TearDown() override {
    set_diagnostic_stream(nullptr);
  }

  void add_cannm(const std::string& name) {
    auto record = std::make_shared<oil_cannm::idb>(settings("CAN_NM_OMT"));
    record->set(name, 0);
    writer_.add_id_number("CANNM", record);
  }
  void add_nodes(int count) {
    for (int i = 0; i < count; ++i) {
      auto record = std::make_shared<osek_kernel_id_base::id_number>();
      record->set("node" + std::to_string(i), i);
      writer_.add_id_number("CANNODE", record);
    }
  }
  // The diagnostic the body stops with (without its notes); empty when it
  // completes.
  std::string refusal() {
    std::ostringstream out;
    try {
      write_can_nm_def(writer_, out);
    } catch (const reporter::terminator&) {
      return nira_test::without_notes(diagnostics_.str());
    }
    return std::string();
  }

  osek_can_nm_def writer_{"can_nm_def.h"};
  std::ostringstream diagnostics_;
};

TEST_F(can_nm_def_body, counts_the_nodes_from_the_last_node_number) {
  add_cannm("nm");
  add_nodes(3);
  std::ostringstream out;
  write_can_nm_def(writer_, out);
  std::ostringstream expected;
  write_cannm_macros(settings("CAN_NM_OMT"), expected);
  write_mon_node_max(3, expected);
  EXPECT_EQ(expected.str(), out.str());
}

TEST_F(can_nm_def_body, refuses_a_model_without_cannm) {
  add_nodes(2);
  EXPECT_EQ("nira: error: no CANNM object\n", refusal());
}

TEST_F(can_nm_def_body, refuses_a_model_without_nodes) {
  add_cannm("nm");
  EXPECT_EQ("nira: error: no CANNODE object\n", refusal());
}

}  // namespace
}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
