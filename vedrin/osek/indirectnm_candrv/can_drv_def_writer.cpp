// The macro lines of can_drv_def.h. Each line is a fixed prefix, the
// setting's text and a fixed suffix whose tabs line the comments up in the
// target's editor; the texts are kept exactly as the driver sources expect.
#include "vedrin/osek/indirectnm_candrv/can_drv_def_writer.h"

#include <ostream>

#include "vedrin/message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

namespace {

struct macro_line {
  const char* prefix;
  const char* suffix;  // UTF-8; written as CP932
};

const macro_line lines[drv_macro_count] = {
    {"#define CAN_BAUDRATE\t\t(", ")\t/* CAN ボーレート選択\t\t\t\t*/\n"},
    {"#define CAN_CH\t\t\t\t(", ")\t\t/* CANチャンネル選択\t\t\t\t*/\n"},
    {"#define CAN_CLK\t\t\t\t(", ")\t/* CPUクロック周波数の選択\t\t\t*/\n"},
    {"#define CAN_NUM_TQ\t\t\t(", ")\t\t/* TQ値の選択\t\t\t\t\t\t*/\n"},
    {"#define CAN_PORT_IN\t\t\t(", ")\t/* 使用するCAN入力ポート選択\t\t*/\n"},
    {"#define CAN_PORT_OUT\t\t(", ")\t/* 使用するCAN出力ポート選択\t\t*/\n"},
    {"#define CAN_DRV_SLEEPMODE\t(", ")\t\t\t/* CANのSleep許可/禁止\t\t\t\t*/\n"},
    {"#define CAN_DRV_RCVINT\t\t(", ")\t\t\t/* CAN受信割込 使用/未使用\t\t\t*/\n"},
    {"#define CAN_DRV_NM_SND\t\t(", ")\t\t\t/* NM送信設定 使用/未使用\t\t\t*/\n"},
    {"#define CAN_DRV_COM_SND\t\t(", ")\t\t\t/* COM送信設定 使用/未使用\t\t\t*/\n"},
    {"#define CAN_DRV_NM_RCV\t\t(", ")\t\t\t/* NM受信設定 使用/未使用\t\t\t*/\n"},
    {"#define CAN_DRV_POL_RCV\t\t(", ")\t\t\t/* CANポーリング受信を使用/未使用\t*/\n"},
    {"#define CAN_DRV_COM_RCV\t\t(", ")\t\t\t/* COM受信設定 使用/未使用\t\t\t*/\n"},
    {"#define CAN_DRV_ERR_CALL\t(", ")\t\t\t/* エラー通知設定 使用/未使用\t\t*/\n"},
    {"#define CAN_WKUPINT_LEVEL\t(", ")\t\t\t\t\t/* CANWakeUp割り込みレベル\t\t\t*/\n"},
    {"#define CAN_RCVINT_LEVEL\t(", ")\t\t\t\t\t/* CAN受信完了割り込みレベル\t\t*/\n"},
    {"#define CAN_SNDINT_LEVEL\t(", ")\t\t\t\t\t/* CAN送信完了割り込みレベル\t\t*/\n"},
    {"#define CAN_ERRINT_LEVEL\t(", ")\t\t\t\t\t/* CANエラー割り込みレベル\t\t\t*/\n\n"},
};

}  // namespace

void write_can_drv_def(const drv_macro_texts& macros, std::ostream& out) {
  for (int i = 0; i < drv_macro_count; ++i) {
    std::string text = macros[i];
    // Without receive interrupts the level is meaningless; the driver
    // expects it as 0.
    if (i == macro_receive_level && macros[macro_receive_interrupt] != "CAN_TRUE") text = "0";
    out << lines[i].prefix << text << cp932(lines[i].suffix);
  }
  out << "/***** End of File *****/\n\n";
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
