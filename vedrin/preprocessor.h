// Expands an OIL input file into its source_text: joins continued lines,
// removes comments, follows #include along the include path and passes
// every other line through with its true position.
#ifndef VEDRIN_PREPROCESSOR_H
#define VEDRIN_PREPROCESSOR_H

#include <memory>
#include <string>

#include "vedrin/source_text.h"

namespace vedrin {

class preprocessor {
 public:
  preprocessor();
  virtual ~preprocessor();
  preprocessor(const preprocessor&) = delete;
  preprocessor& operator=(const preprocessor&) = delete;

  // False for an empty name; reports "cannot open file `%1%'" when the
  // file cannot be opened.
  bool open(const std::string& file_name);
  void close();

  // Reads the whole expanded input into a source_text.
  source_text collect();

  struct impl;

 protected:
  virtual bool process_line();
  virtual bool on_directive(const std::string& line, std::size_t position);
  virtual int directive_mark(std::string& line, std::size_t position);

 private:
  std::unique_ptr<impl> pimpl_;
};

}  // namespace vedrin

#endif
