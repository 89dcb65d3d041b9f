// The note texts of the front end and the model with their Japanese form,
// in the order of the stages that write them, and the helpers they share.
// A note is looked up like every message: keyed by its English text.
#include "vedrin/front_end_notes.h"

#include <iterator>

#include "vedrin/closest_name.h"
#include "vedrin/cmdline.h"
#include "vedrin/diagnostic_notes.h"
#include "vedrin/host_text.h"
#include "vedrin/reporter.h"

namespace vedrin {

namespace {

// Each entry pairs an English text with its Japanese form. The numbered places let a translation
// change the order of the arguments: "`%1%' of %2% takes %3%" puts %2% first in Japanese, yet both
// forms take the same arguments in the same order from the caller. The English string is the key,
// so a change of wording here has to be made in the code that builds the message too, down to the
// quotes and spaces. Where a literal is split over two source lines, the pieces join into one key.
const message_pair texts[] = {
    // Shared pieces.
    {"did you mean `%1%'?", "`%1%'の誤りではありませんか?"},
    {"one of %1%", "%1%のいずれか"},
    {"a value from %1% to %2%", "%1%から%2%までの値"},
    {"a string in double quotes", "二重引用符で囲んだ文字列"},
    {"a number with a decimal point (1.0, not 1)", "小数点付きの数値(1ではなく1.0)"},
    {"a number with a decimal point from %1% to %2%", "%1%から%2%までの小数点付きの数値"},
    // The command line.
    {"`nira -h' lists every option", "`nira -h'ですべてのオプションを表示します"},
    {"`%1%' takes its value as the next word: `%1% %2%'",
     "`%1%'の値は次の語として指定します: `%1% %2%'"},
    {"the module options are %1%", "モジュールオプションは%1%です"},
    // The preprocessor and the lexer.
    {"looked for it as %1%", "次の名前で探しました: %1%"},
    {"no -I directory was given", "-Iのディレクトリが指定されていません"},
    {"the definition files of the modules are found along -I: `-I %1%' where nira is installed, "
     "`-I data' in the source tree",
     "モジュールの定義ファイルは-Iのディレクトリから探します。インストール先では`-I %1%'、"
     "ソースツリーでは`-I data'を指定してください"},
    {"the comment starts here", "コメントはここから始まっています"},
    {"the string starts here", "文字列はここから始まっています"},
    {"nira reads ASCII and Shift-JIS text: save the file as ASCII or Shift-JIS (CP932)",
     "niraが読むのはASCIIとシフトJISのテキストです。ファイルをASCIIまたはシフトJIS(CP932)で"
     "保存してください"},
    {"the `\\' is the second byte of a Shift-JIS character: the string holds Shift-JIS text, and "
     "`-sjis' reads it as such",
     "この`\\'はシフトJISの文字の2バイト目です。文字列はシフトJISのテキストで、`-sjis'を指定すると"
     "そのように読みます"},
    {"names are C identifiers: ASCII letters, digits and `_', not beginning with a digit",
     "名前はCの識別子です。ASCIIの英字、数字、`_'で書き、数字で始めることはできません"},
    // The grammar.
    {"expected %1% after `%2%'", "`%2%'の後には%1%が必要です"},
    {"expected %1% here", "ここには%1%が必要です"},
    {"a value", "値"},
    {"a name", "名前"},
    {"a number", "数値"},
    {"an object type", "オブジェクト型"},
    {"an attribute type", "属性型"},
    {"a reference type", "参照型"},
    {"`%1%' is not an object type", "`%1%'はオブジェクト型ではありません"},
    {"the object types defined in IMPLEMENTATION are %1%",
     "IMPLEMENTATIONで定義されているオブジェクト型は%1%です"},
    {"no module option was given, so implementation.oil includes no definition file",
     "モジュールオプションが指定されていないため、implementation.oilは定義ファイルを"
     "インクルードしていません"},
    {"`OIL_VERSION' is given here already; it may appear only once, at the start",
     "`OIL_VERSION'はここで指定済みです。先頭に一度だけ指定できます"},
    {"a configuration begins with `#include \"implementation.oil\"', which gives OIL_VERSION and "
     "the IMPLEMENTATION section",
     "設定ファイルは`#include \"implementation.oil\"'で始めます。OIL_VERSIONとIMPLEMENTATION"
     "セクションはこのファイルが与えます"},
    {"the CPU section `%1%' ends here; every object goes inside its braces",
     "CPUセクション`%1%'はここで終わっています。オブジェクトはすべてその中括弧の中に書きます"},
    {"a configuration has one CPU section: move these objects into `%1%'",
     "設定ファイルのCPUセクションは1つだけです。これらのオブジェクトは`%1%'の中に移してください"},
    {"the objects of a configuration are written inside its CPU section: `CPU name { %1% ... };'",
     "設定のオブジェクトはCPUセクションの中に書きます: `CPU name { %1% ... };'"},
    {"`%1% {' opens here and is never closed: its `};' is missing",
     "`%1% {'はここで始まり、閉じられていません。`};'が抜けています"},
    // Values written in a form OIL does not have.
    {"`%1%' is not a number", "`%1%'は数値ではありません"},
    {"a hexadecimal number has the digits 0-9 and A-F after `0x'",
     "16進数は`0x'の後に0-9とA-Fの数字で書きます"},
    {"a hexadecimal number is written with `0x' in front: `%1% = %2%;'",
     "16進数は先頭に`0x'を付けて書きます: `%1% = %2%;'"},
    {"a hexadecimal number is written with `0x' in front: `%1%'",
     "16進数は先頭に`0x'を付けて書きます: `%1%'"},
    {"values carry no unit: `%1% = %2%;'", "値には単位を付けません: `%1% = %2%;'"},
    {"values carry no unit: write the number alone, `%1%'",
     "値には単位を付けません。数値だけを書いてください: `%1%'"},
    {"%1% is in %2%", "%1%の単位は%2%です"},
    {"`%1%' takes a single value, not a list", "`%1%'には値を一つだけ指定します(値の並びは書けません)"},
    {"`%1%' takes one value per line: `%1% = %2%; %1% = %3%;'",
     "`%1%'の値は一つずつ書きます: `%1% = %2%; %1% = %3%;'"},
    // The model.
    {"`%1%' of %2% takes %3%", "%2%の`%1%'には%3%を指定します"},
    {"`%1% = %2%' in %3%", "%3%の`%1% = %2%'"},
    {"the name of an object of type %1%", "%1%型のオブジェクトの名前"},
    {"`%1%' is required in %2% and has no default", "`%1%'は%2%の必須の属性で、既定値がありません"},
    {"the attributes of %1% are %2%", "%1%の属性は%2%です"},
    {"%1% takes no attributes", "%1%には属性がありません"},
    {"the %1% objects are %2%", "%1%オブジェクトは%2%です"},
    {"there is no %1% object", "%1%オブジェクトがありません"},
    {"`%1%' is first defined here", "`%1%'の最初の定義はここです"},
    {"`%1%' belongs inside %2%: `%3%'", "`%1%'は%2%の中に書きます: `%3%'"},
    {"`%1%' belongs to %2%, outside the braces of this value",
     "`%1%'はこの値の中括弧の外で、%2%に書きます"},
    {"write it in braces after the value: `%1% = %2% { %3% = ...; };'",
     "値の後の中括弧の中に書いてください: `%1% = %2% { %3% = ...; };'"},
    {"write `{ }' after `%1%', even when every attribute takes its default",
     "すべての属性が既定値をとる場合でも、`%1%'の後に`{ }'を書いてください"},
};

// A name longer than this is cut (names are identifiers; only hostile
// input has longer ones), and a list stops before it passes a line.
const std::size_t longest_listed_name = 32;
// Counted in bytes, separators included: four names shown in 32 bytes each make 4 * 32 + 3 * 2 =
// 134, and a fifth would make 168, so the list stops at four. The closing ", ..." is not counted
// and may pass the limit by five bytes.
const std::size_t longest_list = 160;
// Paths get more room than names, both each and together: two shown in 96 bytes make 194, while a
// third would make 292 and is left out.
const std::size_t longest_listed_path = 96;
const std::size_t longest_path_list = 240;

// Joins the names in the order given, cutting each one first and then measuring the list with its
// shortened form. The walk ends at the first name that does not fit, so a shorter name further on
// is not tried, and the reader sees an unbroken run from the start of the input. No names give an
// empty string.
std::string listed(const std::vector<std::string>& names, std::size_t longest_name,
                   std::size_t longest) {
  std::string list;
  for (const std::string& name : names) {
    const std::string shown = quote_for_note(name, longest_name);
    // The 2 stands for the ", " that would go in front of this name. The first name skips the
    // test, so a list with names never consists of the dots alone, even if that name by itself
    // passes `longest`. A list that reaches the limit exactly is still accepted.
    if (!list.empty() && list.size() + shown.size() + 2 > longest) return list + ", ...";
    if (!list.empty()) list += ", ";
    list += shown;
  }
  return list;
}

}  // namespace

// The two functions bound the table as a half-open range: the end pointer lies one past the last
// entry and must not be read. Both follow the array's size, so a new entry needs no count changed,
// and the pointers stay valid for the whole run.
const message_pair* front_end_note_texts_begin() { return std::begin(texts); }
const message_pair* front_end_note_texts_end() { return std::end(texts); }

// The names go to listed() as they stand, without the conversion that path_list() makes first.
std::string name_list(const std::vector<std::string>& names) {
  return listed(names, longest_listed_name, longest_list);
}

std::string path_list(const std::vector<std::string>& paths) {
  std::vector<std::string> shown;
  shown.reserve(paths.size());
  // The conversion comes before the cut, so the limits measure the text that is shown and not the
  // path as it is stored.
  for (const std::string& path : paths) shown.push_back(console_name(path));
  return listed(shown, longest_listed_path, longest_path_list);
}

// The misspelt word only steers the search and does not appear in the note. A false result means
// that nothing was written, so a caller can fall back on another note, such as a list of the known
// names.
bool note_closest(const run_diagnostics& diagnostics, const source_position& position,
                  const std::string& word, const std::vector<std::string>& candidates) {
  const std::string* closest = closest_name(word, candidates);
  // Null means that no candidate is near enough, and the pointer must not be followed before this
  // test.
  if (!closest) return false;
  // This literal has to match its entry in `texts` exactly, or the Japanese form is not found. The
  // name found is quoted with the default length of quote_for_note(), not with the limit used for
  // lists.
  note_at(diagnostics, position, message("did you mean `%1%'?") % quote_for_note(*closest));
  return true;
}

}  // namespace vedrin
