// Files as the host keeps them. Generated files and implementation.oil are
// text in the host's line ends (CR LF on Windows, LF elsewhere, nothing
// else changed), a run replaces the outputs of an earlier run, and on
// Windows every name may be written the Windows way: with a drive letter
// and backslashes, in -I, -n, the input name and an #include.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/host_names.h"
#include "support/process.h"

namespace nira_test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> module_files{"can_com_api.c", "can_com_api.h", "can_com_def.h", "can_com_table.c",
                                            "can_drv_def.h", "can_drv_table.c", "can_nm_def.h",  "can_nm_table.c"};

std::string example() { return read_file(std::string(NIRA_SOURCE_DIR) + "/examples/can_mw.oil"); }

// The middleware of the example, into `out_name` below `directory`.
process_result run_middleware(const std::string& directory, const std::string& out_name,
                              const std::string& input = "can_mw.oil") {
  return run_nira({"-withoutinfo", "-I", data_dir(), "-n", out_name, "-indirectnm_canmw", input}, directory);
}

// implementation.oil and the module files as read from the disk, bytes
// unchanged.
std::map<std::string, std::string> raw_outputs(const std::string& directory, const std::string& out_dir) {
  std::map<std::string, std::string> files{{"implementation.oil", read_file(directory + "/implementation.oil")}};
  for (const std::string& name : module_files) files[name] = read_file(directory + "/" + out_dir + "/" + name);
  return files;
}

std::vector<std::string> entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(host_files, every_generated_file_has_the_line_ends_of_the_host) {
  scoped_temp_dir work;
  write_file(work.file("can_mw.oil"), example());
  fs::create_directory(work.file("out"));
  const process_result r = run_middleware(work.path(), "out");
  ASSERT_EQ(0, r.status) << r.err;
  for (const auto& file : raw_outputs(work.path(), "out")) {
    SCOPED_TRACE(file.first);
    const std::string& text = file.second;
    const auto line_ends = std::count(text.begin(), text.end(), '\n');
    ASSERT_GT(line_ends, 10);
    std::size_t cr_lf = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++cr_lf;
#ifdef _WIN32
    EXPECT_EQ(static_cast<std::size_t>(line_ends), cr_lf);
#else
    EXPECT_EQ(0u, cr_lf);
#endif
    EXPECT_EQ(cr_lf, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')));  // no lone CR
  }
}

// The files are saved through a temporary file renamed over the target;
// on Windows the rename must replace a target that exists.
TEST(host_files, a_run_replaces_the_files_of_an_earlier_run) {
  scoped_temp_dir fresh;
  write_file(fresh.file("can_mw.oil"), example());
  fs::create_directory(fresh.file("out"));
  ASSERT_EQ(0, run_middleware(fresh.path(), "out").status);

  scoped_temp_dir work;
  write_file(work.file("can_mw.oil"), example());
  const std::string old_text(100000, 'o');  // longer than any new text: no tail may survive
  write_file(work.file("implementation.oil"), old_text);
  for (const std::string& name : module_files) write_file(work.file("out/" + name), old_text);
  const process_result r = run_middleware(work.path(), "out");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ("", r.err);
  EXPECT_EQ(raw_outputs(fresh.path(), "out"), raw_outputs(work.path(), "out"));
  EXPECT_EQ(module_files, entries(work.file("out")));  // no temporary file left behind
}

// Names outside ASCII as the host keeps them: one CP932 holds, one it
// holds in part, one it cannot hold at all. On Windows every one works on
// any locale, since the command line is read as UTF-16.
struct outside_ascii_case {
  const char* utf8;
  std::string printed;  // in diagnostics on Windows and in the banners: CP932 or escapes
  std::string ascii;    // in the comment of the CAN database
};
const outside_ascii_case names_outside_ascii[] = {
    {"\u30c4\u30fc\u30eb", "\x83\x63\x81\x5b\x83\x8b", "\\u30C4\\u30FC\\u30EB"},
    {"\u51fa\u529b-\u00e4", "\x8f\x6f\x97\xcd-\\u00E4", "\\u51FA\\u529B-\\u00E4"},
    {"\u00e9t\u20ac", "\\u00E9t\\u20AC", "\\u00E9t\\u20AC"},
};

// The same run with every name outside ASCII: the input's folder and file,
// the -I folder and the -n folder, which the run makes.
TEST(host_files, names_outside_ascii_name_the_same_files) {
  scoped_temp_dir reference;
  write_file(reference.file("can_mw.oil"), example());
  fs::create_directory(reference.file("out"));
  ASSERT_EQ(0, run_middleware(reference.path(), "out").status);

  for (const outside_ascii_case& c : names_outside_ascii) {
    const std::string name = host_name_of_utf8(c.utf8);
    SCOPED_TRACE(c.ascii);
    scoped_temp_dir work;
    write_file(work.file(name + "/" + name + ".oil"), example());
    for (const auto& entry : fs::directory_iterator(data_dir())) {
      const std::string file = entry.path().filename().string();
      write_file(work.file(name + "-data/" + file), read_file(data_dir() + "/" + file));
    }
    const process_result r = run_nira({"-withoutinfo", "-I", name + "-data", "-n", name, "-indirectnm_canmw",
                                       name + "/" + name + ".oil"},
                                      work.path());
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_EQ(raw_outputs(reference.path(), "out"), raw_outputs(work.path(), name));
  }
}

// The command line in the banners is CP932 and in the CAN database ASCII,
// with escapes for what they cannot hold, never the bytes of the host's
// own encoding.
TEST(host_files, names_outside_ascii_in_the_banners_and_the_database) {
  for (const outside_ascii_case& c : names_outside_ascii) {
    const std::string name = host_name_of_utf8(c.utf8);
    SCOPED_TRACE(c.ascii);
    scoped_temp_dir work;
    write_file(work.file("can_mw.oil"), example());
    fs::create_directory(work.file(name));
    const process_result r =
        run_nira({"-I", data_dir(), "-n", name, "-dbc", "-indirectnm_canmw", "can_mw.oil"}, work.path());
    ASSERT_EQ(0, r.status) << r.err;
    const std::string arguments = " -n " + c.printed + " -dbc -indirectnm_canmw can_mw.oil\n";
    EXPECT_NE(std::string::npos, read_generated(work.file(name + "/can_nm_def.h")).find(arguments));
    const std::string dbc = read_generated(work.file(name + "/can_com.dbc"));
    EXPECT_NE(std::string::npos, dbc.find(" -n " + c.ascii + " -dbc -indirectnm_canmw can_mw.oil\";\n")) << dbc;
  }
}

// Diagnostics name files in the console's CP932, as the banners do: a name
// the command line gives shows its characters (an escape where CP932 has
// none), at the head of a line as inside a message, while a name that an
// OIL file includes, CP932 like the file, keeps its bytes.
TEST(host_files, names_outside_ascii_in_diagnostics) {
  scoped_temp_dir work;
  const std::string folder = host_name_of_utf8("\u30c4\u00e4");
  write_file(work.file(folder + "/bad.oil"), "CPU");
  write_file(work.file("include.oil"), "#include \"\x83\x63.oil\"\n");
  const struct {
    std::string input;
    std::string first_line_begins;
    std::string also_holds;
  } cases[] = {
      {folder + "/none.oil", "nira: error: cannot open file `\x83\x63\\u00E4/none.oil'\n", ""},
      {folder + "/bad.oil", "nira: \x83\x63\\u00E4/bad.oil:1: error: ", ""},
      {"include.oil", "nira: include.oil:1: error: ", "/\x83\x63.oil"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_line_begins);
    const process_result r = run_nira({"-I", data_dir(), c.input}, work.path());
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(0u, r.err.find(c.first_line_begins)) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(c.also_holds)) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("\\x")) << r.err;  // no byte needed quoting
  }
}

#ifdef _WIN32

std::string backslashed(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// Under wine the data folder is on Z: and the temporary folder on C:, so
// the runs below cross drives as well.
TEST(windows_paths, drive_letters_and_backslashes_name_the_same_files) {
  scoped_temp_dir reference;
  write_file(reference.file("cfg/can_mw.oil"), example());
  fs::create_directories(reference.file("out/can"));
  ASSERT_EQ(0, run_middleware(reference.path(), "out/can", "cfg/can_mw.oil").status);

  // The example split in two: the CPU section comes from cfg\parts\, named
  // relative to the including file with a backslash.
  const std::string text = example();
  const std::string include_line = "#include \"implementation.oil\"\n";
  const std::size_t cut = text.find(include_line) + include_line.size();
  scoped_temp_dir work;
  write_file(work.file("cfg/can_mw.oil"), text.substr(0, cut) + "#include \"parts\\cpu.oil\"\n");
  write_file(work.file("cfg/parts/cpu.oil"), text.substr(cut));
  fs::create_directories(work.file("out/can"));
  const std::string input = backslashed(work.file("cfg/can_mw.oil"));
  ASSERT_EQ(':', input[1]) << input;
  const process_result r = run_nira(
      {"-withoutinfo", "-I", backslashed(data_dir()), "-n", "out\\can", "-indirectnm_canmw", input}, work.path());
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ("", r.err);
  EXPECT_EQ(raw_outputs(reference.path(), "out/can"), raw_outputs(work.path(), "out\\can"));
}

TEST(windows_paths, diagnostics_and_the_banner_name_files_as_typed) {
  scoped_temp_dir work;
  const std::string missing = backslashed(work.file("cfg\\none.oil"));
  process_result r = run_nira({"-I", backslashed(data_dir()), missing}, work.path());
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("nira: error: cannot open file `" + missing + "'\n" + "nira: note: there is no such file\n", r.err);

  write_file(work.file("can_mw.oil"), example());
  fs::create_directories(work.file("out/can"));
  const std::string data = backslashed(data_dir());
  r = run_nira({"-I", data, "-n", "out\\can", "-indirectnm_canmw", "can_mw.oil"}, work.path());
  ASSERT_EQ(0, r.status) << r.err;
  // The program's own directory is left out, as for a program on the PATH.
  const std::string banner_line = "\n *  nira.exe -I " + data + " -n out\\can -indirectnm_canmw can_mw.oil\n */\n";
  EXPECT_NE(std::string::npos, read_generated(work.file("out/can/can_nm_def.h")).find(banner_line));
}

// Redirected, the messages keep CP932 and write what it cannot hold as
// escapes; a word with half a surrogate pair is refused before anything
// is written.
TEST(windows_paths, names_in_messages_and_words_that_are_no_utf16) {
  scoped_temp_dir work;
  const std::string missing = host_name_of_utf8("\u30c4\u00e4\\none.oil");
  process_result r = run_nira({"-I", data_dir(), missing}, work.path());
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(0u, r.err.find("nira: error: cannot open file `\x83\x63\\u00E4\\none.oil'\n")) << r.err;

  scoped_temp_dir fresh;
  write_file(fresh.file("can_mw.oil"), example());
  r = run_nira({"-I", data_dir(), "-n", "out\xfd" "D83D", "-indirectnm_canmw", "can_mw.oil"}, fresh.path());
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("nira: error: `out\\uD83D' is not valid UTF-16: it holds half of a surrogate pair\n", r.err);
  EXPECT_FALSE(fs::exists(fresh.file("implementation.oil")));
}

// The package's layout (bin\nira.exe beside share\nira\) in a folder
// with a blank: the note under a forgotten -I names that share\nira, as
// cmd takes it.
TEST(windows_paths, the_definition_folder_note_names_the_folder_beside_nira_exe) {
  scoped_temp_dir work;
  const std::string package = backslashed(work.file("my nira"));
  fs::create_directories(work.file("my nira/bin"));
  fs::copy_file(NIRA_BINARY, work.file("my nira/bin/nira.exe"));
  fs::create_directories(work.file("my nira/share/nira"));
  write_file(work.file("can_mw.oil"), example());
  const process_result r =
      run_process(package + "\\bin\\nira.exe", {"-n", "out", "-indirectnm_canmw", "can_mw.oil"}, work.path());
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos, r.err.find("note: the definition files of the modules are found along -I: `-I \"" +
                                          package + "\\share\\nira\"' where nira is installed"))
      << r.err;
}

#endif

}  // namespace
}  // namespace nira_test
