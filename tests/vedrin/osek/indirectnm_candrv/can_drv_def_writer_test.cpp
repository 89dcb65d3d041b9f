// The macro lines of can_drv_def.h, byte for byte; the drv_ golden cases
// pin the lines around them.
#include "vedrin/osek/indirectnm_candrv/can_drv_def_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/generated_lines.h"
#include "vedrin/message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {
namespace {

// Fills in a value for each macro line the test expects and leaves only the receive interrupt to
// the caller. The four interrupt levels all differ (1, 5, 3 and 4), so a level written into
// another level's line shows up; the CAN_TRUE and CAN_FALSE switches share their values and cannot
// show every such mix-up.
drv_macro_texts sample_macros(const std::string& receive_interrupt) {
  drv_macro_texts m;
  m[macro_baudrate] = "CAN_DRV_500KBPS";
  m[macro_channel] = "CAN_DRV_CH0";
  m[macro_clock] = "CAN_DRV_CLK_20MHZ";
  m[macro_num_tq] = "CAN_DRV_20TQ";
  m[macro_port_in] = "CAN_DRV_USE_P83";
  m[macro_port_out] = "CAN_DRV_USE_P82";
  m[macro_sleep_mode] = "CAN_FALSE";
  m[macro_receive_interrupt] = receive_interrupt;
  m[macro_nm_send] = "CAN_FALSE";
  m[macro_com_send] = "CAN_TRUE";
  m[macro_nm_receive] = "CAN_FALSE";
  m[macro_polling_receive] = "CAN_TRUE";
  m[macro_com_receive] = "CAN_FALSE";
  m[macro_error_call] = "CAN_FALSE";
  m[macro_wakeup_level] = "1";
  // Stays 5 whatever the receive interrupt is, so the 0 expected with CAN_FALSE can come only from
  // the writer.
  m[macro_receive_level] = "5";
  m[macro_send_level] = "3";
  m[macro_error_level] = "4";
  return m;
}

// Lets the writer fill a string stream, so the test compares its bytes without a file in between.
std::string written(const drv_macro_texts& macros) {
  std::ostringstream out;
  write_can_drv_def(macros, out);
  return out.str();
}

// Every macro line, in order, with the value its text gave; the receive
// interrupt also decides the receive level.
TEST(can_drv_def_writer, writes_each_value_into_its_macro_line_in_cp932) {
  // The level given is 5 in both cases: CAN_TRUE must let it through as (5), CAN_FALSE must turn
  // it into (0).
  const struct {
    const char* receive_interrupt;
    const char* receive_level;
  } cases[] = {{"CAN_TRUE", "5"}, {"CAN_FALSE", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.receive_interrupt);
    const std::string rcvint = c.receive_interrupt;
    // Written in UTF-8 like the rest of this source. The tabs belong to the expected bytes, so
    // changing the alignment in the writer means changing it here too.
    std::vector<std::string> expected = {
        "#define CAN_BAUDRATE\t\t(CAN_DRV_500KBPS)\t/* CAN ボーレート選択\t\t\t\t*/",
        "#define CAN_CH\t\t\t\t(CAN_DRV_CH0)\t\t/* CANチャンネル選択\t\t\t\t*/",
        "#define CAN_CLK\t\t\t\t(CAN_DRV_CLK_20MHZ)\t/* CPUクロック周波数の選択\t\t\t*/",
        "#define CAN_NUM_TQ\t\t\t(CAN_DRV_20TQ)\t\t/* TQ値の選択\t\t\t\t\t\t*/",
        "#define CAN_PORT_IN\t\t\t(CAN_DRV_USE_P83)\t/* 使用するCAN入力ポート選択\t\t*/",
        "#define CAN_PORT_OUT\t\t(CAN_DRV_USE_P82)\t/* 使用するCAN出力ポート選択\t\t*/",
        "#define CAN_DRV_SLEEPMODE\t(CAN_FALSE)\t\t\t/* CANのSleep許可/禁止\t\t\t\t*/",
        "#define CAN_DRV_RCVINT\t\t(" + rcvint + ")\t\t\t/* CAN受信割込 使用/未使用\t\t\t*/",
        "#define CAN_DRV_NM_SND\t\t(CAN_FALSE)\t\t\t/* NM送信設定 使用/未使用\t\t\t*/",
        "#define CAN_DRV_COM_SND\t\t(CAN_TRUE)\t\t\t/* COM送信設定 使用/未使用\t\t\t*/",
        "#define CAN_DRV_NM_RCV\t\t(CAN_FALSE)\t\t\t/* NM受信設定 使用/未使用\t\t\t*/",
        "#define CAN_DRV_POL_RCV\t\t(CAN_TRUE)\t\t\t/* CANポーリング受信を使用/未使用\t*/",
        "#define CAN_DRV_COM_RCV\t\t(CAN_FALSE)\t\t\t/* COM受信設定 使用/未使用\t\t\t*/",
        "#define CAN_DRV_ERR_CALL\t(CAN_FALSE)\t\t\t/* エラー通知設定 使用/未使用\t\t*/",
        "#define CAN_WKUPINT_LEVEL\t(1)\t\t\t\t\t/* CANWakeUp割り込みレベル\t\t\t*/",
        "#define CAN_RCVINT_LEVEL\t(" + std::string(c.receive_level) +
            ")\t\t\t\t\t/* CAN受信完了割り込みレベル\t\t*/",
        "#define CAN_SNDINT_LEVEL\t(3)\t\t\t\t\t/* CAN送信完了割り込みレベル\t\t*/",
        "#define CAN_ERRINT_LEVEL\t(4)\t\t\t\t\t/* CANエラー割り込みレベル\t\t\t*/",
    };
    // The writer puts out CP932, so the expected lines are converted before the comparison;
    // without this the Japanese comments would differ in every line.
    for (std::string& line : expected) line = utf8_to_cp932(line);
    // Comparing the whole lists pins their number and order as well: a line that is missing, added
    // or moved fails just as a wrong value does.
    EXPECT_EQ(expected, nira_test::value_lines(written(sample_macros(c.receive_interrupt))));
  }
}

}  // namespace
}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
