#include "vedrin/file_identity.h"

#include <sys/stat.h>

namespace vedrin {

namespace {
file_identity from(const struct stat& status) {
  file_identity identity;
  identity.known = true;
  identity.device = static_cast<unsigned long long>(status.st_dev);
  identity.inode = static_cast<unsigned long long>(status.st_ino);
  return identity;
}
}  // namespace

bool operator==(const file_identity& a, const file_identity& b) {
  return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

file_identity identity_of(const char* path) {
  struct stat status;
  if (::stat(path, &status) != 0) return file_identity{};
  return from(status);
}

file_identity identity_of(std::FILE* file) {
  struct stat status;
  if (::fstat(fileno(file), &status) != 0) return file_identity{};
  return from(status);
}

}  // namespace vedrin
