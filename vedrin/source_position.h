// Where a piece of text came from: the file name as it was opened and the
// physical line number (first line 1; 0 or less means "no position").
//
// Positions are copied into every source line, token and element, so the
// file name is shared rather than copied.
#ifndef VEDRIN_SOURCE_POSITION_H
#define VEDRIN_SOURCE_POSITION_H

#include <memory>
#include <string>

namespace vedrin {

class source_position {
 public:
  source_position() = default;
  source_position(std::shared_ptr<const std::string> file, int line)
      : file_(std::move(file)), line_(line) {}
  source_position(const std::string& file, int line)
      : file_(std::make_shared<const std::string>(file)), line_(line) {}

  const std::string& file() const {
    static const std::string none;
    return file_ ? *file_ : none;
  }
  const std::shared_ptr<const std::string>& shared_file() const { return file_; }
  int line() const { return line_; }
  void set_line(int line) { line_ = line; }
  bool has_position() const { return line_ > 0; }

 private:
  std::shared_ptr<const std::string> file_;
  int line_ = 0;
};

}  // namespace vedrin

#endif
