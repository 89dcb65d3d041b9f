// Files this run has written and reads again: their text, kept in memory.
// implementation.oil is written into the working directory, and the user's
// OIL file includes it a moment later; another run in the same directory
// may have replaced it in between with the IMPLEMENTATION of other modules.
// So when the preprocessor opens a file this run has written, it reads the
// run's own text instead of the file.
//
// A file is this run's by where its name leads: the same directory (by
// file identity, however a path spells it) and the same name in it, with a
// symbolic link in the last place followed as a save follows it. Whatever
// file another run has renamed there since, the name is still the one this
// run wrote.
#ifndef VEDRIN_OWN_TEXT_H
#define VEDRIN_OWN_TEXT_H

#include <filesystem>
#include <string>
#include <vector>

namespace vedrin {

// The texts one run has written, by file; the run makes the list and hands
// it to the front end, so a later run starts with none.
class own_texts {
 public:
  // Remembers `text` as the content of the file `path` (relative to the
  // working directory, which stays the same for the run), whether or not
  // the save of it succeeded: the run reads what it meant to write.
  void remember(const std::string& path, std::string text);

  // The remembered text of the file `path` leads to, or null.
  const std::string* text_of(const std::string& path) const;

 private:
  struct own_file {
    std::filesystem::path directory;  // absolute, as it was when the file was saved
    std::filesystem::path name;
    std::string text;
  };
  std::vector<own_file> files_;
};

}  // namespace vedrin

#endif
