// The one way generated text reaches the disk: the whole text goes to a
// fresh temporary file beside the target, which is renamed over the target
// once every byte is written, flushed and closed. A reader, another run
// among them, sees the old file or the new one, never a part; a run that
// dies half-way leaves at most a temporary file that never takes a final
// name.
#ifndef VEDRIN_FILE_SAVE_H
#define VEDRIN_FILE_SAVE_H

#include <ios>
#include <string>

#include "vedrin/file_identity.h"

namespace vedrin {

// Told, just before the rename, which file is about to appear under `path`
// (so that a guard can later tell its own file from another run's).
using before_rename_hook = void (*)(const std::string& path, const file_identity& identity);

// Writes `text` to `path`; false when the file could not be made or a byte
// did not reach it (an old file then stays as it was). Devices and pipes,
// and the append and update modes, are written in place instead. Nothing
// is reported: the caller decides what a failure means.
bool save_file(const std::string& path, const std::string& text,
               std::ios_base::openmode mode = std::ios_base::out | std::ios_base::trunc,
               before_rename_hook before_rename = nullptr);

// The file a save of `path` replaces: the target of a symbolic link (the
// link itself survives the rename), otherwise `path` itself.
std::string saved_target(const std::string& path);

}  // namespace vedrin

#endif
