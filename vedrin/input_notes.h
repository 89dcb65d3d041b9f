// Notes about what a run is handed: the words of its command line, the
// input file and the files it includes, the output folder. The error line
// says what failed; these say why (what the host reports about the name),
// what nira made of the words, and how the line should read. Each is built
// from the name or words at hand and asks the host nothing that could fail
// in its turn: a name that cannot be looked at is taken as missing.
#ifndef VEDRIN_INPUT_NOTES_H
#define VEDRIN_INPUT_NOTES_H

#include <string>
#include <vector>

#include "vedrin/cmdline.h"
#include "vedrin/message.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {

// After "cannot open file `NAME'": no such file (and the closest name in
// its folder), a folder, a device, or a file that may not be read.
void note_unopened_file(const run_diagnostics& diagnostics, const source_position& at,
                        const std::string& name);

// After "cannot make directory `DIR'": why the host refused, for -n makes
// the last folder of its path only.
void note_unmade_directory(const run_diagnostics& diagnostics, const std::string& directory);

// After "DIR is not directory": what it is instead.
void note_not_a_directory(const run_diagnostics& diagnostics, const std::string& directory);

// After "#include: no such file": the name as written there and the
// folders it was looked for in, in the order searched.
void note_include_folders(const run_diagnostics& diagnostics, const source_position& at,
                          const std::string& name, const std::vector<std::string>& folders);

// One #include of the chain that was being read when nesting grew too deep:
// the line that includes `included`.
struct include_step {
  source_position at;
  std::string included;
};
// The chain outermost first. `loop_start` is the index of the step whose
// file is included again by the last step, or the chain's size when no file
// comes twice (a chain that is only too deep).
void note_include_chain(const run_diagnostics& diagnostics, const std::vector<include_step>& chain,
                        std::size_t loop_start, std::size_t deepest);

// After the syntax error of an input that holds no text at all.
void note_empty_input(const run_diagnostics& diagnostics, const std::string& file);

// After "no input file": a value option that took the input as its value.
void note_no_input_file(const run_diagnostics& diagnostics, const cmdline::option_array& options);
// After "too many input files": the words taken for input files.
void note_input_files(const run_diagnostics& diagnostics, const std::vector<std::string>& words);

// After "object type `TYPE' is not defined in IMPLEMENTATION": the module
// options that define it, when a module does (none: no note).
void note_defining_options(const run_diagnostics& diagnostics, const source_position& at,
                           const std::string& type, const std::vector<std::string>& options);

// The options the usage text does not show, printed after it.
extern const char* const more_options_usage;

const message_pair* input_note_texts_begin();
const message_pair* input_note_texts_end();

}  // namespace vedrin

#endif
