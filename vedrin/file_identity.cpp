/*
 * Asks the system for the numbers that identify a file, by path or open stream, with from()
 * turning a successful answer into a known identity.
 */
#include "vedrin/file_identity.h"

#ifndef _WIN32
#include <sys/stat.h>
#else
#include <io.h>
#include <windows.h>

#include "vedrin/host_path.h"
#endif

namespace vedrin {

// An unknown identity equals nothing, not even itself, so two failed lookups do not pass for one
// file.
bool operator==(const file_identity& a, const file_identity& b) {
  return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

#ifndef _WIN32

namespace {
file_identity from(const struct stat& status) {
  file_identity identity;
  identity.known = true;
  identity.device = static_cast<unsigned long long>(status.st_dev);
  identity.inode = static_cast<unsigned long long>(status.st_ino);
  return identity;
}
}  // namespace

file_identity identity_of(const char* path) {
  struct stat status;
  if (::stat(path, &status) != 0) return file_identity{};
  return from(status);
}

file_identity identity_of(std::FILE* file) {
  struct stat status;
  // Asks the descriptor, not a name, so a rename or removal meanwhile does not change the answer.
  if (::fstat(fileno(file), &status) != 0) return file_identity{};
  return from(status);
}

#else

// Windows has no inode numbers in stat(); the volume serial number and the
// file index of an open handle play their part.
namespace {
file_identity from(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information;
  if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information)) return file_identity{};
  file_identity identity;
  identity.known = true;
  identity.device = information.dwVolumeSerialNumber;
  // Widened before the shift, since shifting a 32-bit value by 32 is undefined; high 1 and low 2
  // give 0x100000002.
  identity.inode = (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
  return identity;
}
}  // namespace

file_identity identity_of(const char* path) {
  // Access 0 suffices to query attributes, and the backup flag lets a directory be opened too.
  HANDLE handle = CreateFileW(host_path(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const file_identity identity = from(handle);
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  return identity;
}

file_identity identity_of(std::FILE* file) {
  // The handle still belongs to the stream, so it is not closed here.
  return from(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
}

#endif

}  // namespace vedrin
