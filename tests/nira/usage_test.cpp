// The usage text as users see it, byte for byte, and the Japanese console
// output decoded back from CP932: the built program is run as a child so
// that what reaches standard error is exactly what is checked.
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"
#include "vedrin/cp932.h"
#include "vedrin/lint.h"

namespace nira_test {
namespace {

using vedrin::cp932_to_utf8;

// The program's own usage text, then one line per module option, then the
// empty line that ends the help.
const char english_help[] =
    "Usage: nira [options] file\n"
    "Options:\n"
    "  -h   --help            Display this information\n"
    "  -lj  --japanese        Use Japanese\n"
    "  -le  --english         Use English\n"
    "  -I <directory>         Add the directory to be searched for header files\n"
    "  -cfg=<file>            Specify the <file> instead of `kernel_cfg.c'\n"
    "  -id=<file>             Specify the <file> instead of `kernel_id.h'\n"
    "  -cpu=<cpu>             Require the processing depend on <cpu>\n"
    "  -tool=<tool>           Require the processing depend on <tool>\n"
    "  -template=<template>   Require the processing depend on <template>\n"
    "  -ovec=<file>           Specify the <file> instead of `m32cvec.inc'\n"
    "  -odep=<file>           The part for which the range was specified with the template file is output to <file>\n"
    "  -sjis                  Enable Shift-JIS in OIL file\n"
    "  -n <directory>         Specify the <directory> where output files\n"
    "  -os=<class>            Specify conformance class (BCC1, BCC2, ECC1, or ECC2)\n"
    "  -osinc=<file>          Put include file in kernel_cfg.c\n"
    "  -withoutinfo           Not output option information of creating file on header\n"
    // module lines
    "  -indirectnm_candrv      Use InDirectNM compatible CANDRV (NON-OS) Module\n"
    "  -indirectnm_canmw       Use InDirectNM compatible CAN MW (NON-OS) Module\n"
    "  -indirectnm_cancom      Use InDirectNM compatible CANCOM (NON-OS) Module\n"
    "  -indirectnm_cannm      Use InDirectNM compatible CANNM (NON-OS) Module\n"
    "\n";

// Not a line-by-line translation: no "-os=" line, "-template=" before
// "-tool=", two blanks after "-h".
const char japanese_help[] =
    "使用方法: nira [options] file\n"
    "オプション:\n"
    "  -h  --help             この情報を表示します\n"
    "  -lj  --japanese        日本語を使用します\n"
    "  -le  --english         英語を使用します\n"
    "  -I <directory>         ヘッダファイルの検索先ディレクトリを追加します\n"
    "  -cfg=<file>            `kernel_cfg.c'の代わりに<file>を指定します\n"
    "  -id=<file>             `kernel_id.h'の代わりに<file>を指定します\n"
    "  -cpu=<cpu>             <cpu>に依存した処理を要求します\n"
    "  -template=<template>   <template>に依存した処理を要求します\n"
    "  -tool=<tool>           <tool>に依存した処理を要求します\n"
    "  -ovec=<file>           `m32cvec.inc'の代わりに<file>を指定します\n"
    "  -odep=<file>           `テンプレートファイルで範囲指定された部分を<file>に出力します\n"
    "  -sjis                  OILファイル内のシフトJISを許可します\n"
    "  -n <directory>         ファイルの出力先として<directory>を指定します\n"
    "  -osinc=<file>          kernel_cfg.cにて<file>をインクルードします\n"
    "  -withoutinfo           ファイルヘッダに生成日時,オプション情報を出力しない\n"
    // module lines
    "  -indirectnm_candrv     非OS InDirectNM対応 CANDRVモジュールを使用します\n"
    "  -indirectnm_canmw         非OS InDirectNM対応 CAN MWモジュールを使用します\n"
    "  -indirectnm_cancom        非OS InDirectNM対応 CANCOMモジュールを使用します\n"
    "  -indirectnm_cannm     非OS InDirectNM対応 CANNMモジュールを使用します\n"
    "\n";

// Only the beginning of the output is compared here, because further options follow this text; a
// later test covers them.
TEST(usage_text, english_help_is_printed_exactly_with_status_1_and_no_file) {
  scoped_temp_dir work;
  process_result r = run_nira({"-h"}, work.path());
  // Asking nira for help ends with status 1, unlike nira-import, whose help ends with 0. Scripts
  // can see this value, so it is pinned.
  EXPECT_EQ(1, r.status);
  // The sizeof counts the terminating null character, hence the - 1. If the output is shorter than
  // the text, substr answers what there is and the comparison fails with both texts shown.
  EXPECT_EQ(english_help, r.err.substr(0, sizeof english_help - 1));
  // The help belongs to standard error, and nothing may reach standard output.
  EXPECT_EQ("", r.out);
  EXPECT_FALSE(std::ifstream(work.file("implementation.oil")).good());
}

// The same checks with -lj in front of -h, so the language is already chosen when the help is
// asked for.
TEST(usage_text, japanese_help_decodes_from_cp932_to_the_expected_text) {
  scoped_temp_dir work;
  process_result r = run_nira({"-lj", "-h"}, work.path());
  EXPECT_EQ(1, r.status);
  // Decoding comes before cutting. The length of japanese_help is counted in UTF-8 bytes, where a
  // kana or kanji usually takes three, against two in CP932, so the same count applied to the raw
  // output would cut at another place.
  EXPECT_EQ(japanese_help, cp932_to_utf8(r.err).substr(0, sizeof japanese_help - 1));
  EXPECT_NE(japanese_help, r.err) << "the text went out as UTF-8";
  EXPECT_FALSE(std::ifstream(work.file("implementation.oil")).good());
}

// The text above is kept as it always was; every other option follows it,
// so that `nira -h' lists every option it accepts, in both languages.
TEST(usage_text, every_option_the_text_does_not_show_follows_it) {
  // One directory serves both languages, since asking for help leaves no file that the second run
  // could find.
  scoped_temp_dir work;
  for (const bool japanese : {false, true}) {
    SCOPED_TRACE(japanese ? "-lj" : "English");
    process_result r = run_nira(japanese ? std::vector<std::string>{"-lj", "-h"} : std::vector<std::string>{"-h"},
                                work.path());
    // The English output goes through the same decoding; its ASCII text comes out unchanged, which
    // the comparison below relies on.
    const std::string help = cp932_to_utf8(r.err);
    const std::string shown = japanese ? japanese_help : english_help;
    // This must be an ASSERT: if the help were shorter than the known text, the substr below would
    // start past its end and throw.
    ASSERT_EQ(shown, help.substr(0, shown.size()));
    const std::string appended = help.substr(shown.size());
    // These are looked for in the appended part alone, so -I has to appear there too, although the
    // text above it already shows that option.
    for (const char* option : {"-I <directory>", "-dbc", "-layout", "-debug", "-W<name>, -Wno-<name>", "-Werror",
                               "--version"}) {
      // The line break and two blanks in front require the option to start a line, and the blank
      // behind it keeps a longer option from passing for a shorter one.
      EXPECT_NE(std::string::npos, appended.find(std::string("\n  ") + option + " ")) << option << "\n" << appended;
    }
    // The names come from the program's own list, so a lint added there without a mention in the
    // help fails here.
    for (const std::string& name : vedrin::lint_names()) {
      EXPECT_NE(std::string::npos, appended.find(" " + name)) << name;
    }
    EXPECT_EQ('\n', help.back());
  }
}

// The whole of standard error is compared. The first row shows that a missing input file is
// reported without the word for "error", and the last that --japanese works like -lj and that the
// template is reported before a.oil, which does not exist either.
TEST(japanese_output, diagnostics_decode_from_cp932) {
  scoped_temp_dir work;
  const struct {
    std::vector<std::string> args;
    const char* text;
  } cases[] = {
      {{"-lj"}, "nira: 入力ファイルが指定されていません\n"},
      {{"-lj", "-nfoo"},
       "nira: エラー: 不正なオプション `-nfoo'\n"
       "nira: 注記: `-n'の値は次の語として指定します: `-n foo'\n"
       "nira: 注記: `nira -h'ですべてのオプションを表示します\n"},
      {{"--japanese", "-template=t.tf", "a.oil"},
       "nira: エラー: ファイル`t.tf'が開けません\nnira: 注記: そのようなファイルはありません\n"},
  };
  // The runs share one directory, which has to stay free of a file t.tf for the last row.
  for (const auto& c : cases) {
    process_result r = run_nira(c.args, work.path());
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(c.text, cp932_to_utf8(r.err));
  }
}

}  // namespace
}  // namespace nira_test
