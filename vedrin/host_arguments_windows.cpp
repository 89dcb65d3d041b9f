// The C runtime splits the UTF-16 command line by the same rules as the
// narrow one (quotes, backslashes before a quote), so every word is the
// word main()'s argv held, with all its characters.
#include "vedrin/host_arguments.h"

#include <filesystem>

#include "vedrin/host_path.h"

namespace {

struct startup_information {
  int new_mode;
};

}  // namespace

// msvcrt's own splitter, which its startup code calls for a wmain().
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int expand_wildcards,
                              startup_information* information);

namespace vedrin {

std::vector<std::string> host_arguments(int argc, char* argv[]) {
  int wide_count = 0;
  wchar_t** wide = nullptr;
  wchar_t** environment = nullptr;
  startup_information information{0};
  if (__wgetmainargs(&wide_count, &wide, &environment, 0, &information) != 0 || !wide) {
    std::vector<std::string> words;  // as the narrow argv has them
    for (int i = 0; i < argc; ++i) words.push_back(argv[i] ? argv[i] : "");
    return words;
  }
  std::vector<std::string> words;
  for (int i = 0; i < wide_count; ++i) {
    words.push_back(host_name(std::filesystem::path(wide[i] ? wide[i] : L"")));
  }
  return words;
}

}  // namespace vedrin
