#include "vedrin/front_end_lint.h"

#include <iterator>
#include <sstream>

#include "vedrin/cp932_quote.h"
#include "vedrin/diagnostic_notes.h"
#include "vedrin/front_end_notes.h"
#include "vedrin/input_file.h"
#include "vedrin/lint.h"
#include "vedrin/own_text.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {

const char sjis_backslash[] =
    "the last byte of this line, 0x5C, ends a Shift-JIS character but reads as a backslash "
    "without -sjis: line %1% is swallowed into this one";
const char sjis_backslash_fix[] =
    "without -sjis a backslash at the end of a line joins the next line to it, also in a `//' "
    "comment; give -sjis, or end the line with another character";
const char stale_implementation[] =
    "#include \"%1%\" reads `%2%', not the implementation.oil this run wrote";
const char file_includes[] = "`%1%' includes %2%";
const char file_includes_nothing[] = "`%1%' includes no module definition file";
const char run_wrote[] = "this run wrote `%1%' into the working directory";
const char stale_implementation_fix[] =
    "remove `%1%', or run nira in its folder, so that the include reads the file this run writes";
const char repeated_n[] = "-n is given %1% times: the files are written into `%2%', the first";
const char unused_n[] = "`-n %1%' is not used: give -n once";

const message_pair texts[] = {
    {sjis_backslash,
     "この行の最後のバイト0x5CはシフトJIS文字の2バイト目ですが、-sjisなしではバックスラッシュとして"
     "読まれます: %1%行目がこの行に取り込まれます"},
    {sjis_backslash_fix,
     "-sjisなしでは、行末のバックスラッシュは`//'コメントの中でも次の行をつなげます: "
     "-sjisを指定するか、行末を別の文字にしてください"},
    {stale_implementation, "#include \"%1%\"が読むのは`%2%'で、この実行が書いたimplementation.oilではありません"},
    {file_includes, "`%1%'がインクルードしているのは%2%です"},
    {file_includes_nothing, "`%1%'はモジュール定義ファイルをインクルードしていません"},
    {run_wrote, "この実行は作業ディレクトリに`%1%'を書きました"},
    {stale_implementation_fix,
     "`%1%'を削除するか、そのフォルダでniraを実行して、この実行が書くファイルをインクルードが読むようにしてください"},
    {repeated_n, "-nが%1%回指定されています: ファイルは最初に指定された`%2%'に出力されます"},
    {unused_n, "`-n %1%'は使われません: -nは1回だけ指定してください"},
};

const char implementation_oil[] = "implementation.oil";

// The last component of an include's name, where the include search takes
// '/' and '\\' to separate folders. The second byte of a Shift-JIS
// character may be 0x5C and then separates nothing: every name is CP932 on
// Windows, and with -sjis the search keeps such a byte elsewhere too.
std::string last_component(const std::string& name, bool shift_jis) {
#ifdef _WIN32
  shift_jis = true;
#endif
  std::size_t start = 0;
  for (std::size_t at = 0; at < name.size(); at += shift_jis ? cp932_character_length(name, at) : 1) {
    if (name[at] == '/' || name[at] == '\\') start = at + 1;
  }
  return name.substr(start);
}

// At most `limit` bytes of the file.
std::string head_of_file(const std::string& path, std::size_t limit) {
  const std::shared_ptr<std::istream> in = open_input_file(path);
  if (!in) return std::string();
  std::string text(limit, '\0');
  in->read(&text[0], static_cast<std::streamsize>(limit));
  text.resize(static_cast<std::size_t>(in->gcount()));
  return text;
}

// `text` with each CR LF as LF: a file saved on Windows holds CR LF, the
// text this run wrote holds LF, and the preprocessor reads both alike.
std::string with_lf_line_ends(const std::string& text) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') lf += text[i];
  }
  return lf;
}

// The file names of the #include lines of an implementation.oil text: the
// definition files of the modules it was written for.
std::vector<std::string> included_names(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) continue;
    const std::size_t open = line.find_first_of("<\"", hash + 8);
    if (open == std::string::npos) continue;
    const std::size_t close = line.find(line[open] == '<' ? '>' : '"', open + 1);
    if (close != std::string::npos) names.push_back(line.substr(open + 1, close - open - 1));
  }
  return names;
}

void note_includes(const run_diagnostics& diagnostics, const std::string& path,
                   const std::string& text) {
  const std::vector<std::string> names = included_names(text);
  if (names.empty()) {
    note_at(diagnostics, source_position(),
            message(file_includes_nothing) % quote_name_for_note(path, 64));
  } else {
    note_at(diagnostics, source_position(),
            message(file_includes) % quote_name_for_note(path, 64) % path_list(names));
  }
}

}  // namespace

const message_pair* front_end_lint_texts_begin() { return std::begin(texts); }
const message_pair* front_end_lint_texts_end() { return std::end(texts); }

void lint_sjis_backslash(const run_diagnostics& diagnostics, const lint_settings& lint,
                         const source_position& line) {
  lint_warning(diagnostics, lint, "sjis-backslash", line,
               message(sjis_backslash) % (line.line() + 1),
               [&] { note_at(diagnostics, source_position(), message(sjis_backslash_fix)); });
}

void lint_included_implementation(const run_diagnostics& diagnostics, const lint_settings& lint,
                                  const source_position& include, const std::string& name,
                                  const std::string& path, bool path_is_own, const own_texts& own_files,
                                  bool shift_jis) {
  if (last_component(name, shift_jis) != implementation_oil || !lint_enabled(lint, "stale-implementation")) return;
  if (path_is_own) return;  // the run's very file
  const std::string* own = own_files.text_of(implementation_oil);
  if (!own) return;  // no text of this run
  // Enough to tell it from the run's text and to list what it includes.
  const std::string read = with_lf_line_ends(head_of_file(path, own->size() + 64 * 1024));
  if (read == *own) return;
  lint_warning(
      diagnostics, lint, "stale-implementation", include,
      message(stale_implementation) % quote_name_for_note(name, 64) % quote_name_for_note(path, 64),
      [&] {
        note_includes(diagnostics, path, read);
        note_at(diagnostics, source_position(), message(run_wrote) % implementation_oil);
        note_includes(diagnostics, implementation_oil, *own);
        note_at(diagnostics, source_position(),
                message(stale_implementation_fix) % quote_name_for_note(path, 64));
      });
}

// The first folder given again changes nothing and is not worth a word.
void lint_output_directories(const run_diagnostics& diagnostics, const lint_settings& lint,
                             const std::vector<std::string>& directories) {
  std::vector<std::string> unused;
  for (const std::string& directory : directories) {
    if (directory != directories.front()) unused.push_back(directory);
  }
  if (unused.empty()) return;
  lint_warning(
      diagnostics, lint, "repeated-n", source_position(),
      message(repeated_n) % directories.size() % quote_name_for_note(directories.front(), 64), [&] {
        for (const std::string& directory : unused) {
          note_at(diagnostics, source_position(),
                  message(unused_n) % quote_name_for_note(directory, 64));
        }
      });
}

}  // namespace vedrin
