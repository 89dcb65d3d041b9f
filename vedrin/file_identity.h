// Which file a path leads to, as the file system tells files apart (device
// and inode number; on Windows the volume and the file index), not by
// name: another run may rename its own file over a name at any time, and a
// file must be recognised however a path names it.
#ifndef VEDRIN_FILE_IDENTITY_H
#define VEDRIN_FILE_IDENTITY_H

#include <cstdio>

namespace vedrin {

struct file_identity {
  bool known = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
};

bool operator==(const file_identity& a, const file_identity& b);
inline bool operator!=(const file_identity& a, const file_identity& b) { return !(a == b); }

// The file `path` leads to (symbolic links followed); not known when there
// is none. On POSIX hosts safe inside a signal handler: one stat call.
file_identity identity_of(const char* path);

// The file an open stream writes to.
file_identity identity_of(std::FILE* file);

}  // namespace vedrin

#endif
