#include "nira/implementation_oil.h"

#include <fstream>
#include <sstream>

#include "vedrin/module_registry.h"

namespace nira {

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

// Composed first and written in one piece, so a failing module writer
// never leaves half a file behind.
void write_implementation_oil(const vedrin::cmdline::option_array& options) {
  const std::string text = implementation_oil_text(options);
  std::ofstream file("implementation.oil", std::ios::out | std::ios::trunc);
  if (file) file << text;
}

}  // namespace nira
