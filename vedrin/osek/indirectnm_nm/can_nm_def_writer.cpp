// The generated lines are fixed texts with one number or word each; their
// blanks and tabs are part of what the target build expects, so they are
// kept exactly as they stand.
#include "vedrin/osek/indirectnm_nm/can_nm_def_writer.h"

#include <ostream>

#include "vedrin/message.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

namespace {

template <class T>
void line(std::ostream& out, const char* utf8_format, const T& value) {
  out << (message_format(cp932(utf8_format)) % value);
}

}  // namespace

void write_cannm_macros(const cannm_record& r, std::ostream& out) {
  out << " /***** Object CANNM *****/\n\n";
  line(out, "#define CAN_NM_TERR_LIMIT \t ((UINT16)(%1%)) \t\t /* Terr最大値 */\n", r.error_time);
  line(out, "#define CAN_NM_TWBS_LIMIT \t ((UINT16)(%1%)) \t\t /* Twbs最大値 */\n",
       r.wait_bus_sleep_time);
  if (r.monitor != "CAN_NM_OMT") {
    line(out, "#define CAN_NM_TOB_LIMIT \t ((UINT16)(%1%)) \t /* TOB選択時タイムアウト時間 */\n",
         r.tob_time);
  }
  line(out, "#define CAN_NM_USE_SLEEP \t (%1%) \t\t /* NM Sleep使用/未使用 */\n", r.sleep);
  line(out, "#define CAN_NM_MONITOR \t\t (%1%) \t\t /* ノード監視選択 */\n", r.monitor);
  line(out, "#define CAN_NM_MY_NODE_ID \t (%1%) \t\t\t\t /* 自ノードIDインデックス */\n",
       r.my_node_id);
  line(out,
       "#define CAN_NM_NET_THRESHOLD (%1%) \t\t\t\t /* 拡張ネットワークステータス用カウンタ閾値 */\n",
       r.net_threshold);
  line(out, "#define CAN_NM_CFG_THRESHOLD (%1%) \t\t\t\t /* 拡張コンフィグ用カウンタ閾値 */\n",
       r.cfg_threshold);
  line(out,
       "#define CAN_NM_NETDELTA_INC  (%1%) \t\t\t\t /* 拡張ネットワークステータス用カウンタ⊿INC */\n",
       r.net_delta_inc);
  line(out,
       "#define CAN_NM_NETDELTA_DEC  (%1%) \t\t\t\t /* 拡張ネットワークステータス用カウンタ⊿DEC */\n",
       r.net_delta_dec);
  line(out, "\n#define CAN_NM_MAIN_CYCLE \t (%1%) \t\t\t\t /* NMのメイン周期 */\n", r.main_cycle);
  out << "\n";
}

void write_mon_node_max(std::uint32_t node_count, std::ostream& out) {
  line(out, "#define CAN_NM_MON_NODE_MAX  (%1%) \t\t\t\t /* 監視ノード最大数 */\n", node_count);
  out << "\n";
}

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
