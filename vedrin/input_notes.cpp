// The notes about the command line, the input files and the output folder,
// with their Japanese form, and the usage lines printed after the usage
// text. A note is looked up like every message: keyed by its English text.
#include "vedrin/host_text.h"
#include "vedrin/input_notes.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/front_end_notes.h"
#include "vedrin/host_path.h"
#include "vedrin/input_file.h"
#include "vedrin/reporter.h"

namespace vedrin {

// The closing line announces a list of lint names that is not part of this string, so whoever
// prints it must write the names straight after it. The same constant is the key of the first
// entry in `texts`, so the English text and its translation key can't drift apart.
const char* const more_options_usage =
    "Options not listed above, and -I in full:\n"
    "  -I <directory>         A folder searched for the files #include names, the module definition files (impl_*.oil) among them: `-I data' in the source tree\n"
    "  -dbc                   Also write can_com.dbc, the CAN database (with -indirectnm_cancom or -indirectnm_canmw)\n"
    "  -layout                Print a picture of every frame and the bus load (with -indirectnm_cancom or -indirectnm_canmw)\n"
    "  -debug                 Print the checked model on standard output\n"
    "  -Werror                Make every lint warning an error (-Wno-error takes it back)\n"
    "  --version              Print the version and stop\n"
    "  -W<name>, -Wno-<name>  Turn the lint warning <name> on or off; <name> is one of:\n";

namespace {

// Each left-hand string must stay byte for byte the text given to message(), or the Japanese form
// is not found. The placeholders carry the arguments by number, so a translation may move or
// repeat them, as the `-n' note does with %1% and %2%, but must keep their numbers.
const message_pair texts[] = {
    {more_options_usage,
     "上に示していないオプションと、-Iの詳細:\n"
     "  -I <directory>         #includeするファイルを探すフォルダです。モジュールの定義ファイル(impl_*.oil)もここから探します。ソースツリーでは`-I data'\n"
     "  -dbc                   CANデータベースcan_com.dbcも出力します(-indirectnm_cancomか-indirectnm_canmwと共に)\n"
     "  -layout                各フレームの図とバス負荷を表示します(-indirectnm_cancomか-indirectnm_canmwと共に)\n"
     "  -debug                 検査したモデルを標準出力に表示します\n"
     "  -Werror                lint警告をすべてエラーにします(-Wno-errorで元に戻します)\n"
     "  --version              バージョンを表示して終了します\n"
     "  -W<name>, -Wno-<name>  lint警告<name>を有効または無効にします。<name>は次のいずれかです:\n"},
    // The command line.
    {"`%1%' took `%2%' as its folder; the input file comes last: `%1% <folder> %2%'",
     "`%1%'が`%2%'をフォルダとして受け取りました。入力ファイルは最後に書きます: `%1% <フォルダ> %2%'"},
    {"the words taken for input files are %1%; nira reads one file, which may #include the others",
     "入力ファイルとみなした語は%1%です。niraが読むファイルは1つで、ほかのファイルはその中で"
     "#includeできます"},
    {"object type `%1%' comes with %2%", "オブジェクト型`%1%'は%2%で定義されます"},
    // The input files.
    {"there is no such file", "そのようなファイルはありません"},
    {"`%1%' is a folder, not a file", "`%1%'はフォルダで、ファイルではありません"},
    {"`%1%' is a device, not a file", "`%1%'はデバイスで、ファイルではありません"},
    {"`%1%' exists but may not be read (permission denied)",
     "`%1%'はありますが、読み出しが許可されていません"},
    {"`%1%' is empty: it holds nothing but blank lines and comments",
     "`%1%'は空です。空行とコメントしかありません"},
    {"the #include names `%1%'; the folders searched are %2%",
     "#includeの名前は`%1%'です。探したフォルダは%2%です"},
    {"`%1%' includes `%2%' here", "`%1%'はここで`%2%'をインクルードしています"},
    {"... and %1% more includes", "... ほかに%1%個のインクルード"},
    {"`%1%' is being read already: the includes form a loop",
     "`%1%'はすでに読み込み中です。インクルードがループしています"},
    {"the includes nest deeper than %1% files", "インクルードの入れ子が%1%ファイルを超えています"},
    // The output folder.
    {"`%1%' does not exist: -n makes only the last folder of its path",
     "`%1%'がありません。-nが作るのはパスの最後のフォルダだけです"},
    {"`%1%' is a file, not a folder", "`%1%'はファイルで、フォルダではありません"},
    {"no folder may be made in `%1%' (permission denied)",
     "`%1%'にはフォルダを作成する権限がありません"},
    {"-n names the folder the generated files are written into",
     "-nには生成ファイルを書き込むフォルダを指定します"},
};

// How many steps of a long include chain are shown at each end.
const std::size_t shown_chain_end = 4;

// The regular files beside `name`, as diagnostics show names, for the
// closest name to a mistyped one.
// A folder of thousands is not read to the end: the note needs a few.
std::vector<std::string> files_beside(const std::string& name) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  const fs::path path(host_path(name));
  // A bare name such as `main.oil' has no parent path, and an empty path can't be listed, so the
  // current folder stands in for it.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  // The error_code overloads don't throw on a failed look-up. A folder that can't be listed leaves
  // `ec' set, the loop doesn't run and the result is empty.
  fs::directory_iterator it(folder, ec), end;
  // `seen' counts entries of any type, not just the names kept, so a folder full of subfolders is
  // bounded as well.
  for (std::size_t seen = 0; !ec && it != end && seen < 4096; it.increment(ec), ++seen) {
    // A separate error code, so that one entry that can't be examined is skipped without ending
    // the loop through `ec'.
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    // The names take the shape the user typed, so that they compare fairly: for `data/mian.oil' a
    // neighbour becomes `data/main.oil', while for `mian.oil' it is plain `main.oil', without the
    // `./' of the listed folder.
    const fs::path found = path.has_parent_path() ? folder / it->path().filename() : it->path().filename();
    names.push_back(console_name(found.generic_string()));
  }
  std::sort(names.begin(), names.end());  // the same note whatever order the folder lists
  return names;
}

}  // namespace

void note_unopened_file(const run_diagnostics& diagnostics, const source_position& at,
                        const std::string& name) {
  const std::string shown = quote_name_for_note(name);
  // The host is asked anew about the name, after the open has already failed; that is why a plain
  // file here is explained by its permissions.
  switch (kind_of_input(name)) {
    case input_kind::missing:
      note_at(diagnostics, at, message("there is no such file"));
      // Both sides go through console_name, so the typed name and its neighbours are compared in
      // the same form. The quoted `shown' would not match them.
      note_closest(diagnostics, at, console_name(name), files_beside(name));
      break;
    case input_kind::directory:
      note_at(diagnostics, at, message("`%1%' is a folder, not a file") % shown);
      break;
    case input_kind::device:
      note_at(diagnostics, at, message("`%1%' is a device, not a file") % shown);
      break;
    case input_kind::file:
      note_at(diagnostics, at,
              message("`%1%' exists but may not be read (permission denied)") % shown);
      break;
  }
}

void note_unmade_directory(const run_diagnostics& diagnostics, const std::string& directory) {
  namespace fs = std::filesystem;
  // The parent is what decides the reason, as only the last folder is made: for `out/gen' the
  // question is what `out' is.
  const fs::path parent = fs::path(host_path(directory)).parent_path();
  const std::string shown = quote_name_for_note(host_name(parent));
  const source_position none;
  // A single name such as `gen' has an empty parent, meaning the current folder. It is answered
  // before the switch, because looking up an empty name would report it as missing.
  if (parent.empty()) {
    note_at(diagnostics, none, message("no folder may be made in `%1%' (permission denied)") % ".");
    return;
  }
  switch (kind_of_input(host_name(parent))) {
    case input_kind::missing:
      note_at(diagnostics, none,
              message("`%1%' does not exist: -n makes only the last folder of its path") % shown);
      break;
    // The parent is there and is a folder, so what remains to explain the failure is the right to
    // create something in it.
    case input_kind::directory:
      note_at(diagnostics, none,
              message("no folder may be made in `%1%' (permission denied)") % shown);
      break;
    case input_kind::device:
    case input_kind::file:
      note_at(diagnostics, none, message("`%1%' is a file, not a folder") % shown);
      break;
  }
}

// Expects a name already found to exist and not to be a folder: anything but a device gets the
// file wording, without a further check.
void note_not_a_directory(const run_diagnostics& diagnostics, const std::string& directory) {
  const source_position none;
  const std::string shown = quote_name_for_note(directory);
  note_at(diagnostics, none,
          kind_of_input(directory) == input_kind::device
              ? message("`%1%' is a device, not a file") % shown
              : message("`%1%' is a file, not a folder") % shown);
  note_at(diagnostics, none, message("-n names the folder the generated files are written into"));
}

void note_include_folders(const run_diagnostics& diagnostics, const source_position& at,
                          const std::string& name, const std::vector<std::string>& folders) {
  note_at(diagnostics, at,
          message("the #include names `%1%'; the folders searched are %2%") %
              quote_name_for_note(name) % path_list(folders));
}

void note_include_chain(const run_diagnostics& diagnostics, const std::vector<include_step>& chain,
                        std::size_t loop_start, std::size_t deepest) {
  // An index equal to the chain's size means no loop. When `loop' is true the chain has at least
  // one step, which the use of chain.back() below relies on.
  const bool loop = loop_start < chain.size();
  // For a loop, the steps that merely lead to it are left out. With five steps and a loop_start of
  // 3, only steps 3 and 4 are shown.
  const std::size_t first = loop ? loop_start : 0;
  const std::size_t steps = chain.size() - first;
  for (std::size_t i = first; i < chain.size(); ++i) {
    const std::size_t from_start = i - first;
    const std::size_t to_end = chain.size() - 1 - i;
    // Equality makes this line appear once, at the first hidden step, so it stands between the two
    // shown ends. With 10 steps, 0 to 3 are printed, then "... and 2 more includes", then 6 to 9.
    // Up to 8 steps are shown whole.
    if (steps > 2 * shown_chain_end && from_start == shown_chain_end) {
      note_at(diagnostics, {},
              message("... and %1% more includes") % (steps - 2 * shown_chain_end));
    }
    // Tests both distances, so a step is hidden only when it lies outside the first four and the
    // last four. It must follow the note above, which is printed on a step that is itself skipped
    // here.
    if (steps > 2 * shown_chain_end && from_start >= shown_chain_end && to_end >= shown_chain_end) {
      continue;
    }
    const include_step& step = chain[i];
    note_at(diagnostics, step.at,
            message("`%1%' includes `%2%' here") % quote_name_for_note(step.at.file()) %
                quote_name_for_note(step.included));
  }
  if (loop) {
    note_at(diagnostics, chain.back().at,
            message("`%1%' is being read already: the includes form a loop") %
                quote_name_for_note(chain.back().included));
  } else {
    note_at(diagnostics, {}, message("the includes nest deeper than %1% files") % deepest);
  }
}

// Doesn't read the file: the caller must have established that it holds no text.
void note_empty_input(const run_diagnostics& diagnostics, const std::string& file) {
  const source_position none;
  note_at(diagnostics, none,
          message("`%1%' is empty: it holds nothing but blank lines and comments") %
              quote_name_for_note(file));
  note_at(diagnostics, none,
          message("a configuration begins with `#include \"implementation.oil\"', which "
                  "gives OIL_VERSION and the IMPLEMENTATION section"));
}

void note_no_input_file(const run_diagnostics& diagnostics, const cmdline::option_array& options) {
  // The options whose value, a folder, may be the next word.
  for (const std::string& option : {std::string("-n"), std::string("-I")}) {
    std::vector<std::string> values;
    options.get_all(option, values);
    for (const std::string& value : values) {
      // The length test comes first because size() - 4 would wrap around for a shorter value and
      // make compare() throw. It also turns away a bare `.oil', while `a.oil' passes.
      const bool oil_name = value.size() > 4 && value.compare(value.size() - 4, 4, ".oil") == 0;
      // A name ending in `.oil' counts even if no such file exists; other values must name an
      // existing file. For `-I data -I main.oil' the folder `data' is passed over and `main.oil'
      // is noted.
      if (!oil_name && kind_of_input(value) != input_kind::file) continue;
      note_at(
          diagnostics, {},
          message("`%1%' took `%2%' as its folder; the input file comes last: `%1% <folder> %2%'") %
              option % quote_name_for_note(value));
      return;
    }
  }
}

// The words are listed as the caller gives them, without asking the host whether they exist, since
// a stray word is just what the user needs to see.
void note_input_files(const run_diagnostics& diagnostics, const std::vector<std::string>& words) {
  note_at(diagnostics, {},
          message("the words taken for input files are %1%; nira reads one file, which may "
                  "#include the others") %
              path_list(words));
}

void note_defining_options(const run_diagnostics& diagnostics, const source_position& at,
                           const std::string& type, const std::vector<std::string>& options) {
  // With no option to name, the sentence would break off after "comes with".
  if (options.empty()) return;
  note_at(diagnostics, at,
          message("object type `%1%' comes with %2%") % quote_for_note(type) % name_list(options));
}

// The pair bounds the table as a half-open range. The array is private to this file and its length
// is taken from the initializer, so a new entry needs no change here.
const message_pair* input_note_texts_begin() { return std::begin(texts); }
const message_pair* input_note_texts_end() { return std::end(texts); }

}  // namespace vedrin
