// Include guards, file names, and save_generated_file — the one place
// generated text reaches the disk, so every way a write can fail must end
// the run instead of leaving a short file behind.
#include "vedrin/cfg_base.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "support/oil_tokens.h"
#include "support/process.h"
#include "support/writer_fixture.h"
#include "vedrin/kernel_cfg.h"
#include "vedrin/kernel_id.h"
#include "vedrin/output_path.h"
#include "vedrin/reporter.h"

namespace fs = std::filesystem;
using nira_test::read_file;
using nira_test::read_generated;
using nira_test::write_file;

namespace {

// A source text of a fixed body under a fixed banner, saved as the run
// saves it; `fail` makes composing the text stop the run first.
class text_writer {
 public:
  text_writer(std::string path, std::string text, bool fail = false)
      : path_(std::move(path)), text_(std::move(text)), fail_(fail) {}
  void save(const vedrin::run_diagnostics& diagnostics) const {
    if (fail_) throw vedrin::reporter::terminator();
    vedrin::save_generated_file(diagnostics, path_,
                                vedrin::kernel_cfg_text("/* head */\n", text_));
  }

 private:
  std::string path_;
  std::string text_;
  bool fail_;
};

// Lists one level of the directory. The iterator promises no order, so the names are sorted to
// make them comparable with a fixed list.
std::vector<std::string> directory_entries(const std::string& directory) {
  std::vector<std::string> names;
  for (fs::directory_iterator it(directory), end; it != end; ++it) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Letters become upper case and punctuation becomes an underscore, while control bytes and bytes
// from 0x7F up turn into a lower-case x and their hex value without padding. The tab in "a\tb.h"
// is byte 9, hence "Ax9B_H". An empty name gives an empty guard.
TEST(include_guard, maps_every_byte_class) {
  const struct {
    std::string file_name;
    std::string guard;
  } cases[] = {
      {"can_drv_def.h", "CAN_DRV_DEF_H"},
      {"Can-Drv 2.h", "CAN_DRV_2_H"},       // minus sign and blank are punctuation
      {"a\tb.h", "Ax9B_H"},                 // control bytes are spelled in hex
      {"x~{}|@!.h", "X_______H"},
      {std::string("\x80\xff\x1f.h"), "x80xffx1f_H"},
      {std::string("\x7f", 1), "x7f"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(vedrin::include_guard(c.file_name), c.guard) << c.file_name;
}

TEST(cfg_base_file_name, cuts_drive_and_directories) {
  const struct {
    std::string path;
    std::string name;
  } cases[] = {
      {"can_nm_def.h", "can_nm_def.h"},     {"out/can_nm_def.h", "can_nm_def.h"},
      {"out\\sub\\x.c", "x.c"},             {"a/b\\c.h", "c.h"},
      {"a\\b/c.h", "c.h"},                  {"C:x.h", "x.h"},
      {"C:\\dir\\x.h", "x.h"},              {"/abs/dir/", ""},
#ifdef _WIN32
      // A CP932 character whose trail byte is that of '\\' is not cut.
      {"out\\\x95\x5c.h", "\x95\x5c.h"},     {"C:\x95\x5c\\x.h", "x.h"},
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(vedrin::path_file_name(c.path), c.name) << c.path;
}

class cfg_base_save : public nira_test::writer_fixture {};

TEST_F(cfg_base_save, writes_text_and_one_more_newline) {
  const std::string path = dir_.file("x.c");
  write_file(path, std::string(500, 'o'));  // longer than the new text: must be truncated
  text_writer(path, "line\n").save(english());
  EXPECT_EQ(read_generated(path), "/* head */\nline\n\n");
  EXPECT_EQ(directory_entries(dir_.path()), std::vector<std::string>{"x.c"});
  EXPECT_EQ(diagnostics(), "");
}

TEST_F(cfg_base_save, header_text_sits_between_guard_lines) {
  const std::string path = dir_.file("can_x-def.h");
  vedrin::save_generated_file(english(), path,
                              vedrin::kernel_id_text("/* head */\n", "can_x-def.h", "body\n"));
  EXPECT_EQ(read_generated(path),
            "/* head */\n#ifndef CAN_X_DEF_H\n#define CAN_X_DEF_H\n\nbody\n"
            "#endif\t/* ! CAN_X_DEF_H */\n\n");
}

TEST_F(cfg_base_save, failing_text_leaves_the_old_file_untouched) {
  const std::string path = dir_.file("x.c");
  write_file(path, "old");
  EXPECT_THROW(text_writer(path, "", true).save(english()), vedrin::reporter::terminator);
  EXPECT_EQ(read_file(path), "old");
}

// A device or FIFO cannot be replaced by a rename, and a FIFO would hold
// the run at its open: either one is refused before anything is opened,
// and the link to it stays as it was.
TEST_F(cfg_base_save, a_link_to_a_device_is_refused_and_left_as_it_is) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string path = dir_.file("x.c");
  fs::create_symlink("/dev/full", path);
  EXPECT_THROW(text_writer(path, "text\n").save(english()), vedrin::reporter::terminator);
  EXPECT_EQ(diagnostics(), "nira: error: cannot create file `" + path + "'\nnira: note: `" + path +
                               "' is a device: a generated file takes the place of a regular file or of a "
                               "symbolic link to one only\n");
  EXPECT_EQ(directory_entries(dir_.path()), std::vector<std::string>{"x.c"});  // only the link
  EXPECT_EQ("/dev/full", fs::read_symlink(path).string());
}

TEST_F(cfg_base_save, unwritable_directory_is_reported_and_no_file_is_left) {
#ifdef _WIN32
  GTEST_SKIP() << "not on Windows: a folder's read-only attribute does not keep new files out";
#else
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
#endif
  const std::string out = dir_.file("out");
  fs::create_directory(out);
  write_file(out + "/x.c", "old");
  fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(text_writer(out + "/x.c", "text\n").save(english()), vedrin::reporter::terminator);
  fs::permissions(out, fs::perms::owner_all);
  EXPECT_EQ(diagnostics(), "nira: error: cannot create file `" + out + "/x.c'\n");
  EXPECT_EQ(directory_entries(out), std::vector<std::string>{"x.c"});
  EXPECT_EQ(read_file(out + "/x.c"), "old");
}

TEST_F(cfg_base_save, missing_directory_or_directory_path_is_reported) {
  for (const std::string& path : {dir_.file("none/x.c"), dir_.path()}) {
    EXPECT_THROW(text_writer(path, "text\n").save(english()), vedrin::reporter::terminator) << path;
  }
  EXPECT_EQ(diagnostics(), "nira: error: cannot create file `" + dir_.file("none/x.c") +
                               "'\nnira: error: cannot create file `" + dir_.path() + "'\nnira: note: `" +
                               dir_.path() +
                               "' is a directory: a generated file takes the place of a regular file or of a "
                               "symbolic link to one only\n");
  EXPECT_EQ(directory_entries(dir_.path()), std::vector<std::string>{});
}

// Replacing the file must not replace a symbolic link that points at it.
TEST_F(cfg_base_save, writes_through_a_link_to_a_regular_file) {
#ifdef _WIN32
  GTEST_SKIP() << "not on Windows: making a symbolic link needs a privilege there (and wine has none)";
#endif
  fs::create_directory(dir_.file("real"));
  write_file(dir_.file("real/x.c"), "old");
  fs::create_symlink(dir_.file("real/x.c"), dir_.file("x.c"));
  text_writer(dir_.file("x.c"), "new\n").save(english());
  EXPECT_TRUE(fs::is_symlink(dir_.file("x.c")));
  EXPECT_EQ(read_generated(dir_.file("real/x.c")), "/* head */\nnew\n\n");
  EXPECT_EQ(directory_entries(dir_.file("real")), std::vector<std::string>{"x.c"});
}

// A link whose file is still to be made: the file appears where the link
// points, through a chain of relative links, and the links stay.
TEST_F(cfg_base_save, a_dangling_link_gets_its_file_and_stays_a_link) {
#ifdef _WIN32
  GTEST_SKIP() << "not on Windows: making a symbolic link needs a privilege there (and wine has none)";
#endif
  fs::create_directory(dir_.file("real"));
  fs::create_symlink("real/y.c", dir_.file("link"));
  fs::create_symlink("link", dir_.file("x.c"));
  text_writer(dir_.file("x.c"), "new\n").save(english());
  EXPECT_EQ("link", fs::read_symlink(dir_.file("x.c")).string());
  EXPECT_EQ("real/y.c", fs::read_symlink(dir_.file("link")).string());
  EXPECT_EQ(read_generated(dir_.file("real/y.c")), "/* head */\nnew\n\n");
}

}  // namespace
