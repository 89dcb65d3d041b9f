// The splitting walks the frame with one fill position; every piece is as
// wide as the room left in the current byte or the rest of what it covers,
// whichever is smaller, so no piece ever straddles two bytes.
#include "vedrin/osek/indirectnm_com/ipdu_bit_fields.h"

#include <algorithm>

#include <string>
#include <utility>

#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_common/generated_names.h"
#include "vedrin/osek/oil_queries.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

namespace {

class field_splitter {
 public:
  explicit field_splitter(bit_field_list& fields) : fields_(fields) {}

  std::uint64_t fill_position() const { return fill_; }

  // Reserved pieces from the fill position up to `end`.
  void reserve_to(std::uint64_t end) {
    while (fill_ < end) add(indirectnm_common::padding_field_name(reserved_++),
                            piece_width(end - fill_), false);
  }

  // One user field, or pieces name_1, name_2, ... when it leaves its byte.
  void add_message(const std::string& name, std::uint64_t size) {
    const std::uint64_t pieces = message_piece_count(fill_, size);
    if (pieces == 0) {
      add(name, size, true);
      return;
    }
    std::uint64_t left = size;
    for (int k = 1; static_cast<std::uint64_t>(k) <= pieces; ++k) {
      const std::uint64_t width = piece_width(left);
      add(indirectnm_common::message_piece_name(name, k), width, true);
      left -= width;
    }
  }

 private:
  std::uint64_t room() const { return 8 - fill_ % 8; }
  std::uint64_t piece_width(std::uint64_t left) const { return std::min(room(), left); }

  void add(std::string name, std::uint64_t width, bool user) {
    fields_.push_back(bit_field{std::move(name), static_cast<std::uint32_t>(width), user});
    fill_ += width;
  }

  bit_field_list& fields_;
  std::uint64_t fill_ = 0;
  int reserved_ = 1;
};

}  // namespace

std::uint64_t message_piece_count(std::uint64_t bit_position, std::uint64_t size) {
  const std::uint64_t first = bit_position % 8;
  return first + size <= 8 ? 0 : (first + size + 7) / 8;
}

bit_field_list split_bit_fields(const run_diagnostics& diagnostics, bool data_id_format,
                                const frame_layout& layout, const frame_fault_notes& notes) {
  check_overlaps(diagnostics, data_id_format, layout, notes);
  bit_field_list fields;
  fields.reserve(16);  // a frame's bytes and a few split messages
  field_splitter splitter(fields);
  if (data_id_format) splitter.reserve_to(8);
  for (const layout_entry& entry : layout) {
    splitter.reserve_to(entry.bit_position);
    splitter.add_message(entry.message_name, entry.message_size);
  }
  splitter.reserve_to(64);
  return fields;
}

// The lines are joined directly, into a text reserved for all of them,
// rather than through a format; the bytes are those of
// "\t\tUINT8\t%1%:%2%;\n" and "#define  %1%%2%%3%].%4%_def.%1%\n".
std::string structure_text(const std::string& ipdu_name, const bit_field_list& fields) {
  std::string text;
  append_structure_text(text, ipdu_name, fields);
  return text;
}

void append_structure_text(std::string& text, const std::string& ipdu_name,
                           const bit_field_list& fields) {
  std::size_t size = 24 + ipdu_name.size();
  for (const bit_field& field : fields) size += 16 + field.name.size();
  text.reserve(text.size() + size);
  text += "\tstruct {\n";
  for (const bit_field& field : fields) {
    text += "\t\tUINT8\t";
    text += field.name;
    // A piece of a split frame lies within one byte: its width is one digit.
    if (field.width < 10) {
      const char width[] = {':', static_cast<char>('0' + field.width), ';', '\n'};
      text.append(width, sizeof width);
      continue;
    }
    text += ':';
    append_decimal(text, field.width);
    text += ";\n";
  }
  text += "\t} ";
  text += indirectnm_common::frame_structure_name(ipdu_name);
  text += ";\n";
}

std::string macro_text(const std::string& ipdu_name, int number, bool received,
                       const bit_field_list& fields) {
  std::string text;
  append_macro_text(text, ipdu_name, number, received, fields);
  return text;
}

void append_macro_text(std::string& text, const std::string& ipdu_name, int number, bool received,
                       const bit_field_list& fields) {
  const char* buffer = received ? "\tapi_rcvdata[" : "\tapi_snddata[";
  std::string element;
  append_decimal(element, static_cast<std::uint32_t>(number));
  element += "].";
  element += indirectnm_common::frame_structure_name(ipdu_name);
  element += '.';
  std::size_t size = 0;
  for (const bit_field& field : fields) {
    if (field.user) size += 24 + 2 * field.name.size() + element.size();
  }
  text.reserve(text.size() + size);
  for (const bit_field& field : fields) {
    if (!field.user) continue;
    text += "#define  ";
    text += field.name;
    text += buffer;
    text += element;
    text += field.name;
    text += '\n';
  }
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
