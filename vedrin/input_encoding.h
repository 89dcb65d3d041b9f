// The encodings an input file may be saved in. nira reads ASCII and
// Shift-JIS (CP932) text; two other encodings are met at the start of a
// file and are told apart there, before a line is read:
// - a UTF-8 byte order mark, which Windows editors write in front of the
//   text: it is no part of the text and is skipped;
// - UTF-16 (either byte order, with or without a byte order mark), which
//   is refused with one error at line 1: read byte by byte, every other
//   byte is a NUL and every line is noise.
#ifndef VEDRIN_INPUT_ENCODING_H
#define VEDRIN_INPUT_ENCODING_H

#include <cstddef>

#include "vedrin/run_diagnostics.h"
#include "vedrin/source_position.h"

namespace vedrin {

// The number of bytes at the start of a file to skip (the UTF-8 byte order
// mark, or nothing) given its first `size` bytes; reports the error for a
// UTF-16 file at `first_line`.
std::size_t skip_encoding_mark(const run_diagnostics& diagnostics, const char* text,
                               std::size_t size, const source_position& first_line);

}  // namespace vedrin

#endif
