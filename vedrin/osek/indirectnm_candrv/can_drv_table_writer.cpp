// The constant tables of the CAN driver. The controller has sixteen
// message slots: slots 0 to 10 receive COM identifiers while polling, 11
// to 13 send, 14 and 15 receive the NM window. Received identifiers that
// find no slot (all of them without polling) are accepted through the ASU
// table, a bit per identifier 0x000 to 0x7FF.
#include "vedrin/osek/indirectnm_candrv/can_drv_table_writer.h"

#include <array>
#include <boost/format.hpp>
#include <ostream>

#include "vedrin/message.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/indirectnm_candrv/oil_candrv.h"
#include "vedrin/osek/oil_cpu.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace indirectnm_candrv {

namespace {

const unsigned com_slots = 11;  // slots 0 to 10
const unsigned largest_standard_id = 0x7FF;
const unsigned asu_bytes = 256;   // one bit per standard identifier
const unsigned ids_per_row = 64;  // eight bytes of the ASU table

bool polling(const drv_table_values& values) { return values.use_polling_receive != "FALSE"; }

std::string hex4(std::uint32_t id) { return (boost::format("0x%04x") % id).str(); }
std::string hex2(unsigned byte) { return (boost::format("0x%02X") % byte).str(); }
std::string id3(unsigned id) { return (boost::format("%03X") % id).str(); }

void write_slot_table(const drv_table_values& values, std::ostream& out) {
  out << cp932("/* 送受信用のCANスロットIDテーブル */\n")
      << "const far UINT16 CAN_SLOTID_TABLE[ CAN_DRV_MAX_SLOTNUM ] = {\n";
  const std::size_t held = polling(values) ? values.received_ids.size() : 0;
  for (unsigned slot = 0; slot < com_slots; ++slot) {
    if (slot < held) {
      out << "\t" << hex4(values.received_ids[slot]) << ",\t\t\t/* SLOT" << slot;
    } else {
      out << "\tCAN_DRV_NO_USE,\t/* SLOT" << slot;
    }
    out << cp932(": COM 受信CAN-ID\t\t*/\n");
  }
  out << cp932("\t0x0000,\t\t\t/* SLOT11: NM  送信CAN-ID\t\t*/\n")
      << cp932("\t0x0000,\t\t\t/* SLOT12: COM 送信CAN-ID\t\t*/\n")
      << cp932("\t0x0000,\t\t\t/* SLOT13: RESERVE 送信CAN-ID\t*/\n");
  for (unsigned slot = 14; slot <= 15; ++slot) {
    out << "\t" << hex4(values.slot_id_base) << ",\t\t\t/* SLOT" << slot
        << cp932(": NM(/COM)受信CAN-ID\t*/\n");
  }
  out << "};\n\n";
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

void write_asu_table(const drv_table_values& values, std::ostream& out) {
  out << cp932("/* COM用ASUテーブル */\n")
      << "const far UINT8 CAN_ASU_TABLE_COM[ CAN_DRV_ASU_MAX ] = {\n";
  const std::array<unsigned char, asu_bytes> bits = asu_bits(values);
  for (unsigned row = 0; row < asu_bytes / 8; ++row) {
    for (unsigned k = row * 8; k < row * 8 + 8; ++k) {
      out << "\t" << hex2(bits[k]) << ",";
    }
    const unsigned first_id = row * ids_per_row;
    out << "\t/* CAN-ID: " << id3(first_id) << "h - " << id3(first_id + ids_per_row - 1)
        << "h */\n";
  }
  out << "};\n\n";
}

}  // namespace

drv_table_values table_values(const kernel_cfg::initial_block& block) {
  drv_table_values values;
  values.use_polling_receive = block.value("UsePolRcv");
  values.slot_id_base = to_uint32(block.value("idbase"));
  for (unsigned i = 0;; ++i) {
    const std::string key = "canid_" + std::to_string(i);
    if (!block.values().count(key)) break;
    values.received_ids.push_back(to_uint32(block.value(key)));
  }
  return values;
}

void write_can_drv_table(const drv_table_values& values, std::ostream& out) {
  write_slot_table(values, out);
  write_mask_table(out);
  write_asu_table(values, out);
}

void can_drv_table_body(const kernel_cfg& writer, std::ostream& out) {
  const kernel_cfg::block_list& blocks = writer.initial_blocks(oil_candrv::keyword);
  if (blocks.empty()) {
    error_at({}, message("no %1% object") % oil_candrv::keyword,
             [] { note_missing_object(oil_candrv::keyword); });
  }
  write_can_drv_table(table_values(*blocks.front()), out);
}

}  // namespace indirectnm_candrv
}  // namespace osek
}  // namespace vedrin
