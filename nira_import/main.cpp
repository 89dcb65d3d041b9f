// nira-import's entry: the words of the command line in the host's form of
// names, as nira takes them, so a database named outside the ANSI code page
// opens on Windows too; and the console written as nira writes it.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "nira_import/import_run.h"
#include "vedrin/host_arguments.h"
#include "vedrin/host_console.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> words;
  std::vector<const char*> pointers;
  try {
    words = vedrin::host_arguments(argc, argv);
    for (const std::string& word : words) pointers.push_back(word.c_str());
    pointers.push_back(nullptr);  // argv[argc] is null
  } catch (const std::bad_alloc&) {
    // Even the copy of the command line needs memory.
    std::fputs("nira-import: fatal error: out of memory\n", stderr);
    return 1;
  }
  vedrin::use_host_console();
  return nira_import::run_import(static_cast<int>(words.size()), pointers.data());
}
