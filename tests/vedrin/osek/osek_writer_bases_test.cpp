// The OSEK writer bases: both banner forms, the section order of a source
// file, and the module functions found by the writer's module key. A
// test-only module stands in for the CAN modules, so no model is needed.
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "vedrin/osek/banner.h"
#include "vedrin/osek/osek_kernel_cfg_base.h"
#include "vedrin/osek/osek_kernel_id_base.h"
#include "vedrin/osek/osek_sg_factory.h"
#include "vedrin/osek/osek_sub_factory.h"
#include "support/writer_fixture.h"

using namespace vedrin;
using namespace vedrin::osek;

namespace {

// Its functions show which writer they were given and in which order they run.
class probe_module : public osek_sub_factory {
 public:
  using osek_sub_factory::osek_sub_factory;
  bool is_enabled(std::string&) const override { return true; }

  std::shared_ptr<const kernel_cfg_function_list> kernel_cfg_functions() const override {
    static const auto list = std::make_shared<const kernel_cfg_function_list>(kernel_cfg_function_list{
        [](const kernel_cfg& writer, std::ostream& out) {
          out << "first " << writer.initial_blocks("PROBE").size() << "\n";
        },
        [](const kernel_cfg& writer, std::ostream& out) {
          out << "second " << writer.header_path() << "\n";
        }});
    return list;
  }
  std::shared_ptr<const kernel_id_function_list> kernel_id_functions() const override {
    static const auto list = std::make_shared<const kernel_id_function_list>(kernel_id_function_list{
        [](const kernel_id& writer, std::ostream& out) {
          const kernel_id::id_list* ids = writer.id_numbers("PROBE");
          out << "ids " << (ids ? ids->size() : 0) << "\n";
        }});
    return list;
  }
};

class probe_source : public osek_kernel_cfg_base {
 public:
  explicit probe_source(const std::string& module_key, const std::string& path = "probe.c")
      : osek_kernel_cfg_base(module_key, path, "probe_def.h") {}
  void write_includes(std::ostream& out) override { out << "#include \"probe_def.h\"\n"; }
};

// The default path has a directory in it, while the expected banner and the include guard are made
// from the file name alone: out/probe_def.h gives PROBE_DEF_H.
class probe_header : public osek_kernel_id_base {
 public:
  explicit probe_header(const std::string& module_key, const std::string& path = "out/probe_def.h")
      : osek_kernel_id_base(module_key, path) {}
};

// The forwarding reference takes both a named writer and a temporary, so a test can build the
// writer within the call.
template <class Writer>
std::string text_of(Writer&& writer) {
  std::ostringstream out;
  writer.write(out);
  return out.str();
}

// Installs a main factory with the chosen options and the probe module as
// the current factory of the test.
class osek_writer_bases : public nira_test::writer_fixture {
 protected:
  // The current factory is shared by the whole test program; left in place, it would carry this
  // test's options and module into the next one.
  ~osek_writer_bases() override { current_factory().reset(); }

  void install(bool without_info) {
    cmdline::option_array options;
    if (without_info) options.add("-withoutinfo", "");
    auto main = std::make_shared<osek_sg_factory>(run_context{options, "nira -n out */x.oil", "2.5"});
    current_factory() = main;
    module_ = std::make_shared<probe_module>(main);
    main->register_module("probe", module_);
  }
  std::shared_ptr<probe_module> module_;
};

TEST_F(osek_writer_bases, source_without_info_in_section_order) {
  install(true);
  probe_source writer("probe");
  writer.add_initial_block("PROBE", std::make_shared<osek_kernel_cfg_base::initial_block>());
  EXPECT_EQ(text_of(writer),
            "/*\n *  probe.c\n *  NIRA Version 2.11\n */\n"
            "#include \"probe_def.h\"\nfirst 1\nsecond probe_def.h\n");
}

// The short header banner has one blank after the star where the short source banner has two. No
// identifiers were added, hence "ids 0".
TEST_F(osek_writer_bases, header_without_info_uses_one_blank) {
  install(true);
  EXPECT_EQ(text_of(probe_header("probe")),
            "/*\n * probe_def.h\n * NIRA Version 2.11\n */\n"
            "#ifndef PROBE_DEF_H\n#define PROBE_DEF_H\n\nids 0\n#endif\t/* ! PROBE_DEF_H */\n");
}

// The full banner: file name, ctime date, version, and the command line
// as typed, except that "*/" cannot close the comment early.
TEST_F(osek_writer_bases, full_banner_holds_date_and_command_line) {
  install(false);
  // The date changes from run to run, so only its form is checked. The file name pattern fits both
  // the source and the header, and the command line must appear with a backslash between star and
  // slash.
  const std::regex banner(
      "/\\*\n \\*  probe(_def)?\\.[ch]\n"
      " \\*  [A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n"
      " \\*  NIRA Version 2\\.11\n \\*  nira -n out \\*\\\\/x\\.oil\n \\*/\n");
  const std::string source = text_of(probe_source("probe"));
  const std::string header = text_of(probe_header("probe"));
  std::smatch match;
  ASSERT_TRUE(std::regex_search(source, match, banner)) << source;
  // regex_search also finds a match further in, so the position shows that nothing comes before
  // the banner.
  EXPECT_EQ(match.position(0), 0);
  // 22 is the length of the expected include line, which must follow the banner directly.
  EXPECT_EQ(source.substr(match.length(0), 22), "#include \"probe_def.h\"");
  ASSERT_TRUE(std::regex_search(header, match, banner)) << header;
  EXPECT_EQ(match.position(0), 0);
  EXPECT_EQ(header.substr(match.length(0)), "#ifndef PROBE_DEF_H\n#define PROBE_DEF_H\n\nids 0\n"
                                            "#endif\t/* ! PROBE_DEF_H */\n");
}

TEST_F(osek_writer_bases, unknown_module_key_writes_no_functions) {
  install(true);
  EXPECT_EQ(text_of(probe_source("nothing")),
            "/*\n *  probe.c\n *  NIRA Version 2.11\n */\n"
            "#include \"probe_def.h\"\n");
  EXPECT_EQ(text_of(probe_header("nothing")),
            "/*\n * probe_def.h\n * NIRA Version 2.11\n */\n"
            "#ifndef PROBE_DEF_H\n#define PROBE_DEF_H\n\n#endif\t/* ! PROBE_DEF_H */\n");
}

TEST(comment_safe, only_comment_ends_are_broken) {
  const struct {
    std::string typed;
    std::string written;
  } cases[] = {
      {"nira -n out x.oil", "nira -n out x.oil"},
      {"*/", "*\\/"},
      {"a**/b*/", "a**\\/b*\\/"},
      {"*/*/", "*\\/*\\/"},
      {"/* a * / b */", "/* a * / b *\\/"},
      {"*", "*"},
      {"/", "/"},
      {"a*\\\n/b", "a*\\ /b"},
      {"c*?\?/\r/d", "c*?\?/ /d"},
  };
  for (const auto& c : cases) EXPECT_EQ(comment_safe(c.typed), c.written) << c.typed;
}

}  // namespace
