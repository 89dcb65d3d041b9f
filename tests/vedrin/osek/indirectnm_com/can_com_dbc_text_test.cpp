// The pieces of the DBC text that the end-to-end cases (tests/golden/com_dbc_*,
// and canmatrix reading the files back, tests/canmatrix/) cannot reach one by
// one: the bit numbering, the range of any size, the names DBC carries, and
// the lines of messages whose senders or receivers are unknown or several.
#include "vedrin/osek/indirectnm_com/can_com_dbc_text.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/host_names.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

TEST(can_com_dbc_text, start_bit_is_the_msb_in_dbc_numbering) {
  // frame bit (0 = top bit of byte 0) -> DBC bit (8n + 7 = top bit of byte n)
  const std::uint32_t cases[][2] = {{0, 7}, {3, 4}, {7, 0}, {8, 15}, {12, 11}, {25, 30}, {63, 56}};
  for (const auto& c : cases) EXPECT_EQ(c[1], dbc_start_bit(c[0])) << "frame bit " << c[0];
}

TEST(can_com_dbc_text, largest_value_of_any_size) {
  const struct {
    std::uint32_t size;
    const char* text;
  } cases[] = {{0, "0"},
               {1, "1"},
               {8, "255"},
               {12, "4095"},
               {32, "4294967295"},
               {64, "18446744073709551615"},
               {100, "1267650600228229401496703205375"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, largest_value_text(c.size)) << c.size << " bits";
}

TEST(can_com_dbc_text, names_dbc_can_carry) {
  const struct {
    const char* name;
    bool carried;
  } cases[] = {
      {"ENGINE_STATUS", true},
      {"_x9", true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", true},    // 32 characters
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", false},  // 33
      {"", false},
      {"9lives", false},
      {"caf\\u00e9", false},  // a universal character name, as OIL keeps it
      {"caf\xc3\xa9", false},
      {"two words", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.carried, is_dbc_name(c.name)) << c.name;
}

TEST(can_com_dbc_text, strings_stay_inside_their_quotes) {
  EXPECT_EQ("nira -n 'my out' C:/gen/ x.oil", dbc_string_safe("nira -n \"my out\" C:\\gen\\ x.oil"));
  // Outside ASCII every character is escaped, whether CP932 has it or not.
  EXPECT_EQ("\\u00E9 tab? \\u30C4\\U0001F600",
            dbc_string_safe(nira_test::host_name_of_utf8("\u00e9 tab\t \u30c4\U0001f600")));
#ifndef _WIN32
  EXPECT_EQ("a\\xFF\\xC3", dbc_string_safe("a\xff\xc3"));  // no UTF-8
#endif
}

can_database unusual_database() {
  dbc_signal flag;
  flag.name = "FLAG";
  flag.frame_bit = 0;
  flag.size = 1;
  dbc_message unknown;  // no sender, no receiver, a very long period
  unknown.can_id = 0x7FF;
  unknown.name = "ORPHAN";
  unknown.byte_count = 1;
  unknown.signals = {flag};
  unknown.cycle_time = 100000;
  dbc_message shared;  // two senders
  shared.can_id = 0x100;
  shared.name = "SHARED";
  shared.byte_count = 8;
  shared.transmitters = {"own", "peer"};
  dbc_signal multiplexer;
  multiplexer.name = "DATAID";
  multiplexer.size = 8;
  multiplexer.role = signal_role::multiplexer;
  multiplexer.receivers = {"own", "peer"};
  dbc_signal value;
  value.name = "VALUE";
  value.frame_bit = 8;
  value.size = 64;
  value.role = signal_role::multiplexed;
  value.multiplex_value = 255;
  value.receivers = {"peer"};
  value.has_start_value = true;
  value.start_value = 4294967295u;
  shared.signals = {multiplexer, value};
  return can_database{{"own", "peer"}, {unknown, shared}};
}

TEST(can_com_dbc_text, unknown_nodes_several_senders_and_wide_values) {
  std::ostringstream out;
  write_can_com_dbc(unusual_database(), "can_com.dbc, \"quoted\"", out);
  const std::string text = out.str();
  for (const char* line : {
           "BU_: own peer\n",
           "BO_ 2047 ORPHAN: 1 Vector__XXX\n SG_ FLAG : 7|1@0+ (1,0) [0|1] \"\" Vector__XXX\n",
           "BO_ 256 SHARED: 8 own\n SG_ DATAID M : 7|8@0+ (1,0) [0|255] \"\" own,peer\n"
           " SG_ VALUE m255 : 15|64@0+ (1,0) [0|18446744073709551615] \"\" peer\n",
           "BO_TX_BU_ 256 : own,peer;\n",
           "CM_ \"can_com.dbc, 'quoted'\";\n",
           "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 100000;\n",
           "BA_DEF_ BO_ \"GenMsgTimeoutTime\" INT 0 65535;\n",
           "BA_ \"GenMsgCycleTime\" BO_ 2047 100000;\n",
           "BA_ \"GenSigStartValue\" SG_ 256 VALUE 4294967295;\n",
       }) {
    EXPECT_NE(std::string::npos, text.find(line)) << line << "\nin\n" << text;
  }
  // A signal without a start value (the multiplexer, FLAG here) gets none,
  // and a message sent neither way no send type.
  EXPECT_EQ(std::string::npos, text.find("SG_ 256 DATAID "));
  EXPECT_EQ(std::string::npos, text.find("SG_ 2047 FLAG "));
  EXPECT_EQ(std::string::npos, text.find("BA_ \"GenMsgSendType\""));
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
