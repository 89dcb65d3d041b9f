/*
 * Converts names between byte strings and std::filesystem paths: through wide strings in the ANSI
 * code page on Windows, without a code page elsewhere.
 */
#include "vedrin/host_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vedrin {

#ifdef _WIN32

std::filesystem::path host_path(const std::string& name) {
  // MultiByteToWideChar() rejects a length of zero, so an empty name is answered before the call.
  if (name.empty()) return std::filesystem::path();
  const int size = static_cast<int>(name.size());
  // The first call has no buffer and only counts the wide characters; the second fills a string of
  // that size. With an explicit length, no final zero is counted.
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, name.data(), size, &wide[0], static_cast<int>(wide.size()));
  return std::filesystem::path(wide);
}

std::string host_name(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  std::string name(WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, &name[0], static_cast<int>(name.size()), nullptr, nullptr);
  return name;
}

#else

std::filesystem::path host_path(const std::string& name) { return std::filesystem::path(name); }
std::string host_name(const std::filesystem::path& path) { return path.string(); }

#endif

}  // namespace vedrin
