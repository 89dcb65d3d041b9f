// Windows has no file type for its devices (NUL, CON, COM1, also when
// written as "nul.txt"), and the file system does not see them: a handle
// opened on one answers FILE_TYPE_CHAR. Only a name the file system does
// not know is opened to ask, so a plain file costs one look-up, as on POSIX
// hosts. The name goes to the wide API, as every name does (host_path.h).
#include <windows.h>

#include <filesystem>

#include "vedrin/host_path.h"
#include "vedrin/input_file.h"

namespace vedrin {

input_kind kind_of_input(const std::string& name) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(host_path(name), ec);
  if (std::filesystem::is_directory(status)) return input_kind::directory;
  if (std::filesystem::is_regular_file(status)) return input_kind::file;
  HANDLE file = CreateFileW(host_path(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // A file that is there but does not open is still found; opening it
    // reports it.
    return !ec && std::filesystem::exists(status) ? input_kind::file : input_kind::missing;
  }
  const DWORD type = GetFileType(file);
  CloseHandle(file);
  return type == FILE_TYPE_CHAR ? input_kind::device : input_kind::file;
}

}  // namespace vedrin
