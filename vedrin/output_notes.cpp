/*
 * Supplies the English and Japanese wording of the output-side messages as a begin/end range over
 * one static table, and builds two pieces of error output. The fatal report for a file that cannot
 * be created takes its kind word from non_regular_kind and passes it through lookup before it goes
 * into the note. The errno text is reduced to printable ASCII.
 */
#include "vedrin/host_text.h"
#include "vedrin/output_notes.h"

#include <cstring>
#include <iterator>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/file_save.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {

const message_pair texts[] = {
    {"`%1%' is a %2%: a generated file takes the place of a regular file or of a symbolic link to one only",
     "`%1%'は%2%です。生成ファイルで置き換えられるのは通常のファイルか、それを指すシンボリックリンクだけです"},
    {"directory", "ディレクトリ"},
    {"FIFO", "FIFO"},
    {"device", "デバイス"},
    {"socket", "ソケット"},
    {"cannot save `%1%': %2%", "`%1%'を保存できません: %2%"},
    {"this run reads its own text of the file all the same; a later run or tool reads what is on disk",
     "この実行ではファイルの内容を記憶から読み込みます。後の実行やツールはディスク上の内容を読み込みます"},
    {"the input file `%1%' is the implementation.oil of the working directory",
     "入力ファイル`%1%'は作業ディレクトリのimplementation.oilです"},
    {"every run writes implementation.oil there before it reads its input, so the configuration would be "
     "lost; give the configuration another name",
     "実行のたびに入力を読む前にimplementation.oilを書き込むため、設定が失われます。設定ファイルに別の名前を"
     "付けてください"},
    {"cannot write standard output", "標準出力に書き込めません"},
};

}  // namespace

const message_pair* output_note_texts_begin() { return std::begin(texts); }
const message_pair* output_note_texts_end() { return std::end(texts); }

// The note is written from the callback because error_at does not return. A null kind leaves the
// error without a note.
void report_cannot_create(const run_diagnostics& diagnostics, const std::string& path) {
  const char* kind = non_regular_kind(path);
  error_at(diagnostics, source_position(), message("cannot create file `%1%'") % console_name(path),
           [&] {
             if (!kind) return;
             note_at(diagnostics, source_position(),
                     message("`%1%' is a %2%: a generated file takes the place of a regular file "
                             "or of a symbolic link to one only") %
                         quote_name_for_note(path, 1024) % lookup(diagnostics, kind));
           });
}

std::string system_reason(int error) {
  std::string reason = std::strerror(error);
  for (char& c : reason) {
    if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  }
  return reason;
}

}  // namespace vedrin
