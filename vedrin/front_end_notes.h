// The notes that explain the errors of the command line, the preprocessor,
// the lexer, the grammar and the model: what was expected, what a value may
// be, the closest known name to a misspelt one. Their texts and Japanese
// forms are kept in one table (front_end_notes.cpp); the notes themselves
// are written where the error is known, and this file holds the few
// helpers they share.
#ifndef VEDRIN_FRONT_END_NOTES_H
#define VEDRIN_FRONT_END_NOTES_H

#include <string>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {

const message_pair* front_end_note_texts_begin();
const message_pair* front_end_note_texts_end();

// Names as a note lists them: "A, B, C". Every name is cut to a short
// piece of one line, and the list ends in "..." where it would outgrow a
// line, so a note stays one readable line whatever the input holds.
std::string name_list(const std::vector<std::string>& names);
// The same for file paths, which may be longer.
std::string path_list(const std::vector<std::string>& paths);

// "did you mean `X'?" at `position`, when a candidate is close to `word`;
// answers whether it wrote the note.
bool note_closest(const run_diagnostics& diagnostics, const source_position& position,
                  const std::string& word, const std::vector<std::string>& candidates);

}  // namespace vedrin

#endif
