// The messages of the output side that the fixed catalog has no word for:
// a non-regular file where a generated file goes, implementation.oil that
// cannot be saved or would overwrite the input, a standard output that
// refuses the -layout or -debug text. Their texts and Japanese forms are
// kept in one table (output_notes.cpp).
#ifndef VEDRIN_OUTPUT_NOTES_H
#define VEDRIN_OUTPUT_NOTES_H

#include <string>

#include "vedrin/message.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {

const message_pair* output_note_texts_begin();
const message_pair* output_note_texts_end();

// "cannot create file `PATH'", then, when a directory, FIFO or device
// stands there, a note that says which; ends the run.
[[noreturn]] void report_cannot_create(const run_diagnostics& diagnostics, const std::string& path);

// The system's reason for errno `error`, as one line of ASCII ("No space
// left on device"); it is not translated.
std::string system_reason(int error);

}  // namespace vedrin

#endif
