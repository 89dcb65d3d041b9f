#include "nira/implementation_oil.h"

#include <cerrno>
#include <filesystem>
#include <new>
#include <sstream>
#include <utility>

#include "vedrin/file_save.h"
#include "vedrin/host_path.h"
#include "vedrin/host_text.h"
#include "vedrin/lint.h"
#include "vedrin/module_registry.h"
#include "vedrin/output_notes.h"
#include "vedrin/own_text.h"
#include "vedrin/reporter.h"

namespace nira {

namespace {
const char implementation_oil_name[] = "implementation.oil";
}  // namespace

std::string implementation_oil_text(const vedrin::cmdline::option_array& options) {
  std::ostringstream text;
  text.exceptions(std::ios::badbit);
  text << "OIL_VERSION = \"2.5\";\n\n";
  text << "IMPLEMENTATION Standard {\n\n";
  for (vedrin::implementation_writer write : vedrin::registry().implementation_writers) {
    write(text, options);
  }
  text << "\n};\n\n";
  return text.str();
}

void refuse_implementation_oil_as_input(const vedrin::run_diagnostics& diagnostics,
                                        const std::string& input_file) {
  std::error_code ec;
  const std::filesystem::path own = vedrin::host_path(vedrin::saved_target(implementation_oil_name));
  if (!std::filesystem::equivalent(vedrin::host_path(input_file), own, ec) || ec) return;
  vedrin::error_at(
      diagnostics, vedrin::source_position(),
      vedrin::message("the input file `%1%' is the implementation.oil of the working directory") %
          vedrin::console_name(input_file),
      [&] {
        vedrin::note_at(
            diagnostics, vedrin::source_position(),
            vedrin::message("every run writes implementation.oil there before it reads its "
                            "input, so the configuration would be lost; give the "
                            "configuration another name"));
      });
}

// Composed first and saved in one piece like every generated file, so a
// failing module writer never leaves half a file behind, and another run
// reading the file sees the old text or the new one. The run itself reads
// its own text from memory whatever happens to the file, also when it
// could not be saved: a stale file of another module set is never read in
// its place. A directory, FIFO or device where the file goes is an error:
// that is no file the next run could read either.
void write_implementation_oil(vedrin::run_context& context) {
  const vedrin::run_diagnostics& diagnostics = context.diagnostics;
  if (vedrin::non_regular_kind(implementation_oil_name))
    vedrin::report_cannot_create(diagnostics, implementation_oil_name);
  std::string text = implementation_oil_text(context.options);
  if (!vedrin::save_file(implementation_oil_name, text)) {
    const int error = errno;
    if (error == ENOMEM) throw std::bad_alloc();  // the run's out of memory, not the folder's fault
    vedrin::lint_warning(diagnostics, context.lint, "implementation-oil", vedrin::source_position(),
                         vedrin::message("cannot save `%1%': %2%") % implementation_oil_name %
                             vedrin::system_reason(error),
                         [&] {
                           vedrin::note_at(
                               diagnostics, vedrin::source_position(),
                               vedrin::message("this run reads its own text of the file all the "
                                               "same; a later run or tool reads what is on disk"));
                         });
  }
  context.own_texts.remember(implementation_oil_name, std::move(text));
}

}  // namespace nira
