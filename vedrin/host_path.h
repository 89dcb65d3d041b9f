// File names are bytes: on POSIX hosts as they are, on Windows in the ANSI
// code page, the bytes of argv and of the names that fopen() and
// std::ifstream take. std::filesystem on Windows converts a narrow name
// with the C library's locale instead, which stays "C" in this program
// (the lexer's character classes depend on it), so a name outside ASCII
// would name another file there. Every name goes to std::filesystem
// through host_path() and comes back through host_name().
#ifndef VEDRIN_HOST_PATH_H
#define VEDRIN_HOST_PATH_H

#include <filesystem>
#include <string>

namespace vedrin {

std::filesystem::path host_path(const std::string& name);
std::string host_name(const std::filesystem::path& path);

}  // namespace vedrin

#endif
