// The enumeration values of an IPDU and the C constants of its table rows.
// Some handling values have no constant on the target and give an empty
// text; the shipped definitions do not offer them.
#include "vedrin/osek/indirectnm_com/oil_ipdu.h"

#include <gtest/gtest.h>

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

TEST(oil_ipdu_texts, transmission_modes) {
  const struct {
    const char* value;
    std::uint32_t index;
    const char* constant;
  } modes[] = {
      {"DIRECT", 0, "CAN_COM_EVENT_MODE"},
      {"PERIODIC", 1, "CAN_COM_PERIODIC_MODE"},
      {"MIXED", 2, "CAN_COM_EVENT_PERIODIC_MODE"},
      {"MIXEDEXT", 3, "CAN_COM_CHGSND_PERIODIC_MODE"},
      {"OTHER", 4, ""},
  };
  for (const auto& m : modes) {
    EXPECT_EQ(m.index, transmission_mode_index(m.value)) << m.value;
    EXPECT_EQ(m.constant, send_mode_text(m.index)) << m.value;
  }
}

TEST(oil_ipdu_texts, size_handling_of_long_and_short_frames) {
  const struct {
    const char* value;
    std::uint32_t index;
    const char* over;
    const char* under;
  } handlings[] = {
      {"GETDATA8BYTE", 0, "CAN_COM_GET_DATA_8BYTE", ""},
      {"GETDATAAND0", 1, "", "CAN_COM_GET_DATA_AND_0"},
      {"GETDATAONLY", 2, "", "CAN_COM_GET_DATA_ONLY"},
      {"GETDATACANCEL", 3, "CAN_COM_GET_DATA_CANCEL", "CAN_COM_GET_DATA_CANCEL"},
      {"OTHER", 0, "CAN_COM_GET_DATA_8BYTE", ""},
  };
  for (const auto& h : handlings) {
    EXPECT_EQ(h.index, size_handling_index(h.value)) << h.value;
    EXPECT_EQ(h.over, size_over_text(h.index)) << h.value;
    EXPECT_EQ(h.under, size_under_text(h.index)) << h.value;
  }
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
