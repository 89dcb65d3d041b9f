// Input made to hurt: every case runs the built program as a child under a
// small stack, so that a crash, a hang or recursion that grows with the
// input shows as a signal or a timeout instead of passing by luck. Bad input
// must end with a clear diagnostic and status 1; input that only looks odd
// (no final newline, CR LF line ends) must give the normal result.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"
#include "support/text_edits.h"
#include "vedrin/osek/oil_grammar.h"

namespace nira_test {
namespace {

// Deep enough for every bounded recursion of the program, far too small for
// one stack frame per list item or nesting level of these inputs. The
// sanitizers' red zones make every frame bigger.
#if defined(__SANITIZE_ADDRESS__)
const char stack_kilobytes[] = "4096";
#else
const char stack_kilobytes[] = "1024";
#endif

// Runs nira with `args` in `directory`, under the small stack. Windows
// fixes the stack when a program is linked, so there the build makes a copy
// of the program with a stack of 1024 KiB (tests/CMakeLists.txt).
process_result run_with_small_stack(const std::vector<std::string>& args, const std::string& directory) {
#ifdef _WIN32
  return run_process(NIRA_SMALL_STACK_BINARY, args, directory);
#else
  std::vector<std::string> shell{"-c", std::string("ulimit -s ") + stack_kilobytes + " && exec \"$0\" \"$@\"",
                                 NIRA_BINARY};
  shell.insert(shell.end(), args.begin(), args.end());
  return run_process("/bin/sh", shell, directory);
#endif
}

// A device that opens and never ends, or (NUL) has nothing to read.
#ifdef _WIN32
const std::string device = "NUL";
#else
const std::string device = "/dev/zero";
#endif

std::string repeated(const std::string& text, int times) {
  std::string result;
  result.reserve(text.size() * times);
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// A CAN driver configuration that generates both driver files. The line
// numbers of the diagnostics below count from its first line.
std::string valid_configuration() {
  return "#include \"implementation.oil\"\n"                      // 1
         "CPU hostile {\n"
         "  CANCOMMON common { MAINCYCLE = 10; SOURCEID = 0x005; IDBASE = 0x010;\n"
         "    WINDOWMASK = 0x7F0; COMUSERCVINT = FALSE; } : \"NM window\";\n"
         "  CANDRV can0 {\n"                                          // 5
         "    BAUDRATE = 500; CHANNEL = 0; CLOCK = 20; NUMTQ = 20;\n"  // 6
         "    PORTIN = 83; PORTOUT = 82; USESLEEPMODE = FALSE; CANRCVINT = FALSE;\n"
         "    USENMSND = FALSE; USECOMSND = TRUE; USENMRCV = FALSE; USEPOLRCV = TRUE;\n"
         "    USECOMRCV = FALSE; USEERRCALL = TRUE;\n"
         "    WKUPINTLEVEL = 1; RCVINTLEVEL = 2; SNDINTLEVEL = 3; ERRINTLEVEL = 4;\n"
         "    RCVCANID = 0x100; RCVCANID = 0x123;\n"
         "  } : \"controller of channel 0\";\n"
         "};\n";  // 13
}

const char head[] = "#include \"implementation.oil\"\n";

int lines_of(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string random_bytes(std::size_t size) {
  std::mt19937 generator(20261222);  // fixed: the same bytes on every run
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
  return bytes;
}

std::string nested_parameter_values(int levels) {
  return std::string(head) + "CPU c {\n  CANDRV d { BAUDRATE = " + repeated("X { A = ", levels) + "1;" +
         repeated(" };", levels) + " };\n};\n";
}

std::string nested_definitions(int levels) {
  return "OIL_VERSION = \"2.5\";\nIMPLEMENTATION i {\n  CANCOMMON { " + repeated("ENUM [ A { ", levels) +
         "UINT32 X;" + repeated(" } ] E;", levels) + " };\n};\nCPU c { };\n";
}

std::string many_objects(int count) {
  std::string text = std::string(head) + "CPU c {\n";
  for (int i = 0; i < count; ++i) text += "  CANCOMMON c" + std::to_string(i) + " {};\n";
  return text + "};\n";
}

struct hostile_case {
  const char* name;
  std::function<std::string()> input;  // config.oil
  std::string diagnostics;             // the whole of standard error
};

TEST(hostile_input, ends_with_one_clear_diagnostic_and_status_1) {
  using vedrin::osek::oil_grammar::max_definition_nesting;
  using vedrin::osek::oil_grammar::max_value_nesting;
  const hostile_case cases[] = {
      {"empty_file", [] { return std::string(); },
       "nira: error: syntax error before `EOF'\n"
       "nira: note: `config.oil' is empty: it holds nothing but blank lines and comments\n"
       "nira: note: a configuration begins with `#include \"implementation.oil\"', which gives OIL_VERSION "
       "and the IMPLEMENTATION section\n"},
      {"nul_byte",
       [] { return edited(valid_configuration(), {{"CANDRV can0", std::string("CANDRV \0can0", 12)}}); },
       std::string("nira: config.oil:5: error: syntax error before `") + '\0' + "'\n" +
           "nira: config.oil:5: note: expected a name after `CANDRV'\n"},
      // A lone CR ends no line, so the #include line runs to the end of the
      // file and everything after the directive on it is ignored.
      {"lone_cr_line_ends",
       [] {
         std::string text = valid_configuration();
         for (char& c : text) c = c == '\n' ? '\r' : c;
         return text;
       },
       "nira: implementation.oil:8: error: syntax error before `EOF'\n"
       "nira: implementation.oil:8: note: expected `CPU' after `;'\n"},
      {"string_never_ends",
       [] { return edited(valid_configuration(), {{"BAUDRATE = 500;", "BAUDRATE = \"500;"}}); },
       // Reported where the text ends: strings may span lines. The quote
       // opened on line 6 closes at the description on line 12, so the
       // string that never ends is the one that opens there.
       "nira: config.oil:" + std::to_string(lines_of(valid_configuration())) + ": error: unterminated string\n" +
           "nira: config.oil:12: note: the string starts here\n"},
      {"comment_never_ends", [] { return valid_configuration() + "/* to the end"; },
       "nira: config.oil:" + std::to_string(lines_of(valid_configuration()) + 1) +
           ": error: unterminated comment\n" + "nira: config.oil:" +
           std::to_string(lines_of(valid_configuration()) + 1) + ": note: the comment starts here\n"},
      {"includes_itself", [] { return std::string("#include \"config.oil\"\n"); },
       "nira: fatal error: too much nesting level for #include files\n"
       "nira: config.oil:1: note: `config.oil' includes `config.oil' here\n"
       "nira: config.oil:1: note: `config.oil' is being read already: the includes form a loop\n"},
      {"include_cycle", [] { return std::string("#include \"cycle/a.oil\"\n"); },
       "nira: fatal error: too much nesting level for #include files\n"
       "nira: cycle/a.oil:1: note: `cycle/a.oil' includes `cycle/b.oil' here\n"
       "nira: cycle/b.oil:1: note: `cycle/b.oil' includes `cycle/a.oil' here\n"
       "nira: cycle/b.oil:1: note: `cycle/a.oil' is being read already: the includes form a loop\n"},
      {"include_names_a_directory", [] { return std::string("#include \"cycle\"\n"); },
       // A directory is no candidate, so the search goes on to the -I directory.
       "nira: config.oil:1: error: " + data_dir() + "/cycle: no such file\n" +
           "nira: config.oil:1: note: looked for it as cycle, " + data_dir() + "/cycle\n" +
           "nira: config.oil:1: note: the #include names `cycle'; the folders searched are ., " + data_dir() + "\n"},
      {"include_names_a_device", [] { return "#include \"" + device + "\"\n"; },
       "nira: config.oil:1: error: cannot open file `" + device + "'\n" + "nira: config.oil:1: note: `" + device +
           "' is a device, not a file\n"},
      {"million_nested_parameter_values", [] { return nested_parameter_values(1000000); },
       "nira: config.oil:3: error: nesting of parameter values deeper than " +
           std::to_string(max_value_nesting) + " levels\n"},
      {"million_nested_definitions", [] { return nested_definitions(1000000); },
       "nira: config.oil:3: error: nesting of attribute definitions deeper than " +
           std::to_string(max_definition_nesting) + " levels\n"},
      {"two_hundred_thousand_objects", [] { return many_objects(200000); },
       "nira: config.oil:4: error: too many CANCOMMON objects\n"
       "nira: config.oil:3: note: the first CANCOMMON object is `c0', declared here; a "
       "configuration holds one CANCOMMON object\n"},
      {"decimal_beyond_64_bits",
       [] { return edited(valid_configuration(), {{"BAUDRATE = 500", "BAUDRATE = 18446744073709551616"}}); },
       "nira: config.oil:6: error: `18446744073709551616' is out of range\n" "nira: config.oil:6: note: `BAUDRATE' of CANDRV `can0' takes one of 125, 250, 500, 1000\n"},
      {"hexadecimal_beyond_64_bits",
       [] { return edited(valid_configuration(), {{"BAUDRATE = 500", "BAUDRATE = 0x" + std::string(40, 'F')}}); },
       "nira: config.oil:6: error: `0x" + std::string(40, 'F') + "' is out of range\n" + "nira: config.oil:6: note: `BAUDRATE' of CANDRV `can0' takes one of 125, 250, 500, 1000\n"},
      {"negative_beyond_64_bits",
       [] { return edited(valid_configuration(), {{"BAUDRATE = 500", "BAUDRATE = -" + std::string(30, '9')}}); },
       "nira: config.oil:6: error: `-" + std::string(30, '9') + "' is out of range\n" + "nira: config.oil:6: note: `BAUDRATE' of CANDRV `can0' takes one of 125, 250, 500, 1000\n"},
  };
  for (const hostile_case& c : cases) {
    SCOPED_TRACE(c.name);
    scoped_temp_dir work;
    write_file(work.file("config.oil"), c.input());
    write_file(work.file("cycle/a.oil"), "#include \"b.oil\"\n");
    write_file(work.file("cycle/b.oil"), "#include \"a.oil\"\n");
    const process_result r =
        run_with_small_stack({"-I", data_dir(), "-n", "out", "-indirectnm_candrv", "config.oil"}, work.path());
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(c.diagnostics, r.err);
    EXPECT_FALSE(std::filesystem::exists(work.file("out")));
  }
}

TEST(hostile_input, random_bytes_end_in_an_error_diagnostic) {
  for (std::size_t size : {1u, 100u, 100000u}) {
    SCOPED_TRACE(size);
    scoped_temp_dir work;
    write_file(work.file("config.oil"), random_bytes(size));
    const process_result r =
        run_with_small_stack({"-I", data_dir(), "-n", "out", "-indirectnm_candrv", "config.oil"}, work.path());
    EXPECT_EQ(1, r.status);
    // The error comes last but for the notes that explain it; a note quotes
    // no more of the input than fits in a line.
    std::istringstream lines(r.err);
    std::string line, last;
    while (std::getline(lines, line)) {
      EXPECT_EQ(0u, line.compare(0, 6, "nira: ")) << line;
      if (line.find(": note: ") == std::string::npos) {
        last = line;
      } else {
        EXPECT_LT(line.size(), 400u) << line;
      }
    }
    EXPECT_NE(std::string::npos, last.find("error: ")) << last;
  }
}

TEST(hostile_input, a_device_is_no_input_file) {
  scoped_temp_dir work;
  const process_result r = run_with_small_stack({"-I", data_dir(), device}, work.path());
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("nira: error: cannot open file `" + device + "'\n" + "nira: note: `" + device +
                "' is a device, not a file\n",
            r.err);
}

// The files of the run below `directory`/out.
std::map<std::string, std::string> generated_files(const std::string& directory) {
  std::map<std::string, std::string> files;
  const std::filesystem::path out = std::filesystem::path(directory) / "out";
  if (!std::filesystem::exists(out)) return files;
  for (std::filesystem::directory_iterator it(out), end; it != end; ++it) {
    files[it->path().filename().string()] = read_generated(it->path().string());
  }
  return files;
}

TEST(hostile_input, odd_but_valid_text_gives_the_normal_result) {
  const struct {
    const char* name;
    std::function<std::string(const std::string&)> from_valid;
  } cases[] = {
      {"no_final_newline", [](const std::string& text) { return text.substr(0, text.size() - 1); }},
      {"cr_lf_line_ends",
       [](const std::string& text) {
         std::string result;
         for (char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return result;
       }},
      // The object name appears in no generated line, so the files stay
      // the same whatever its length.
      {"megabyte_identifier",
       [](const std::string& text) { return edited(text, {{"CANDRV can0", "CANDRV " + std::string(1 << 20, 'n')}}); }},
  };
  const std::vector<std::string> args{"-withoutinfo", "-I", data_dir(), "-n", "out", "-indirectnm_candrv", "config.oil"};
  scoped_temp_dir reference;
  write_file(reference.file("config.oil"), valid_configuration());
  ASSERT_EQ(0, run_with_small_stack(args, reference.path()).status);
  const std::map<std::string, std::string> expected = generated_files(reference.path());
  ASSERT_EQ(2u, expected.size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scoped_temp_dir work;
    write_file(work.file("config.oil"), c.from_valid(valid_configuration()));
    const process_result r = run_with_small_stack(args, work.path());
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(expected, generated_files(work.path()));
  }
}

}  // namespace
}  // namespace nira_test
