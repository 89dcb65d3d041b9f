// Reads a DBC file into plain records. The statements a conversion needs
// are read in full: VERSION, NS_, BS_, BU_, BO_ with its SG_ lines
// (multiplexing included), BO_TX_BU_, CM_, BA_DEF_, BA_DEF_DEF_, BA_,
// VAL_, VAL_TABLE_ and SIG_VALTYPE_. Every other statement is skipped,
// with one note per keyword at its first line.
//
// A statement that does not read is an error at its line and ends the
// run; a comment, attribute or value list for an object the file does not
// declare, or a value for an attribute it never defines, is a warning and
// is ignored.
#ifndef VEDRIN_DBC_DBC_READER_H
#define VEDRIN_DBC_DBC_READER_H

#include <string>
#include <string_view>

#include "vedrin/dbc/dbc_database.h"
#include "vedrin/dbc/dbc_warnings.h"

namespace vedrin {
namespace dbc {

// `text` is the whole file; `file` names it in the diagnostics.
database read_dbc(const run_diagnostics& diagnostics, std::string_view text,
                  const std::string& file, const warning_switches& switches);

}  // namespace dbc
}  // namespace vedrin

#endif
