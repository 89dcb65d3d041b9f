/*
 * Checks how a frame layout becomes the members of a C structure and the macros that reach them.
 * Splitting walks the 64 bits of the frame, cuts messages and gaps at byte boundaries and numbers
 * the pieces; the resulting list then feeds the structure and macro writers. The tests compare the
 * list as compact text, hold it against the separate piece count for every placement, and check
 * the overlap error both as a printed line and through the callback a caller can supply.
 */
#include "vedrin/osek/indirectnm_com/ipdu_bit_fields.h"

#include <gtest/gtest.h>

#include "diagnostics.h"
#include "support/oil_tokens.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

// The network message is named N plus the message name, so a test can tell which one is used:
// fields are called after the message (A), overlap errors after the network message (NA).
layout_entry message_at(const std::string& message, std::uint32_t bit, std::uint32_t size) {
  return layout_entry{"N" + message, message, bit, size, 0};
}

// "name:width" of every field, user fields marked with '*'.
std::string dump(const bit_field_list& fields) {
  std::string text;
  for (const bit_field& f : fields) {
    if (!text.empty()) text += " ";
    text += f.name + ":" + std::to_string(f.width) + (f.user ? "*" : "");
  }
  return text;
}

TEST(ipdu_bit_fields, splits_the_frame_at_byte_boundaries) {
  struct example {
    const char* what;
    bool data_id;
    frame_layout layout;
    const char* fields;
  };
  // In the first example B covers bits 12 to 27 and is cut at 16 and 24 into pieces of 4, 8 and 4
  // bits; the gap up to bit 32 becomes reserved2:4. The data ID byte takes reserved1. A message
  // that stays within one byte keeps its plain name, and the reserved numbers run on through the
  // frame, whatever lies between them.
  const example examples[] = {
      {"data ID, a message inside a byte and one over three bytes", true,
       {message_at("A", 8, 4), message_at("B", 12, 16)},
       "reserved1:8 A:4* B_1:4* B_2:8* B_3:4* reserved2:4 reserved3:8 reserved4:8 reserved5:8 "
       "reserved6:8"},
      {"CAN-ID format, one byte at bit 0", false, {message_at("M", 0, 8)},
       "M:8* reserved1:8 reserved2:8 reserved3:8 reserved4:8 reserved5:8 reserved6:8 reserved7:8"},
      {"a gap over a byte boundary", false, {message_at("M", 12, 4)},
       "reserved1:8 reserved2:4 M:4* reserved3:8 reserved4:8 reserved5:8 reserved6:8 reserved7:8 "
       "reserved8:8"},
      {"no message", false, {},
       "reserved1:8 reserved2:8 reserved3:8 reserved4:8 reserved5:8 reserved6:8 reserved7:8 "
       "reserved8:8"},
      {"a message over three bytes, not byte-aligned", false, {message_at("M", 3, 19)},
       "reserved1:3 M_1:5* M_2:8* M_3:6* reserved2:2 reserved3:8 reserved4:8 reserved5:8 "
       "reserved6:8 reserved7:8"},
      {"a frame filled by one message", false, {message_at("W", 0, 64)},
       "W_1:8* W_2:8* W_3:8* W_4:8* W_5:8* W_6:8* W_7:8* W_8:8*"},
  };
  for (const example& e : examples) {
    EXPECT_EQ(e.fields,
              dump(split_bit_fields(nira_test::english_diagnostics(), e.data_id, e.layout)))
        << e.what;
  }
}

// The name check predicts a message's identifiers from the piece count
// alone, so the count must name exactly the fields the frame gets, for
// every place and size a frame holds.
TEST(ipdu_bit_fields, the_piece_count_names_the_fields_of_every_placement) {
  // Covers all 2080 pairs of start bit and size that fit in 64 bits.
  for (std::uint32_t bit = 0; bit < 64; ++bit) {
    for (std::uint32_t size = 1; bit + size <= 64; ++size) {
      std::vector<std::string> names;
      for (const bit_field& f : split_bit_fields(nira_test::english_diagnostics(), false,
                                                 {message_at("M", bit, size)})) {
        if (f.user) names.push_back(f.name);
      }
      const std::uint64_t pieces = message_piece_count(bit, size);
      std::vector<std::string> expected;
      // A count of 0 stands for one field with the unnumbered name. Four bits at bit 4 give 0 and
      // the name M; eight bits at bit 4 cross into the next byte and give 2, so M_1 and M_2.
      if (pieces == 0) expected.push_back("M");
      for (std::uint64_t k = 1; k <= pieces; ++k) expected.push_back("M_" + std::to_string(k));
      // Stops at the first placement that disagrees, so one mistake in the rule does not print
      // thousands of failures.
      ASSERT_EQ(expected, names) << "bit " << bit << ", size " << size;
    }
  }
}

// The same line the initial frame gives for the same fault, so whichever
// builder meets an overlap first, the user reads what it is.
TEST(ipdu_bit_fields, reports_a_message_inside_the_previous_one) {
  EXPECT_EQ(
      "nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `DATAID' and `NA' is overlapping\n",
      nira_test::error_of([](const vedrin::run_diagnostics& english) {
        // The data ID holds bits 0 to 7, so a message at bit 4 lies inside it.
        split_bit_fields(english, true, {message_at("A", 4, 4)});
      }));
  EXPECT_EQ("nira: error: `BITPOSITION' of `NETWORKMESSAGE' object `NA' and `NB' is overlapping\n",
            nira_test::error_of([](const vedrin::run_diagnostics& english) {
              split_bit_fields(english, false,
                               {message_at("A", 0, 8), message_at("B", 6, 2)});
            }));
}

// The caller learns which two entries overlap (null for the data ID
// byte); entries that only touch do not overlap.
TEST(ipdu_bit_fields, tells_the_caller_which_entries_overlap) {
  std::string seen;
  frame_fault_notes notes;
  // The callback only records the names. It captures seen by reference, so the same notes object
  // serves all three calls below.
  notes.overlap = [&](const layout_entry* earlier, const layout_entry& later) {
    seen = (earlier ? earlier->network_message_name : "-") + "/" + later.network_message_name;
  };
  // error_of is used here just to catch the end of the run; its text is dropped, as the callback
  // is what is being tested. Bit 7 is the last bit of the data ID byte, so A overlaps by one bit.
  nira_test::error_of([&](const vedrin::run_diagnostics& english) {
    split_bit_fields(english, true, {message_at("A", 7, 4)}, notes);
  });
  EXPECT_EQ("-/NA", seen);
  // A and B meet at bit 8 without overlapping. B ends after bit 11, where C starts, so the pair
  // reported is NB and NC.
  nira_test::error_of([&](const vedrin::run_diagnostics& english) {
    split_bit_fields(english, false,
                     {message_at("A", 0, 8), message_at("B", 8, 4), message_at("C", 11, 1)}, notes);
  });
  EXPECT_EQ("NB/NC", seen);
  // Without this the names of the previous call would remain, and an untouched string could not
  // show that the callback stayed silent.
  seen.clear();
  split_bit_fields(nira_test::english_diagnostics(), false,
                   {message_at("A", 0, 8), message_at("B", 8, 8)}, notes);
  EXPECT_EQ("", seen);
}

TEST(ipdu_bit_fields, structure_and_macro_texts) {
  // Padding becomes a member of the structure, where it keeps the later bits in place, but gets no
  // macro.
  const bit_field_list fields = split_bit_fields(nira_test::english_diagnostics(), true,
                                                 {message_at("A", 8, 4), message_at("B", 12, 16)});
  EXPECT_EQ(
      "\tstruct {\n"
      "\t\tUINT8\treserved1:8;\n"
      "\t\tUINT8\tA:4;\n"
      "\t\tUINT8\tB_1:4;\n"
      "\t\tUINT8\tB_2:8;\n"
      "\t\tUINT8\tB_3:4;\n"
      "\t\tUINT8\treserved2:4;\n"
      "\t\tUINT8\treserved3:8;\n"
      "\t\tUINT8\treserved4:8;\n"
      "\t\tUINT8\treserved5:8;\n"
      "\t\tUINT8\treserved6:8;\n"
      "\t} TX1_def;\n",
      structure_text("TX1", fields));
  EXPECT_EQ(
      "#define  A\tapi_snddata[0].TX1_def.A\n"
      "#define  B_1\tapi_snddata[0].TX1_def.B_1\n"
      "#define  B_2\tapi_snddata[0].TX1_def.B_2\n"
      "#define  B_3\tapi_snddata[0].TX1_def.B_3\n",
      macro_text("TX1", 0, false, fields));
  // The flag selects the receive array instead of the send array, and the number is the index into
  // it.
  EXPECT_EQ("#define  A\tapi_rcvdata[3].TX1_def.A\n",
            macro_text("TX1", 3, true, {bit_field{"A", 4, true}, bit_field{"reserved1", 4, false}}));
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
