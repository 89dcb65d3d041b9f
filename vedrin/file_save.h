// The one way generated text reaches the disk: the whole text goes to a
// fresh temporary file beside the target, which is renamed over the target
// once every byte is written, flushed and closed. A reader, another run
// among them, sees the old file or the new one, never a part; a run that
// dies half-way leaves at most a temporary file that never takes a final
// name.
//
// The two halves are apart so that a run can write all its files first and
// put them in place only once nothing can fail any more (file_guard.h).
#ifndef VEDRIN_FILE_SAVE_H
#define VEDRIN_FILE_SAVE_H

#include <string>

namespace vedrin {

// A text that sits complete in its temporary file, not yet in place.
struct staged_file {
  std::string path;       // as the run names it, for messages
  std::string target;     // the name it takes: a symbolic link's target, else `path`
  std::string temporary;  // beside `target`
  int held = -1;          // its slot in the interrupt cleanup
};

enum class stage_outcome {
  staged,
  not_a_regular_file,  // a directory, FIFO or device stands at the target: nothing was opened
  failed,              // the temporary file could not be made or written (errno tells why)
};

// What stands at `path` (a symbolic link followed) when it is neither
// missing nor a regular file: "directory", "FIFO", "device", "socket";
// otherwise null. A FIFO is never opened: that would wait for a writer.
const char* non_regular_kind(const std::string& path);

// Writes `text` to a new temporary file beside the target of `path`. On any
// outcome but `staged` nothing is left behind and `staged` holds nothing.
stage_outcome stage_file(const std::string& path, const std::string& text, staged_file& staged);

// Renames the temporary over its target; false (errno set) when the system
// refuses. The temporary stays held either way: discard_staged() ends it.
bool put_in_place(staged_file& staged);

// Removes the temporary when it has not been put in place and ends its
// hold. Allocates nothing and never throws, so it may run while an
// out-of-memory error unwinds.
void discard_staged(staged_file& staged, bool in_place) noexcept;

// Stages `text` and puts it in place at once, for a file that belongs to no
// set (implementation.oil). False when it did not reach the disk; errno
// tells why, and an old file then stays as it was. On POSIX hosts an old
// file that holds `text` already keeps its bytes and takes this run's time
// instead of being replaced, as a set already in place does (file_guard.h).
bool save_file(const std::string& path, const std::string& text);

// The file a save of `path` replaces: the target of a symbolic link (the
// link itself survives the rename), otherwise `path` itself.
std::string saved_target(const std::string& path);

}  // namespace vedrin

#endif
