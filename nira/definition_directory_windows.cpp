// The package unpacks into one folder holding bin\nira.exe and
// share\nira\; the program finds that folder from its own file name. A
// nira.exe outside such a folder (a build tree) has none to suggest.
#include "nira/definition_directory.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "vedrin/host_path.h"

namespace nira {

namespace {

std::filesystem::path running_program() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, &name[0], static_cast<DWORD>(name.size()));
    if (size == 0) return std::filesystem::path();
    if (size < name.size()) {
      name.resize(size);
      return std::filesystem::path(name);
    }
    name.resize(name.size() * 2);  // cut off: the name is longer
  }
}

}  // namespace

std::string definition_directory() {
  const std::filesystem::path program = running_program();
  if (program.empty()) return std::string();
  const std::filesystem::path folder = program.parent_path().parent_path() / L"share" / L"nira";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return std::string();
  const std::string name = vedrin::host_name(folder.lexically_normal().make_preferred());
  return name.find(' ') == std::string::npos ? name : '"' + name + '"';
}

}  // namespace nira
