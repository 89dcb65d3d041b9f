/*
 * Names pass to and from std::filesystem::path with their bytes unchanged, so none is refused.
 */
#include "vedrin/host_path.h"

#include <cstdio>

namespace vedrin {

std::filesystem::path host_path(const std::string& name) { return std::filesystem::path(name); }
std::string host_name(const std::filesystem::path& path) { return path.string(); }
bool is_valid_host_name(const std::string&) { return true; }
// A failed removal, as of a missing file, goes unreported.
void remove_host_file(const char* name) noexcept { std::remove(name); }
long marker_unit(const std::string&, std::size_t) { return -1; }

}  // namespace vedrin
