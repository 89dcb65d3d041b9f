#include "nira/implementation_oil.h"

#include <sstream>
#include <utility>

#include "vedrin/file_save.h"
#include "vedrin/module_registry.h"
#include "vedrin/own_text.h"

namespace nira {

namespace {
const char implementation_oil_name[] = "implementation.oil";
}  // namespace

std::string implementation_oil_text(const vedrin::cmdline::option_array& options) {
  std::ostringstream text;
  text << "OIL_VERSION = \"2.5\";\n\n";
  text << "IMPLEMENTATION Standard {\n\n";
  for (vedrin::implementation_writer write : vedrin::registry().implementation_writers) {
    write(text, options);
  }
  text << "\n};\n\n";
  return text.str();
}

// Composed first and saved in one piece like every generated file, so a
// failing module writer never leaves half a file behind, and another run
// reading the file sees the old text or the new one. The run itself reads
// its own text back from memory whatever happens to the file afterwards.
void write_implementation_oil(const vedrin::cmdline::option_array& options) {
  std::string text = implementation_oil_text(options);
  if (vedrin::save_file(implementation_oil_name, text)) {
    vedrin::remember_own_text(implementation_oil_name, std::move(text));
  }
}

}  // namespace nira
