#include "vedrin/osek/indirectnm_common/generated_names.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "vedrin/number_text.h"
#include "vedrin/osek/word_table.h"

namespace vedrin {
namespace osek {
namespace indirectnm_common {

const char node_macro_file[] = "can_com_def.h";
const char api_header_file[] = "can_com_api.h";

namespace {

constexpr bool generated = false;
constexpr bool target = true;

// Grouped by file, in the order the files print them. Values chosen by an
// attribute (CAN_DRV_<rate>KBPS, CAN_NM_TOB, ...) are listed for every value
// the definitions allow, not only the ones a run picks.
constexpr fixed_name names[] = {
    // can_drv_def.h
    {"CAN_DRV_DEF_H", "can_drv_def.h", generated},
    {"CAN_BAUDRATE", "can_drv_def.h", generated},
    {"CAN_CH", "can_drv_def.h", generated},
    {"CAN_CLK", "can_drv_def.h", generated},
    {"CAN_NUM_TQ", "can_drv_def.h", generated},
    {"CAN_PORT_IN", "can_drv_def.h", generated},
    {"CAN_PORT_OUT", "can_drv_def.h", generated},
    {"CAN_DRV_SLEEPMODE", "can_drv_def.h", generated},
    {"CAN_DRV_RCVINT", "can_drv_def.h", generated},
    {"CAN_DRV_NM_SND", "can_drv_def.h", generated},
    {"CAN_DRV_COM_SND", "can_drv_def.h", generated},
    {"CAN_DRV_NM_RCV", "can_drv_def.h", generated},
    {"CAN_DRV_POL_RCV", "can_drv_def.h", generated},
    {"CAN_DRV_COM_RCV", "can_drv_def.h", generated},
    {"CAN_DRV_ERR_CALL", "can_drv_def.h", generated},
    {"CAN_WKUPINT_LEVEL", "can_drv_def.h", generated},
    {"CAN_RCVINT_LEVEL", "can_drv_def.h", generated},
    {"CAN_SNDINT_LEVEL", "can_drv_def.h", generated},
    {"CAN_ERRINT_LEVEL", "can_drv_def.h", generated},
    // can_drv_table.c
    {"CAN_SLOTID_TABLE", "can_drv_table.c", generated},
    {"CAN_SLOTMASK_TABLE", "can_drv_table.c", generated},
    {"CAN_ASU_TABLE_COM", "can_drv_table.c", generated},
    // can_nm_def.h
    {"CAN_NM_DEF_H", "can_nm_def.h", generated},
    {"CAN_NM_TERR_LIMIT", "can_nm_def.h", generated},
    {"CAN_NM_TWBS_LIMIT", "can_nm_def.h", generated},
    {"CAN_NM_TOB_LIMIT", "can_nm_def.h", generated},
    {"CAN_NM_USE_SLEEP", "can_nm_def.h", generated},
    {"CAN_NM_MONITOR", "can_nm_def.h", generated},
    {"CAN_NM_MY_NODE_ID", "can_nm_def.h", generated},
    {"CAN_NM_NET_THRESHOLD", "can_nm_def.h", generated},
    {"CAN_NM_CFG_THRESHOLD", "can_nm_def.h", generated},
    {"CAN_NM_NETDELTA_INC", "can_nm_def.h", generated},
    {"CAN_NM_NETDELTA_DEC", "can_nm_def.h", generated},
    {"CAN_NM_MAIN_CYCLE", "can_nm_def.h", generated},
    {"CAN_NM_MON_NODE_MAX", "can_nm_def.h", generated},
    // can_nm_table.c
    {"CAN_NM_NODE_CFG_TBL", "can_nm_table.c", generated},
    // can_com_def.h (and the node macros, made from the CANNODE names)
    {"CAN_COM_DEF_H", "can_com_def.h", generated},
    {"CAN_ECU_INIT_TIME", "can_com_def.h", generated},
    {"CAN_COM_NUM_RCVQUE", "can_com_def.h", generated},
    {"CAN_COM_NUM_SNDQUE", "can_com_def.h", generated},
    {"CAN_COM_TIME_SNDSTOP", "can_com_def.h", generated},
    {"CAN_COM_SND_IVL", "can_com_def.h", generated},
    {"CAN_COM_EVNT_ITV_CNTDATA", "can_com_def.h", generated},
    {"CAN_COM_MAIN_CYCLE", "can_com_def.h", generated},
    {"CAN_COM_NUM_CANID", "can_com_def.h", generated},
    {"CAN_COM_NUM_SNDDATA", "can_com_def.h", generated},
    {"CAN_COM_NUM_RCVDATA", "can_com_def.h", generated},
    {"CAN_COM_USE_RCVINT", "can_com_def.h", generated},
    {"CAN_COM_OWN_NODE_CANID", "can_com_def.h", generated},
    {"CAN_COM_OWN_NODE_IDX", "can_com_def.h", generated},
    {"CAN_COM_NM_INDIRECT", "can_com_def.h", generated},
    // can_com_table.c
    {"CANID_TABLE", "can_com_table.c", generated},
    {"CANRCVDATA_TABLE", "can_com_table.c", generated},
    {"CANSNDDATA_TABLE", "can_com_table.c", generated},
    {"CAN_RCV_IDX_TBL", "can_com_table.c", generated},
    // can_com_api.h (and the frame structures, bit-fields and access macros
    // made from the IPDU and MESSAGE names); can_com_api.c defines the buffers
    {"CAN_COM_API_H", "can_com_api.h", generated},
    {"APIDataType", "can_com_api.h", generated},
    {"byte", "can_com_api.h", generated},
    {"word", "can_com_api.h", generated},
    {"api_rcvdata", "can_com_api.h", generated},
    {"api_snddata", "can_com_api.h", generated},
    // The include guards of the target headers: the guard of a header
    // named like a macro of the configuration would hide the header.
    {"CAN_CMN_H", "can_cmn.h", target},
    {"CAN_DRV_CSW_H", "can_drv_csw.h", target},
    {"CAN_DRV_EXT_H", "can_drv_ext.h", target},
    {"CAN_NM_CSW_H", "can_nm_csw.h", target},
    {"CAN_NM_EXT_H", "can_nm_ext.h", target},
    {"CAN_COM_EXT_H", "can_com_ext.h", target},
    // can_cmn.h
    {"far", "can_cmn.h", target},
    {"UINT8", "can_cmn.h", target},
    {"UINT16", "can_cmn.h", target},
    {"CAN_TRUE", "can_cmn.h", target},
    {"CAN_FALSE", "can_cmn.h", target},
    // can_drv_csw.h: the values of the driver's selection macros
    {"CAN_DRV_125KBPS", "can_drv_csw.h", target},
    {"CAN_DRV_250KBPS", "can_drv_csw.h", target},
    {"CAN_DRV_500KBPS", "can_drv_csw.h", target},
    {"CAN_DRV_1000KBPS", "can_drv_csw.h", target},
    {"CAN_DRV_CH0", "can_drv_csw.h", target},
    {"CAN_DRV_CH1", "can_drv_csw.h", target},
    {"CAN_DRV_CLK_20MHZ", "can_drv_csw.h", target},
    {"CAN_DRV_CLK_30MHZ", "can_drv_csw.h", target},
    {"CAN_DRV_CLK_32MHZ", "can_drv_csw.h", target},
    {"CAN_DRV_8TQ", "can_drv_csw.h", target},
    {"CAN_DRV_9TQ", "can_drv_csw.h", target},
    {"CAN_DRV_10TQ", "can_drv_csw.h", target},
    {"CAN_DRV_11TQ", "can_drv_csw.h", target},
    {"CAN_DRV_12TQ", "can_drv_csw.h", target},
    {"CAN_DRV_13TQ", "can_drv_csw.h", target},
    {"CAN_DRV_14TQ", "can_drv_csw.h", target},
    {"CAN_DRV_15TQ", "can_drv_csw.h", target},
    {"CAN_DRV_16TQ", "can_drv_csw.h", target},
    {"CAN_DRV_17TQ", "can_drv_csw.h", target},
    {"CAN_DRV_18TQ", "can_drv_csw.h", target},
    {"CAN_DRV_19TQ", "can_drv_csw.h", target},
    {"CAN_DRV_20TQ", "can_drv_csw.h", target},
    {"CAN_DRV_21TQ", "can_drv_csw.h", target},
    {"CAN_DRV_22TQ", "can_drv_csw.h", target},
    {"CAN_DRV_23TQ", "can_drv_csw.h", target},
    {"CAN_DRV_24TQ", "can_drv_csw.h", target},
    {"CAN_DRV_25TQ", "can_drv_csw.h", target},
    {"CAN_DRV_USE_P76", "can_drv_csw.h", target},
    {"CAN_DRV_USE_P77", "can_drv_csw.h", target},
    {"CAN_DRV_USE_P82", "can_drv_csw.h", target},
    {"CAN_DRV_USE_P83", "can_drv_csw.h", target},
    {"CAN_DRV_USE_P95", "can_drv_csw.h", target},
    {"CAN_DRV_USE_P96", "can_drv_csw.h", target},
    // can_drv_ext.h: the table sizes and the empty slot
    {"CAN_DRV_MAX_SLOTNUM", "can_drv_ext.h", target},
    {"CAN_DRV_MASKREG_NUM", "can_drv_ext.h", target},
    {"CAN_DRV_ASU_MAX", "can_drv_ext.h", target},
    {"CAN_DRV_NO_USE", "can_drv_ext.h", target},
    // can_nm_csw.h: the node table's row type and its members
    {"NodeCfgStsType", "can_nm_csw.h", target},
    {"DeltaInc", "can_nm_csw.h", target},
    {"DeltaDec", "can_nm_csw.h", target},
    {"NodeId", "can_nm_csw.h", target},
    {"CAN_NM_TOB", "can_nm_csw.h", target},
    {"CAN_NM_OMT", "can_nm_csw.h", target},
    // can_com_ext.h: the row types and the constants the rows name
    {"CANIDType", "can_com_ext.h", target},
    {"CANRcvDataType", "can_com_ext.h", target},
    {"CANSndDataType", "can_com_ext.h", target},
    {"CAN_COM_DATAID_IS_CANID", "can_com_ext.h", target},
    {"CAN_COM_DATAID_IS_DATA", "can_com_ext.h", target},
    {"CAN_COM_EVENT_MODE", "can_com_ext.h", target},
    {"CAN_COM_PERIODIC_MODE", "can_com_ext.h", target},
    {"CAN_COM_EVENT_PERIODIC_MODE", "can_com_ext.h", target},
    {"CAN_COM_CHGSND_PERIODIC_MODE", "can_com_ext.h", target},
    {"CAN_COM_GET_DATA_8BYTE", "can_com_ext.h", target},
    {"CAN_COM_GET_DATA_AND_0", "can_com_ext.h", target},
    {"CAN_COM_GET_DATA_ONLY", "can_com_ext.h", target},
    {"CAN_COM_GET_DATA_CANCEL", "can_com_ext.h", target},
    {"CAN_COM_NO_USE", "can_com_ext.h", target},
    {"IPDU_SENT", "can_com_ext.h", target},
    {"IPDU_RECEIVED", "can_com_ext.h", target},
    // ... and the members of the row types: the tables initialise them by
    // position, but an access macro of the same name would eat the member.
    {"canid", "can_com_ext.h", target},
    {"pos", "can_com_ext.h", target},
    {"dataid", "can_com_ext.h", target},
    {"dlc", "can_com_ext.h", target},
    {"mask", "can_com_ext.h", target},
    {"timeout", "can_com_ext.h", target},
    {"dlcsizeover", "can_com_ext.h", target},
    {"dlcsizeunder", "can_com_ext.h", target},
    {"def", "can_com_ext.h", target},
    {"sndmode", "can_com_ext.h", target},
    {"usesndinterval", "can_com_ext.h", target},
    {"timeoffset", "can_com_ext.h", target},
    {"timeperiod", "can_com_ext.h", target},
};

// Every name of the configuration that becomes an identifier is looked up:
// the table is read once into a word table (numbers from 1).
const word_table& name_table() {
  static const word_table table = [] {
    word_table words;
    std::uint32_t number = 0;
    for (const fixed_name& name : names) words.insert(name.identifier, ++number);
    return words;
  }();
  return table;
}

}  // namespace

const fixed_name* find_fixed_name(std::string_view identifier) {
  if (identifier.empty()) return nullptr;
  const std::uint32_t number = name_table().find(identifier, 0);
  return number == 0 ? nullptr : &names[number - 1];
}

const fixed_name* fixed_names_begin() { return std::begin(names); }
const fixed_name* fixed_names_end() { return std::end(names); }

std::string frame_structure_name(const std::string& ipdu) { return ipdu + "_def"; }

// Every split message and every reserved bit of a frame is named here: the
// digits go straight into the name rather than through a text of their own.
std::string message_piece_name(const std::string& message, int piece) {
  std::string name;
  name.reserve(message.size() + 4);
  name += message;
  name += '_';
  append_decimal(name, static_cast<std::uint32_t>(piece));
  return name;
}

std::string padding_field_name(int number) {
  std::string name = "reserved";
  append_decimal(name, static_cast<std::uint32_t>(number));
  return name;
}

bool is_compiler_word(std::string_view identifier) {
  static constexpr std::string_view words[] = {
      "defined",  "_Alignas",       "_Alignof",      "_Atomic",
      "_Generic", "_Noreturn",      "_Static_assert", "_Thread_local",
  };
  return std::find(std::begin(words), std::end(words), identifier) != std::end(words);
}

bool is_padding_field_name(std::string_view identifier) {
  constexpr std::string_view prefix = "reserved";
  if (identifier.size() <= prefix.size() || identifier.substr(0, prefix.size()) != prefix) {
    return false;
  }
  const std::string_view number = identifier.substr(prefix.size());
  if (number[0] == '0') return false;  // the numbers start at 1 and have no leading zero
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace indirectnm_common
}  // namespace osek
}  // namespace vedrin
