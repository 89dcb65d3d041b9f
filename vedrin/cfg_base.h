// A writer of one generated file. The module that owns it is found by the
// writer's name (its module key) in the main factory's module map.
//
// save() composes the whole text in memory first, so no file is touched
// before its text exists.
#ifndef VEDRIN_CFG_BASE_H
#define VEDRIN_CFG_BASE_H

#include <iosfwd>
#include <string>

namespace vedrin {

class cfg_base {
 public:
  cfg_base(std::string name, std::string path);
  virtual ~cfg_base();

  virtual void write(std::ostream& out) = 0;
  virtual void write_body(std::ostream& out) = 0;
  virtual void write_header(std::ostream& out) = 0;

  // Produces the file: the text, then one more end of line; under an
  // active file_guard as part of its set, put in place at its commit. A
  // failed open, write or flush, or a directory, FIFO or device where the
  // file goes, reports "cannot create file `%1%'" (ends the run).
  void save();

  // The last component of the path (both '\\' and '/' separate directories).
  std::string file_name() const;

  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }

 private:
  std::string path_;
  std::string name_;
};

// The include guard derived from a file name: letters and digits upper-cased,
// punctuation and blanks as '_', any other byte as 'x' and its hex value.
std::string include_guard(const std::string& file_name);

}  // namespace vedrin

#endif
