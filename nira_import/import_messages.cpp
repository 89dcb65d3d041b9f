/*
 * Holds the usage text in both languages and gathers the message tables the run's diagnostics
 * search. The English text doubles as the key: print_usage looks it up and gets the Japanese one
 * when that language is selected.
 */
#include "nira_import/import_messages.h"

#include <iterator>
#include <vector>

#include "nira/installed_modules.h"
#include "vedrin/message.h"

namespace nira_import {

namespace {

// An option added to the parser's table needs its line both here and in the Japanese text, as
// nothing ties the three together.
const char english_usage[] =
    "Usage: nira-import [options] database.dbc\n"
    "Writes the OIL configuration of one node of a CAN database (DBC).\n"
    "Options:\n"
    "  -h   --help            Display this information\n"
    "  --version              Display the version\n"
    "  -lj  --japanese        Use Japanese\n"
    "  -le  --english         Use English\n"
    "  -node <name>           The node whose configuration is written (needed when the database has several)\n"
    "  -o <file>              Write the configuration to <file> instead of the standard output\n"
    "  -Wno-<name>            Silence the warnings <name>: unmapped, renamed, database\n";

const char japanese_usage[] =
    "使用方法: nira-import [options] database.dbc\n"
    "CANデータベース(DBC)の一つのノードのOIL設定を出力します。\n"
    "オプション:\n"
    "  -h   --help            この情報を表示します\n"
    "  --version              バージョンを表示します\n"
    "  -lj  --japanese        日本語を使用します\n"
    "  -le  --english         英語を使用します\n"
    "  -node <name>           設定を出力するノード(データベースに複数ある場合は必須)\n"
    "  -o <file>              設定を標準出力の代わりに<file>に出力します\n"
    "  -Wno-<name>            警告<name>を抑止します: unmapped, renamed, database\n";


// English first, then its translation.
const vedrin::message_pair usage[] = {{english_usage, japanese_usage}};

// The usage is nira-import's own; every other text is in the main lookup
// (the level words, the option errors, and the DBC texts of the base).
constexpr vedrin::message_table usage_table = vedrin::table_of(usage);

}  // namespace

// The same array as in the pair above, so the key cannot drift from the table's entry.
const char* const import_usage_text = english_usage;

std::vector<vedrin::message_table> import_message_tables() {
  std::vector<vedrin::message_table> tables = {usage_table};
  // Asks for the installed modules' tables, so nira::install_modules has to run before this
  // function; run_import sees to that.
  const std::vector<vedrin::message_table> modules = nira::installed_message_tables();
  tables.insert(tables.end(), modules.begin(), modules.end());
  return tables;
}

}  // namespace nira_import
