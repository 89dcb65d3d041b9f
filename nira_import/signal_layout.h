// Where a signal of the database lies in the frame as the middleware lays
// it out. The middleware counts frame bits from the top bit of byte 0 on
// and keeps every field big-endian; DBC numbers bit b of byte n as 8n + b
// and has little-endian (Intel) fields too, which only inside one byte lie
// on the same bits as a big-endian one.
#ifndef NIRA_IMPORT_SIGNAL_LAYOUT_H
#define NIRA_IMPORT_SIGNAL_LAYOUT_H

#include <cstdint>

#include "vedrin/dbc/dbc_database.h"

namespace nira_import {

// Where a signal lies in the configuration's numbering, or why it cannot.
struct placement {
  bool placed = false;
  std::uint32_t bit = 0;  // of the most significant bit
  const char* reason = nullptr;
};

placement place(const vedrin::dbc::signal& s, std::uint32_t frame_bits);

// The frame bits first .. first + size - 1 as a mask of a frame of 8 bytes,
// bit 0 the top bit. REQUIRES: first + size <= 64.
std::uint64_t bits_mask(std::uint32_t first, std::uint32_t size);

}  // namespace nira_import

#endif
