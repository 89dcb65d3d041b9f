/*
 * Sets up the state one run's console texts depend on. A change of language or module texts
 * empties the translation cache, and the out-of-memory line is put together early, while memory
 * can still be had.
 */
#include "vedrin/run_diagnostics.h"

#include <cstring>
#include <iostream>
#include <new>
#include <utility>

#include "vedrin/message.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {
const char english_out_of_memory[] = "nira: fatal error: out of memory\n";
}  // namespace

run_diagnostics::run_diagnostics() : run_diagnostics(std::cerr) {}

run_diagnostics::run_diagnostics(std::ostream& stream) : stream_(&stream) {
  prepare_out_of_memory_line();
}

run_diagnostics::run_diagnostics(const run_diagnostics& like, std::ostream& stream)
    : stream_(&stream), language_(like.language_), module_texts_(like.module_texts_) {
  // Taken over ready-made, so no lookup is needed here; found_ starts empty.
  std::memcpy(out_of_memory_line_, like.out_of_memory_line_, sizeof out_of_memory_line_);
}

void run_diagnostics::use_module_texts(std::vector<message_table> tables) {
  module_texts_ = std::move(tables);
  found_.clear();
}

void run_diagnostics::select_japanese() {
  // Must be set before the line is remade below, since lookup() is handed this object and answers
  // in its language.
  language_ = 1;
  found_.clear();
  prepare_out_of_memory_line();
}

// Without the memory to make it, the line stays in English.
void run_diagnostics::prepare_out_of_memory_line() {
  std::memcpy(out_of_memory_line_, english_out_of_memory, sizeof english_out_of_memory);
  try {
    std::string line = program_name;
    line += ": ";
    line += lookup(*this, "fatal error: ");
    line += lookup(*this, "out of memory");
    line += '\n';
    // Strictly less leaves room for the terminating null: 255 characters fit the 256 bytes, while
    // 256 would keep the English line.
    if (line.size() < sizeof out_of_memory_line_) {
      std::memcpy(out_of_memory_line_, line.c_str(), line.size() + 1);
    }
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace vedrin
