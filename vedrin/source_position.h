// Where a piece of text came from: the file name as it was opened and the
// physical line number (first line 1; 0 or less means "no position").
//
// Positions are copied into every source line, token and element, so the
// file name is interned: a position holds the number of the one copy of
// each name and a line number, and copying it costs nothing.
#ifndef VEDRIN_SOURCE_POSITION_H
#define VEDRIN_SOURCE_POSITION_H

#include <cstdint>
#include <memory>
#include <string>

namespace vedrin {

// The number of the one copy of `name` (from 1), and the name of a number.
// Interned names live until the process ends: a position never dangles,
// whichever run made it.
std::uint32_t intern_file_number(const std::string& name);
const std::string& interned_file_name(std::uint32_t number);

// 8 bytes: tokens, lines and elements each carry one, so the file is held
// as the number of its interned name rather than a pointer.
class source_position {
 public:
  source_position() = default;
  source_position(const std::shared_ptr<const std::string>& file, int line)
      : file_(file ? intern_file_number(*file) : 0), line_(line) {}
  source_position(const std::string& file, int line)
      : file_(intern_file_number(file)), line_(line) {}

  const std::string& file() const { return interned_file_name(file_); }
  int line() const { return line_; }
  void set_line(int line) { line_ = line; }
  bool has_position() const { return line_ > 0; }

 private:
  std::uint32_t file_ = 0;  // interned name number, 0 for none
  int line_ = 0;
};

}  // namespace vedrin

#endif
