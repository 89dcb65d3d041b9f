// The run sequence, from the command line to the generated files. Each step
// consumes what the step before produced, and nothing is retried: the first
// error anywhere throws reporter::terminator, which only run() catches, so
// no later step runs. The run's context and diagnostics live in run(), the
// other objects of the run in run_sequence(); all are released, in reverse
// order, when it returns or unwinds.
#include "nira/run.h"

#include <cerrno>
#include <filesystem>
#include <new>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "nira/command_line.h"
#include "nira/exit_status.h"
#include "nira/installed_modules.h"
#include "vedrin/cfg_base.h"
#include "vedrin/cmdline.h"
#include "vedrin/diagnostic_notes.h"
#include "vedrin/file_guard.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/host_path.h"
#include "vedrin/host_text.h"
#include "vedrin/input_file.h"
#include "vedrin/input_notes.h"
#include "vedrin/interrupt_cleanup.h"
#include "vedrin/message.h"
#include "vedrin/output_notes.h"
#include "vedrin/output_path.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/module_descriptor.h"
#include "vedrin/osek/model_build.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_parser.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/osek/oil_version.h"
#include "vedrin/preprocessor.h"
#include "vedrin/reporter.h"
#include "vedrin/run_context.h"
#include "vedrin/run_diagnostics.h"

namespace nira {

namespace {

// The template file only has to be readable; nothing in it is used. A
// directory or a device is no template, as it is no input file.
void read_template_file(const vedrin::run_diagnostics& diagnostics,
                        const vedrin::cmdline::option_array& options) {
  std::string name;
  if (!options.get("-template=", name)) return;
  const std::shared_ptr<std::istream> file = vedrin::open_input_file(name);
  if (!file) {
    vedrin::error_at(diagnostics, {},
                     vedrin::message("cannot open file `%1%'") % vedrin::console_name(name),
                     [&] { vedrin::note_unopened_file(diagnostics, {}, name); });
  }
  std::string line;
  while (std::getline(*file, line)) {
  }
}

// The lint checks of every selected module, over the complete model. They
// run before any file is written, so with -Werror a warning ends the run
// like an error and leaves no module file behind.
void lint_model(const vedrin::osek::oil_data& model, const vedrin::osek::model_context& context) {
  const vedrin::osek::element_list& objects = vedrin::osek::cpu_objects(model);
  for (const vedrin::osek::module_descriptor* module : context.selected_modules) {
    for (vedrin::osek::model_check check : module->lint_checks) check(objects, context);
  }
}

// Set by run_process: the process ends right after the run.
bool leave_model_to_exit = false;

// A model of millions of elements takes a tenth of the run to take apart
// piece by piece, and an ending process gives its memory back at once: the
// model is kept until then, reachable from here, so a leak checker sees no
// leak. Runs inside a longer-lived process (tests, fuzzing) free it.
void keep_until_exit(const std::shared_ptr<vedrin::osek::oil_data>& model) {
  static std::shared_ptr<vedrin::osek::oil_data>* kept = nullptr;
  if (!kept) kept = new std::shared_ptr<vedrin::osek::oil_data>;
  *kept = model;
}

// What -layout and -debug wrote must have reached standard output before
// any file is put in place: a full device or a reader that has gone (the
// run ignores SIGPIPE) fails the run like a file that cannot be written.
void check_standard_output(const vedrin::run_diagnostics& diagnostics) {
  std::cout.flush();
  if (!std::cout)
    vedrin::reporter(diagnostics).error(vedrin::message("cannot write standard output"));
}

// Every selected module makes its files, in key order, and they become
// temporary files of one set; a check of a later module may still stop the
// run, and then the guard removes the temporaries and the folder is as it
// was. Only when every text is complete are they all put in place.
void generate_module_files(const vedrin::osek::oil_data& model,
                           const vedrin::osek::model_context& context) {
  const vedrin::run_diagnostics& diagnostics = context.diagnostics;
  vedrin::file_guard guard;
  // The folder of the files is there before any check speaks (and the
  // guard takes it back when one refuses).
  if (context.any_selected()) vedrin::make_output_directory(diagnostics, context.options, guard);
  for (const vedrin::osek::module_descriptor* module : context.selected_modules) {
    if (!module->generate) continue;
    const vedrin::osek::module_output output = module->generate(model, context);
    // Each file becomes a temporary file of the guard's set.
    for (const vedrin::osek::file_text& file : output.files) {
      vedrin::save_generated_file(diagnostics, guard, file.path, file.bytes);
    }
    if (!output.standard_output.empty()) {
      std::cout << output.standard_output;
      std::cout.flush();
    }
  }
  context.run.allocations.check();
  check_standard_output(context.diagnostics);
  guard.commit(diagnostics);
}

// Answers the exit status of a run that ends normally or by the help request.
int run_sequence(vedrin::run_context& context, int argc, const char* const argv[]) {
  const vedrin::run_diagnostics& diagnostics = context.diagnostics;
  // 1. Command line, its checks and implementation.oil.
  context.options = vedrin::cmdline::parse(diagnostics, recognised_option_words(), argc, argv);
  const vedrin::cmdline::option_array& options = context.options;
  std::string input_file;
  switch (check_options(context, input_file)) {
    case command_line_outcome::help:
      return 1;
    case command_line_outcome::version:
      return 0;
    case command_line_outcome::run:
      break;
  }

  // 2. Template file.
  read_template_file(diagnostics, options);

  // 3. Preprocess input_file into the source_text.
  vedrin::source_text text;
  {
    vedrin::preprocessor preprocessor(context);
    // open() reports an unreadable file itself; it answers false without a
    // word only for an empty name (an argument typed as ""), which must not
    // pass for an empty configuration.
    if (!preprocessor.open(input_file)) {
      vedrin::error_at(diagnostics, {},
                       vedrin::message("cannot open file `%1%'") % vedrin::console_name(input_file),
                       [&] { vedrin::note_unopened_file(diagnostics, {}, input_file); });
    }
    text = preprocessor.collect();
    preprocessor.close();
  }
  // 4. Pre-scan OIL_VERSION from the source_text.
  vedrin::osek::oil_version version;
  version.prescan(diagnostics, text, context.front_end.shift_jis);

  // 5. The invocation shown in file banners and the version complete the
  // context; the installed modules join it for the model and generation.
  context.invocation = invocation_text(argc, argv);
  context.oil_version = version.name();
  const vedrin::osek::model_context modules(context, installed_modules());

  // 6. and 7. Tokens, parse tree and the model built from them, object by
  // object; a failed parse returns 1. The model copies what it keeps: the
  // source text goes right after.
  std::shared_ptr<vedrin::osek::oil_data> model;
  {
    vedrin::osek::oil_parser parser(context.front_end.shift_jis, modules);
    model = vedrin::osek::build_model(text, input_file, parser, modules);
    text = vedrin::source_text();
    if (!model) return 1;
  }

  // Lint warnings, before the dump as every other finding about the model.
  lint_model(*model, modules);

  // 8. -debug: dump the model to standard output.
  if (options.has("-debug")) model->dump(std::cout);

  // 9. The module files, under a file_guard. The model is handed on
  // to the exit first: nothing that could fail may follow the renames.
  if (leave_model_to_exit) keep_until_exit(model);
  generate_module_files(*model, modules);
  return 0;
}

}  // namespace

int run(int argc, const char* const argv[], std::ostream& diagnostics) {
  // The registry is the program's: nira-import, built on the same base,
  // adds its own texts to it.
  install_modules();
  // Standard output belongs to the process: a failed write of an earlier
  // run's -layout or -debug text is not this run's.
  std::cout.clear();
  // What the steps of the run are given (the command line, the front end's
  // settings, the lint switches, the files it writes itself), and its
  // diagnostics with its language, down to the out-of-memory line of its
  // ending, on the caller's stream: both made here, and gone with the run.
  vedrin::run_context context(diagnostics);
  context.diagnostics.use_module_texts(installed_message_tables());
  // A signal from here on removes the run's temporary and module files.
  const vedrin::interrupt_handling interrupts;
  return exit_status_of(context.diagnostics, [&] { return run_sequence(context, argc, argv); });
}

namespace {

// Holds the working directory of the caller and goes back to it however the
// run ends. Going back cannot be reported from a destructor; it fails only
// when the caller's directory has gone, and then nothing better is left.
class working_directory_change {
 public:
  explicit working_directory_change(const std::string& directory)
      : previous_(std::filesystem::current_path()) {
    // The exception names the directory: the throwing overload of
    // current_path() does not.
    std::error_code ec;
    std::filesystem::current_path(vedrin::host_path(directory), ec);
    if (ec) throw std::filesystem::filesystem_error("cannot enter directory", directory, ec);
  }
  ~working_directory_change() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  working_directory_change(const working_directory_change&) = delete;
  working_directory_change& operator=(const working_directory_change&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace

int run_process(int argc, const char* const argv[]) {
  leave_model_to_exit = true;
  return run(argc, argv, std::cerr);
}

int run_in(const std::vector<std::string>& args, const std::string& working_directory,
           std::ostream& diagnostics) {
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);  // argv[argc] is null, as for main()
  // A directory that cannot be entered ends like any standard exception.
  std::unique_ptr<working_directory_change> change;
  const vedrin::run_diagnostics before_the_run(diagnostics);
  const int entered = exit_status_of(before_the_run, [&] {
    change.reset(new working_directory_change(working_directory));
    return 0;
  });
  if (entered != 0) return entered;
  return run(static_cast<int>(args.size()), argv.data(), diagnostics);
}

}  // namespace nira
