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

#include <string>

namespace vedrin {

// Remembers `text` as the content of the file `path` (relative to the
// working directory, which stays the same for the run), whether or not
// the save of it succeeded: the run reads what it meant to write.
void remember_own_text(const std::string& path, std::string text);

// The remembered text of the file `path` leads to, or null.
const std::string* own_text_of(const std::string& path);

// Forgets every text; for a fresh in-process run.
void forget_own_texts();

}  // namespace vedrin

#endif
