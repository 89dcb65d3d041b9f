/*
 * Copies argv into strings byte for byte, a null entry becoming an empty word.
 */
#include "vedrin/host_arguments.h"

namespace vedrin {

std::vector<std::string> host_arguments(int argc, char* argv[]) {
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) words.push_back(argv[i] ? argv[i] : "");
  return words;
}

}  // namespace vedrin
