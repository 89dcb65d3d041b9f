/*
 * Checks the eight bytes a frame starts with, comparing them mostly as the text a table row holds.
 * The helpers build a layout from entries, wrap it in a frame source, and pass it through the byte
 * builder and then the text writer, so layout faults surface on the same path as good frames.
 * Faults are caught with error_of, which turns the stopped run into the printed line. The last
 * test goes below that path and drives the bit accumulator directly.
 */
#include "vedrin/osek/indirectnm_com/initial_frame.h"

#include <gtest/gtest.h>

#include "diagnostics.h"
#include "support/oil_tokens.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

// The initial frame as the table rows write it.
std::string frame_text_of(const frame_source& source,
                          const vedrin::run_diagnostics& diagnostics = nira_test::english_diagnostics()) {
  return frame_text(initial_frame_bytes(diagnostics, source));
}

// The message gets the prefix M_ so that the two names differ; the overlap diagnostics must show
// the bare one, the network message name.
layout_entry entry(const std::string& name, std::uint32_t bit, std::uint32_t size,
                   std::uint64_t value) {
  return layout_entry{name, "M_" + name, bit, size, value};
}

frame_source canid_ipdu(frame_layout layout, std::uint32_t size_in_bits = 64) {
  // The flag is false, so the frame has no data ID, the 0 after it goes unused and the layout may
  // start at bit 0.
  return frame_source{"IP", size_in_bits, false, 0, std::move(layout)};
}

TEST(initial_frame, places_fields_most_significant_bit_first) {
  struct example {
    const char* what;
    frame_layout layout;
    const char* frame;
  };
  // Bit 0 is the top bit of the first byte. Ten set bits at bit 1 give 0 1111111 and then 111
  // 00000, which is 0x7f, 0xe0. A 40-bit field holding 0xFFFFFFFF gets a zero byte first, because
  // the value is aligned to the low end of its field.
  const example examples[] = {
      {"16 bits at bit 0", {entry("N", 0, 16, 0x1234)},
       "{ 0x12, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }"},
      {"12 bits at bit 4", {entry("N", 4, 12, 0xABC)},
       "{ 0x0a, 0xbc, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }"},
      {"10 bits all set at bit 1", {entry("N", 1, 10, 0x3FF)},
       "{ 0x7f, 0xe0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }"},
      {"only the low bits of a value wider than its field", {entry("N", 0, 4, 0xFF)},
       "{ 0xf0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }"},
      {"a field wider than 32 bits is zero above bit 31", {entry("N", 0, 40, 0xFFFFFFFF)},
       "{ 0x00, 0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00 }"},
      {"the last bits of the frame", {entry("A", 0, 1, 1), entry("B", 63, 1, 1)},
       "{ 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01 }"},
      {"no message", {}, "{ 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }"},
  };
  for (const example& e : examples) {
    EXPECT_EQ(e.frame, frame_text_of(canid_ipdu(e.layout))) << e.what;
  }
}

TEST(initial_frame, data_id_takes_the_first_byte) {
  // The message starts at bit 8, right after the data ID byte; 16 and 34 come out as 0x10 and
  // 0x22.
  frame_source source{"IP", 64, true, 16, {entry("N", 8, 8, 34)}};
  EXPECT_EQ("{ 0x10, 0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }", frame_text_of(source));
  source.data_id = 0;
  EXPECT_EQ("{ 0x00, 0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }", frame_text_of(source));
  // A data ID too wide for a byte is kept whole.
  source.data_id = 0x123;
  EXPECT_EQ("{ 0x123, 0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }", frame_text_of(source));
}

TEST(initial_frame, is_eight_bytes_whatever_the_ipdu_size) {
  // The size is 16 bits, yet the six bytes behind it are still written as zeros.
  EXPECT_EQ("{ 0x12, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }",
            frame_text_of(canid_ipdu({entry("N", 0, 16, 0x1234)}, 16)));
}

TEST(initial_frame, reports_overlap_and_overrun) {
  using nira_test::error_of;
  // The data ID byte is the previous field of a message at bit 4.
  EXPECT_EQ("nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `DATAID' and `N' is overlapping\n",
            error_of([](const vedrin::run_diagnostics& english) { frame_text_of({"IP", 64, true, 1, {entry("N", 4, 4, 0)}}, english); }));
  EXPECT_EQ("nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `A' and `B' is overlapping\n",
            error_of([](const vedrin::run_diagnostics& english) {
              // A covers bits 0 to 7 and B starts at bit 7, so a single shared bit is enough for
              // the error.
              frame_text_of(canid_ipdu({entry("A", 0, 8, 0), entry("B", 7, 4, 0)}), english);
            }));
  // Reported with the IPDU's size, not the message's.
  EXPECT_EQ("nira: error: attribute `SIZEINBITS' in IP is invalid value `16'\n",
            error_of([](const vedrin::run_diagnostics& english) { frame_text_of(canid_ipdu({entry("N", 12, 8, 0)}, 16), english); }));
  // Bits 8 to 15 end exactly at the size of 16, which is allowed; the case before it ends at bit
  // 20.
  EXPECT_EQ("(no error)",
            error_of([](const vedrin::run_diagnostics& english) { frame_text_of(canid_ipdu({entry("N", 8, 8, 0)}, 16), english); }));
}

TEST(frame_bits, completes_a_byte_at_its_eighth_bit_only) {
  frame_bits bits;
  // Three bits 101 followed by five set bits make 10111111, which is 0xBF; until the eighth bit
  // arrives no byte is visible.
  bits.append_bits(0x5, 3);
  EXPECT_TRUE(bits.bytes().empty());
  bits.append_bits(0x1F, 5);
  ASSERT_EQ(1u, bits.bytes().size());
  EXPECT_EQ(0xBFu, bits.bytes()[0]);
  // 70 bits are eight whole bytes and six bits more, so the position and the number of bytes part
  // ways here.
  bits.fill_zero_to(70);
  EXPECT_EQ(70u, bits.fill_position());
  EXPECT_EQ(8u, bits.bytes().size());  // the unfinished ninth byte is not kept
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
