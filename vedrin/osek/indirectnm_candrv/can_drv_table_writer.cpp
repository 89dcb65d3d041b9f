// The constant tables of the CAN driver. The controller has sixteen
// message slots: slots 0 to 10 receive COM identifiers while polling, 11
// to 13 send, 14 and 15 receive the NM window. Received identifiers that
// find no slot (all of them without polling) are accepted through the ASU
// table, a bit per identifier 0x000 to 0x7FF.
#include "vedrin/osek/indirectnm_candrv/can_drv_table_writer.h"

#include <array>
#include <ostream>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

namespace {

const unsigned com_slots = 11;  // slots 0 to 10
const unsigned largest_standard_id = 0x7FF;
const unsigned asu_bytes = 256;   // one bit per standard identifier
const unsigned ids_per_row = 64;  // eight bytes of the ASU table

bool polling(const drv_table_values& values) { return values.use_polling_receive != "FALSE"; }

void write_slot_table(const drv_table_values& values, std::ostream& out) {
  out << cp932("/* 送受信用のCANスロットIDテーブル */\n")
      << "const far UINT16 CAN_SLOTID_TABLE[ CAN_DRV_MAX_SLOTNUM ] = {\n";
  const std::string com_slot_end = cp932(": COM 受信CAN-ID\t\t*/\n");
  const std::size_t held = polling(values) ? values.received_ids.size() : 0;
  std::string text;
  for (unsigned slot = 0; slot < com_slots; ++slot) {
    if (slot < held) {
      text += "\t0x";
      append_hex_digits(text, values.received_ids[slot], 4, letter_case::lower);
      text += ",\t\t\t/* SLOT";
    } else {
      text += "\tCAN_DRV_NO_USE,\t/* SLOT";
    }
    append_decimal(text, slot);
    text += com_slot_end;
  }
  text += cp932("\t0x0000,\t\t\t/* SLOT11: NM  送信CAN-ID\t\t*/\n");
  text += cp932("\t0x0000,\t\t\t/* SLOT12: COM 送信CAN-ID\t\t*/\n");
  text += cp932("\t0x0000,\t\t\t/* SLOT13: RESERVE 送信CAN-ID\t*/\n");
  for (unsigned slot = 14; slot <= 15; ++slot) {
    text += "\t0x";
    append_hex_digits(text, values.slot_id_base, 4, letter_case::lower);
    text += ",\t\t\t/* SLOT";
    append_decimal(text, slot);
    text += cp932(": NM(/COM)受信CAN-ID\t*/\n");
  }
  text += "};\n\n";
  out << text;
}

void write_mask_table(std::ostream& out) {
  out << cp932("/* CANスロットマスクテーブル */\n")
      << "const far UINT16 CAN_SLOTMASK_TABLE[ CAN_DRV_MASKREG_NUM ] = {\n"
      << cp932("\t0x07FF,\t\t/* グローバルマスクレジスタ */\n")
      << cp932("\t0x0000,\t\t/* ローカルマスクレジスタA */\n")
      << cp932("\t0x0000,\t\t/* ローカルマスクレジスタB */\n") << "};\n\n";
}

// The identifiers that did not get a slot, as ASU bits; all zero when
// polling and no more than eleven identifiers are received.
std::array<unsigned char, asu_bytes> asu_bits(const drv_table_values& values) {
  std::array<unsigned char, asu_bytes> bits{};
  const std::size_t first = polling(values) ? com_slots : 0;
  for (std::size_t i = first; i < values.received_ids.size(); ++i) {
    const std::uint32_t id = values.received_ids[i];
    // Larger identifiers are refused when the CANDRV object is parsed.
    if (id > largest_standard_id) continue;
    bits[id / 8] |= static_cast<unsigned char>(1u << (id % 8));
  }
  return bits;
}

// Bytes as "0x%02X", identifiers in the comments as "%03X".
void write_asu_table(const drv_table_values& values, std::ostream& out) {
  out << cp932("/* COM用ASUテーブル */\n")
      << "const far UINT8 CAN_ASU_TABLE_COM[ CAN_DRV_ASU_MAX ] = {\n";
  const std::array<unsigned char, asu_bytes> bits = asu_bits(values);
  std::string text;
  for (unsigned row = 0; row < asu_bytes / 8; ++row) {
    for (unsigned k = row * 8; k < row * 8 + 8; ++k) {
      text += "\t0x";
      append_hex_digits(text, bits[k], 2, letter_case::upper);
      text += ',';
    }
    const unsigned first_id = row * ids_per_row;
    text += "\t/* CAN-ID: ";
    append_hex_digits(text, first_id, 3, letter_case::upper);
    text += "h - ";
    append_hex_digits(text, first_id + ids_per_row - 1, 3, letter_case::upper);
    text += "h */\n";
  }
  text += "};\n\n";
  out << text;
}

}  // namespace

void write_can_drv_table(const drv_table_values& values, std::ostream& out) {
  write_slot_table(values, out);
  write_mask_table(out);
  write_asu_table(values, out);
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
