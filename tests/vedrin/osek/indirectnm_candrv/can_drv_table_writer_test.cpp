// The tables of can_drv_table.c: which identifier each slot holds and
// which identifiers the ASU table marks, for polling and interrupt
// reception. The fixed lines around them (comments, the mask table, the
// send slots) are pinned by the drv_ golden cases.
#include "vedrin/osek/indirectnm_candrv/can_drv_table_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/osek/indirectnm_candrv/oil_candrv.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {
namespace {

// Line numbers of the written text.
const int first_slot_row = 2;
const int first_asu_row = 29;

// Splits the written table at its line ends, which are dropped, so that a test can address a row
// by its index.
std::vector<std::string> written_lines(const drv_table_values& values) {
  std::ostringstream out;
  write_can_drv_table(values, out);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The expected line of one receive slot. The gap keeps the comments in one column: at four spaces
// a tab, `CAN_DRV_NO_USE,` ends at column 19 and needs one tab to reach 20, while `0x0100,` ends
// at 11 and needs three.
std::string com_slot(int slot, const std::string& value) {
  const std::string gap = value == "CAN_DRV_NO_USE" ? "\t" : "\t\t\t";
  return utf8_to_cp932("\t" + value + "," + gap + "/* SLOT" + std::to_string(slot) +
                       ": COM 受信CAN-ID\t\t*/");
}

// The bytes come with their own tabs and trailing comma. Everything here is ASCII, so no
// conversion to CP932 is needed.
std::string asu_row(const std::string& bytes, const std::string& range) {
  return bytes + "\t/* CAN-ID: " + range + " */";
}

// One ASU row without a marked identifier: eight bytes of eight bits cover 64 identifiers, so 32
// rows cover 000h to 7FFh.
const std::string zero_bytes = "\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,";

// Consecutive identifiers: ids_from(0x101, 11) ends at 0x10B, the last one that still finds a
// slot.
std::vector<std::uint32_t> ids_from(std::uint32_t first, int count) {
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < count; ++i) ids.push_back(first + i);
  return ids;
}

TEST(can_drv_table_writer, polling_puts_the_identifiers_in_the_com_slots) {
  const auto lines = written_lines({"TRUE", 0x100, {0x100, 0x123}});
  ASSERT_GT(lines.size(), static_cast<std::size_t>(first_asu_row + 31));
  EXPECT_EQ(com_slot(0, "0x0100"), lines[first_slot_row + 0]);
  EXPECT_EQ(com_slot(1, "0x0123"), lines[first_slot_row + 1]);
  for (int slot = 2; slot <= 10; ++slot) {
    EXPECT_EQ(com_slot(slot, "CAN_DRV_NO_USE"), lines[first_slot_row + slot]);
  }
  EXPECT_EQ(utf8_to_cp932("\t0x0100,\t\t\t/* SLOT14: NM(/COM)受信CAN-ID\t*/"), lines[16]);
  EXPECT_EQ(utf8_to_cp932("\t0x0100,\t\t\t/* SLOT15: NM(/COM)受信CAN-ID\t*/"), lines[17]);
  EXPECT_EQ(asu_row(zero_bytes, "000h - 03Fh"), lines[first_asu_row]);
  // 0x100 and 0x123 both belong to this row (0x100 / 64 = 4), yet it stays zero because they
  // already hold slots 0 and 1.
  EXPECT_EQ(asu_row(zero_bytes, "100h - 13Fh"), lines[first_asu_row + 4]);
  EXPECT_EQ(asu_row(zero_bytes, "7C0h - 7FFh"), lines[first_asu_row + 31]);
}

TEST(can_drv_table_writer, without_polling_every_identifier_goes_to_the_asu_table) {
  const auto lines = written_lines({"FALSE", 0x100, {0x100, 0x123}});
  for (int slot = 0; slot <= 10; ++slot) {
    EXPECT_EQ(com_slot(slot, "CAN_DRV_NO_USE"), lines[first_slot_row + slot]);
  }
  for (int row = 0; row < 32; ++row) {
    if (row == 4) {
      // 0x100 is bit 0 of byte 32, the row's first byte, which gives 0x01. 0x123 is 291 = 36 * 8 +
      // 3, so bit 3 of the fifth byte, which gives 0x08.
      EXPECT_EQ(asu_row("\t0x01,\t0x00,\t0x00,\t0x00,\t0x08,\t0x00,\t0x00,\t0x00,", "100h - 13Fh"),
                lines[first_asu_row + row]);
    } else {
      // Only the bytes are compared, since the range in the comment behind them differs from row
      // to row.
      EXPECT_EQ(zero_bytes, lines[first_asu_row + row].substr(0, zero_bytes.size())) << row;
    }
  }
}

// The boundary case: eleven identifiers take slots 0 to 10 exactly and leave nothing over for the
// ASU table.
TEST(can_drv_table_writer, eleven_identifiers_fill_every_com_slot) {
  const auto lines = written_lines({"TRUE", 0x100, ids_from(0x101, 11)});
  EXPECT_EQ(com_slot(10, "0x010b"), lines[first_slot_row + 10]);
  for (int row = 0; row < 32; ++row) {
    EXPECT_EQ(zero_bytes, lines[first_asu_row + row].substr(0, zero_bytes.size())) << row;
  }
}

TEST(can_drv_table_writer, the_twelfth_identifier_is_the_only_asu_bit) {
  // 0x10C is bit 4 of byte 33, the second byte of row 100h - 13Fh.
  const auto lines = written_lines({"TRUE", 0x100, ids_from(0x101, 12)});
  EXPECT_EQ(com_slot(0, "0x0101"), lines[first_slot_row + 0]);
  EXPECT_EQ(com_slot(10, "0x010b"), lines[first_slot_row + 10]);
  for (int row = 0; row < 32; ++row) {
    if (row == 4) {
      EXPECT_EQ(asu_row("\t0x00,\t0x10,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,", "100h - 13Fh"),
                lines[first_asu_row + row]);
    } else {
      EXPECT_EQ(zero_bytes, lines[first_asu_row + row].substr(0, zero_bytes.size())) << row;
    }
  }
}

TEST(can_drv_table_writer, formats_of_identifiers_and_bytes) {
  // Slot identifiers in lower-case hex, ASU bytes in upper case.
  EXPECT_EQ(com_slot(0, "0x07ff"), written_lines({"TRUE", 0, {0x7FF}})[first_slot_row]);
  // 0x001 and 0x003 share byte 0, where 0x02 and 0x08 add up to 0x0A. 0x7FF is the top bit of byte
  // 255, hence 0x80 at the very end of the last row.
  const auto lines = written_lines({"FALSE", 0x7F0, {0x001, 0x003, 0x7FF}});
  EXPECT_EQ(asu_row("\t0x0A,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,", "000h - 03Fh"),
            lines[first_asu_row]);
  EXPECT_EQ(asu_row("\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x80,", "7C0h - 7FFh"),
            lines[first_asu_row + 31]);
  EXPECT_EQ(utf8_to_cp932("\t0x07f0,\t\t\t/* SLOT14: NM(/COM)受信CAN-ID\t*/"), lines[16]);
  EXPECT_EQ(asu_row("\t0x02,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,\t0x00,", "000h - 03Fh"),
            written_lines({"FALSE", 0, {0x001}})[first_asu_row]);
}

}  // namespace
}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
