// The main catalog: the core's console texts with their Japanese form,
// keyed by the English text. The usage text comes first; the other pairs
// follow the order of the stages that print them (driver, reporter,
// preprocessor, lexer, reserved names, grammar, model, writers, modules).
//
// The two usage texts are not line-for-line translations: the Japanese one
// has no "-os=" line and lists "-template=" before "-tool=". Neither may
// contain a percent sign, as the usage text is printed as a format.
#include "vedrin/message_catalog.h"

#include <iterator>

#include "vedrin/dbc/dbc_texts.h"
#include "vedrin/front_end_lint.h"
#include "vedrin/front_end_notes.h"
#include "vedrin/input_notes.h"
#include "vedrin/module_registry.h"
#include "vedrin/output_notes.h"

namespace vedrin {

namespace {

// Adjacent literals join into one string, so each piece carries its own line end and a new option
// is one more piece. The array is both the catalog's first key and the target of usage_text, so an
// edit here reaches the key and the printed text together. The Japanese text does not follow by
// itself: a changed or added option has to be entered in japanese_usage by hand, or readers of
// that language see the old list.
const char english_usage[] =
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
    "  -withoutinfo           Not output option information of creating file on header\n";

// The whole text is the value of one catalog pair, so a lookup swaps the usage text as a unit and
// never line by line; that is why its lines may differ in number and order from the English ones.
// It is UTF-8 here and goes out as CP932, so use only characters that CP932 can hold. main_map
// converts it together with all the other pairs when it is built, even in a run that never prints
// the usage. Option names stay in ASCII, as the user has to type them that way.
const char japanese_usage[] =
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
    "  -withoutinfo           ファイルヘッダに生成日時,オプション情報を出力しない\n";

// A key must equal the text in the code byte for byte, with its quotes, case and final blank
// ("error: " ends in one); otherwise the lookup answers the English text and nothing reports it.
// Placeholders go by number, so a translation may reorder them: "missing `%1%' before %2%" filled
// with ; and } names } first in Japanese. A translation may leave a number out, but one higher
// than the count of arguments given makes message_format throw format_mismatch when the line is
// written. Pair order matters only for a repeated key, where the first pair counts.
const message_pair catalog[] = {
    {english_usage, japanese_usage},
    {"no input file",
     "入力ファイルが指定されていません"},
    {"too many input files",
     "入力ファイルが多すぎます"},
    {"internal error",
     "内部エラーが発生しました"},
    {"Please specify the template file by '-template' option when you use '-odep' option",
     "'-odep'オプションを使用する際は、'-template' オプションで依存部出力ファイル名を指定してください"},
    {"argument to `%1%' is missing",
     "%1%の引数がありません"},
    {"illegal option `%1%'",
     "不正なオプション `%1%'"},
    {"cannot open file `%1%'",
     "ファイル`%1%'が開けません"},
    {"warning: ",
     "警告: "},
    {"error: ",
     "エラー: "},
    {"fatal error: ",
     "致命的エラー: "},
    {"#include expects \"FILENAME\" or <FILENAME>",
     "#includeの後は\"ファイル名\" or <ファイル名>でなければなりません"},
    {"missing terminating character `%1%'",
     "終端の文字`%1%'がありません"},
    {"%1%: no such file",
     "%1%: そのようなファイルはありません"},
    {"I/O error",
     "入出列エラー"},
    {"unterminated comment",
     "コメントが閉じていません"},
    {"too much nesting level for #include files",
     "#includeファイルの入れ子レベルが深すぎます"},
    {"not support hexadecimal number following `0X'",
     "`0X'で始まる16進数はサポートされません"},
    {"not support octal numbers in OIL",
     "OILでは8進数はサポートされません"},
    {"cannot use C style escape sequence in OIL",
     "OILではC言語形式のエスケープシーケンスはサポートされません"},
    {"unterminated string",
     "文字列が閉じていません"},
    {"hexadecimal litral with sign is not supported in OIL",
     "符号を伴う16進定数はOILではサポートされていません"},
    {"`%1%' is reserved word in language C",
     "`%1%'はC言語の予約語です"},
    {"`%1%' is reserved word in language C++",
     "`%1%'はC++の予約語です"},
    {"`%1%' is reserved identifier in language C",
     "`%1%'はC言語の予約識別子です"},
    {"`%1%' is identifier of standard C library",
     "`%1%'は標準Cライブラリの識別子です"},
    {"`%1%' is reserved identifier in language C++",
     "`%1%'はC++の予約識別子です"},
    {"`%1%' is pre-defined macro name in language C",
     "`%1%'はC言語のあらかじめ定義されたマクロ名です"},
    {"`%1%' is pre-defined macro name in language C++",
     "`%1%'はC++のあらかじめ定義されたマクロ名です"},
    {"`%1%' is pre-defined identifier in language C",
     "`%1%'はC言語のあらかじめ定義された識別子です"},
    {"syntax error before `%1%'",
     "`%1%'の直前で文法エラー"},
    {"missing `%1%' before %2%",
     "%2%の直前に`%1%'がありません"},
    {"invalid attribute value `%1%'",
     "属性値`%1%'が不正です"},
    {"redefinition of `%1%'",
     "`%1%'が再定義されました"},
    {"`%1%' does not have a parameter `%2%'",
     "`%1%'にパラメータ`%2%'がありません"},
    {"`%1%' is out of range",
     "`%1%'が範囲を超えています"},
    {"cannot specify `AUTO' without `WITH_AUTO'",
     "`WITH_AUTO'ではない属性に`AUTO'を指定することはできません"},
    {"object `%1%' is undefined",
     "オブジェクト`%1%'が未定義です"},
    {"attribute `%1%.%2%' is undefined",
     "属性`%1%.%2%'が未定義です"},
    {"type of attribute `%1%.%2%' is not `%3%'",
     "属性`%1%.%2%'の型が`%3%'ではありません"},
    {"type of reference `%1%.%2%' is not `%3%'",
     "参照`%1%.%2%'の型が`%3%'ではありません"},
    {"upper bound is less than lower bound",
     "上限が下限より小さい"},
    {"missing string literal before `%1%'",
     "`%1%'の前に文字列リテラルがありません"},
    {"OIL_VERSION exposes %1% as version",
     "OIL_VERSIONはバージョンとして%1%を期待しています"},
    {"there is not OS object",
     "OSオブジェクトがありません"},
    {"too many %1% objects",
     "%1%オブジェクトが多すぎます"},
    {"undefined attribute `%1%'",
     "未定義の属性`%1%'"},
    {"%1% is not directory",
     "%1%はディレクトリではありません"},
    {"cannot make directory `%1%'",
     "ディレクトリ`%1%'を作成できません"},
    {"cannot create file `%1%'",
     "ファイル`%1%'を作成できません"},
    {"no %1% object",
     "%1%オブジェクトがありません"},
    {"`%1%' is not referred from every object",
     "`%1%'はどのオブジェクトからも参照されていません"},
    {"attribute `%1%' in %2% is different direction from `%3%' in %4%",
     "属性`%1%'(%2%) の方向が `%3%'(%4%) と異なっています"},
    {"attribute `%1%' in %2% and `%3%' in %4% are `%5%'",
     "属性`%1%'(%2%) と`%3%'(%4%) が共に`%5%'です"},
    {"attribute `%1%' in %2% is invalid value `%3%'",
     "`%1%'(%2%) の属性値`%3%'が不正です"},
    {"`%1%' of `%2%' object `%3%' and `%4%' is overlapping",
     "`%2%'オブジェクト`%3%'と`%4%'の`%1%'が重複しています"},
    {"The combination of attribute values `CHANNEL,NUMTQ,CLOCK,PORT' of `%1%' is illegal",
     "%1%の属性値`CHANNEL,NUMTQ,CLOCK,PORT'の組み合わせが不正です"},
    {"attribute `%1%' or `%2%' of `%3%' is illegal",
     "`%3%'の属性値`%1%'もしくは`%2%'が不正です"},
    {"attribute `%1%' of `%2%'(%3%) should be a multiple at the `%4%'",
     "`%3%'(%2%)の属性値`%1%'は`%4%'の倍数でなければなりません"},
    {"When `%1%' is `%2%', attribute `%3%' of `%4%'(%5%) cannot set `%6%'",
     "`%1%'が`%2%'のときは`%4%'(%5%)の属性値`%3%'に`%6%'を設定することはできません"},
    {"`%1%' is not corresponding though attribute value `%2%' is equal by `%3%' object `%4%' and `%5%'",
     "`%3%'オブジェクト`%4%'と`%5%'で属性値`%2%'が等しいにもかかわらず`%1%'が一致していません"},

};

// Messages this program adds for inputs the catalog above has no word for
// (limits, unknown types, objects without a body). They are kept apart so
// the catalog stays exactly the fixed set; Japanese users read these in
// Japanese like every other message.
const message_pair added[] = {
    {"note: ", "注記: "},
    {"invalid datatype value `%1%'", "データ型の値`%1%'が不正です"},
    {"nesting of parameter values deeper than %1% levels",
     "パラメータ値の入れ子が%1%レベルを超えています"},
    {"nesting of attribute definitions deeper than %1% levels",
     "属性定義の入れ子が%1%レベルを超えています"},
    {"unknown object type `%1%'", "未知のオブジェクト型`%1%'"},
    {"unknown attribute type `%1%'", "未知の属性型`%1%'"},
    {"object `%1%' has no parameter list", "オブジェクト`%1%'にパラメータの並びがありません"},
    {"object type `%1%' is not defined in IMPLEMENTATION",
     "オブジェクト型`%1%'がIMPLEMENTATIONで定義されていません"},
    {"cannot add the object `%1%'", "オブジェクト`%1%'を追加できません"},
    {"`%1%' of %2% must name an object of type %3%, but `%4%' is of type %5%",
     "%2%の`%1%'には%3%型のオブジェクトを指定しなければなりませんが、`%4%'は%5%型です"},
    {"out of memory", "メモリが不足しています"},
    {"the file is saved as UTF-16 text", "ファイルがUTF-16のテキストとして保存されています"},
    {"`%1%' is not valid UTF-16: it holds half of a surrogate pair",
     "`%1%'は正しいUTF-16ではありません: サロゲートペアの片方だけを含んでいます"},
};

}  // namespace

// Points at the same array as the first key of the catalog, so looking up usage_text finds the
// Japanese usage by its content. The extern declaration in the header is what makes this constant
// visible to other sources: without it a const pointer at namespace scope would be private to this
// one. It is initialized with a constant address and can therefore be read even while other
// globals are still being set up.
const char* const usage_text = english_usage;

// The arrays have internal linkage, so other sources reach the pairs through these pointers. Begin
// and end form a half-open range, walked with p != end as lookup_in_table does.
const message_pair* main_catalog_begin() { return std::begin(catalog); }
// One past the last pair, so it must not be dereferenced. std::end takes the length from the array
// type: a pair added to the catalog is in the range at once, with no count to keep in step.
const message_pair* main_catalog_end() { return std::end(catalog); }
// A range of its own, so a caller can walk the fixed catalog without meeting these pairs. Lookups
// see no difference, because main_map puts both into one map.
const message_pair* added_catalog_begin() { return std::begin(added); }
const message_pair* added_catalog_end() { return std::end(added); }

// Builds a new vector on each call, but its entries are only pointer pairs, so no text is copied.
// main_map calls this once, on the first translated lookup that no module table answers, and keeps
// the resulting map for the rest of the program. A table registered after that moment is never
// seen by lookups, so registration has to be finished before the first such message is written. A
// new table of the base belongs in the list below.
std::vector<message_table> core_message_tables() {
  // No key is in two tables (tests/vedrin/message_test.cpp), so the
  // registered tables may follow the base's own.
  std::vector<message_table> tables = {{main_catalog_begin(), main_catalog_end()},
                                       {added_catalog_begin(), added_catalog_end()},
                                       {front_end_note_texts_begin(), front_end_note_texts_end()},
                                       {output_note_texts_begin(), output_note_texts_end()},
                                       {input_note_texts_begin(), input_note_texts_end()},
                                       {dbc::dbc_texts_begin(), dbc::dbc_texts_end()},
                                       {front_end_lint_texts_begin(), front_end_lint_texts_end()}};
  // Taken by reference, as the rows are copied once anyway by the insert below.
  const std::vector<message_table>& registered = registry().message_tables;
  // Appending keeps the order of registration and gives these tables the lowest rank: should a key
  // ever be in two tables, main_map keeps the base's pair. With seven base tables and two
  // registered ones the result has nine rows, the registered ones at index 7 and 8. An empty
  // registry adds nothing.
  tables.insert(tables.end(), registered.begin(), registered.end());
  // The caller owns the vector, so main_map can loop over the returned temporary directly; it
  // lives until the loop ends.
  return tables;
}

}  // namespace vedrin
