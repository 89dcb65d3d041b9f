// The text of can_nm_def.h, and the models it refuses to describe.
#include "vedrin/osek/indirectnm_nm/can_nm_def_writer.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/generated_lines.h"
#include "vedrin/message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {
namespace {

// Compares the generated macro lines of can_nm_def.h with expected text in cp932, the encoding the
// writers put out. The record built here gives each numeric setting a different number, so a value
// written under the wrong macro breaks the comparison. The monitor mode is the one setting the
// caller chooses. The maximum node count comes from a separate writer and is checked on its own.
cannm_record settings(const std::string& monitor) {
  cannm_record r;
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
    // The limit line belongs between CAN_NM_TWBS_LIMIT and CAN_NM_USE_SLEEP, hence index 2. Insert
    // it before the conversion loop below, because its Japanese comment also has to become cp932.
    if (monitor == "CAN_NM_TOB") expected.insert(expected.begin() + 2, tob_line);
    for (std::string& line : expected) line = utf8_to_cp932(line);
    std::ostringstream out;
    write_cannm_macros(settings(monitor), out);
    EXPECT_EQ(expected, nira_test::value_lines(out.str()));
  }
}

// The whole output is compared here, not just its value lines, so the empty line that follows the
// macro is part of what must match.
TEST(can_nm_macros, mon_node_max_line) {
  std::ostringstream out;
  write_mon_node_max(3, out);
  EXPECT_EQ(utf8_to_cp932("#define CAN_NM_MON_NODE_MAX  (3) \t\t\t\t /* 監視ノード最大数 */\n\n"),
            out.str());
}

}  // namespace
}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
