/*
 * Builds two C units around the generated headers and hands them, with the generated .c files, to
 * one compiler run. compile_output lists the headers, takes the macro names from can_com_api.h and
 * has application_unit write the unit twice, once with that header early and once with it last,
 * since a name clash may show in only one of the orders. The units and the object file go to a
 * temporary folder, and success is judged by the compiler's exit status alone.
 */
#include "support/output_compile.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/process.h"

namespace nira_test {

namespace fs = std::filesystem;

namespace {

// Each generated header with the stand-in target headers that must come
// before and after it, as the generated sources include them.
struct header_frame {
  const char* generated;
  std::vector<const char*> before;
  std::vector<const char*> after;
};

// The order of the entries is the order in which application_unit includes them: driver, NM, COM.
const std::vector<header_frame>& header_frames() {
  static const std::vector<header_frame> frames = {
      {"can_drv_def.h", {"can_drv_csw.h"}, {"can_drv_ext.h"}},
      {"can_nm_def.h", {"can_nm_csw.h"}, {"can_nm_ext.h"}},
      {"can_com_def.h", {}, {"can_com_ext.h"}},
  };
  return frames;
}

void include(std::string& unit, const std::string& header) { unit += "#include \"" + header + "\"\n"; }

void include_framed(std::string& unit, const header_frame& frame) {
  for (const char* header : frame.before) include(unit, header);
  include(unit, frame.generated);
  for (const char* header : frame.after) include(unit, header);
}

bool has(const std::vector<std::string>& headers, const std::string& name) {
  return std::find(headers.begin(), headers.end(), name) != headers.end();
}

// Looks only at the folder itself, not below it. The names are sorted because directory iteration
// has no specified order.
std::vector<std::string> files_with_extension(const std::string& directory, const std::string& extension) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    if (entry.path().extension() == extension) found.push_back(entry.path().filename().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::vector<std::string> access_macros(const std::string& api_header) {
  std::vector<std::string> macros;
  std::istringstream lines(api_header);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string directive, name, body;
    // "#define  BRAKE_PEDAL\tapi_rcvdata[0]..." splits at blanks and tabs into three words; a
    // define without a body, such as an include guard, fails the third read and is skipped.
    if (!(words >> directive >> name >> body) || directive != "#define") continue;
    if (body.rfind("api_rcvdata[", 0) == 0 || body.rfind("api_snddata[", 0) == 0) {
      macros.push_back(name);
    }
  }
  return macros;
}

std::string application_unit(const std::vector<std::string>& headers,
                             const std::vector<std::string>& macros, bool api_first,
                             const std::string& function_name) {
  std::string unit = "/* An application unit of the CAN middleware. */\n";
  include(unit, "can_cmn.h");
  const bool api = has(headers, "can_com_api.h");
  if (api_first && api) {
    // Included without looking for it in headers. The loop below includes it again when it is
    // listed, so it has to tolerate a second inclusion.
    include(unit, "can_com_def.h");
    include(unit, "can_com_api.h");
  }
  for (const header_frame& frame : header_frames()) {
    if (has(headers, frame.generated)) include_framed(unit, frame);
  }
  for (const std::string& header : headers) {  // a header this list does not know yet
    const bool known = header == "can_com_api.h" ||
                       std::any_of(header_frames().begin(), header_frames().end(),
                                   [&](const header_frame& f) { return header == f.generated; });
    if (!known) include(unit, header);
  }
  if (!api_first && api) include(unit, "can_com_api.h");

  // The function is external and the units are linked together, so each unit needs a name of its
  // own.
  unit += "unsigned long " + function_name + "(void);\n";
  unit += "unsigned long " + function_name + "(void) {\n\tunsigned long sum = 0;\n";
  for (const std::string& macro : macros) {
    // For BRAKE_PEDAL this writes "BRAKE_PEDAL = 1;" and "sum += BRAKE_PEDAL;", so the macro must
    // expand to something that can be assigned as well as read.
    unit += "\t" + macro + " = 1;\n\tsum += " + macro + ";\n";
  }
  unit += "\treturn sum;\n}\n";
  return unit;
}

compile_result compile_output(const std::string& output_dir) {
  const std::vector<std::string> headers = files_with_extension(output_dir, ".h");
  std::vector<std::string> macros;
  if (has(headers, "can_com_api.h")) macros = access_macros(read_file(output_dir + "/can_com_api.h"));

  scoped_temp_dir scratch;
  write_file(scratch.file("application_api_first.c"),
             application_unit(headers, macros, true, "application_api_first"));
  write_file(scratch.file("application_api_last.c"),
             application_unit(headers, macros, false, "application_api_last"));

  // With -r undefined symbols are left for a later link, so functions of the target need no
  // definition here, while a symbol defined twice still fails. The compiler runs in the scratch
  // folder, so output_dir has to be an absolute path.
  std::vector<std::string> args = {"-std=c99", "-Wall", "-Werror", "-nostdlib", "-r",
                                   "-o", "middleware.o", "-I" + output_dir,
                                   "-I" + test_dir() + "/fixtures/target"};
  for (const std::string& source : files_with_extension(output_dir, ".c")) {
    args.push_back(output_dir + "/" + source);
  }
  args.push_back("application_api_first.c");
  args.push_back("application_api_last.c");
  const process_result r = run_process("/usr/bin/cc", args, scratch.path());
  compile_result result;
  result.ok = r.status == 0;
  result.output = r.out + r.err;
  return result;
}

}  // namespace nira_test
