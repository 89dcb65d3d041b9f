// Where a piece of text came from: the file name as it was opened and the
// physical line number (first line 1; 0 or less means "no position").
//
// Positions are copied into every source line, token and element, so the
// file name is interned: a position holds a pointer to the one copy of each
// name and a line number, and copying it costs nothing.
#ifndef VEDRIN_SOURCE_POSITION_H
#define VEDRIN_SOURCE_POSITION_H

#include <memory>
#include <string>

namespace vedrin {

// The one copy of `name`. Interned names live until the process ends: a
// position never dangles, whichever run made it.
const std::string& intern_file_name(const std::string& name);

class source_position {
 public:
  source_position() = default;
  source_position(const std::shared_ptr<const std::string>& file, int line)
      : file_(file ? &intern_file_name(*file) : nullptr), line_(line) {}
  source_position(const std::string& file, int line)
      : file_(&intern_file_name(file)), line_(line) {}

  const std::string& file() const {
    static const std::string none;
    return file_ ? *file_ : none;
  }
  int line() const { return line_; }
  void set_line(int line) { line_ = line; }
  bool has_position() const { return line_ > 0; }

 private:
  const std::string* file_ = nullptr;  // interned, not owning
  int line_ = 0;
};

}  // namespace vedrin

#endif
