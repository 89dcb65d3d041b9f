// File names are bytes, the form every other part of the program keeps
// and compares them in, and each host has its own:
// - POSIX hosts: the bytes of argv and of the file system, as they are.
// - Windows: CP932, whatever the ANSI code page, with each UTF-16 unit
//   CP932 cannot hold written as the byte 0xFD and four upper-case hex
//   digits ("\xFD" "00E4" for U+00E4). 0xFD is neither a lead nor a trail
//   byte of CP932, so the marker never meets a character, and every name
//   the file system has (any folder name, on any locale) keeps its
//   identity. The command line is read as UTF-16 (main_windows.cpp) and
//   every name reaches the file system as a wide std::filesystem::path.
//   A name read from an OIL file is CP932 already and names the same file
//   on every locale.
// Every name goes to std::filesystem through host_path() and comes back
// through host_name(); host_text.h makes such a name printable.
#ifndef VEDRIN_HOST_PATH_H
#define VEDRIN_HOST_PATH_H

#include <filesystem>
#include <string>

namespace vedrin {

std::filesystem::path host_path(const std::string& name);
std::string host_name(const std::filesystem::path& path);

// False for a name the host cannot hand to its file system as it stands:
// on Windows one with a lone surrogate (a UTF-16 unit of a pair without its
// other half), which no file name has; on POSIX hosts never.
bool is_valid_host_name(const std::string& name);

// Removes the file `name` names. Never throws: on Windows, should the wide
// name find no memory, the narrow one is tried, right for a name in ASCII.
void remove_host_file(const char* name) noexcept;

// The UTF-16 unit a Windows marker at `at` of `name` stands for, or -1 for
// anything else; on POSIX hosts, which have no markers, always -1.
long marker_unit(const std::string& name, std::size_t at);

}  // namespace vedrin

#endif
