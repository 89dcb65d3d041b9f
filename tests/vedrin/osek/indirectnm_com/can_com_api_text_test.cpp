// What can_com_api.h takes from its IPDU rows: their structures inside
// the data union and their access macros, in declaration order. The fixed lines
// of the file, and can_com_api.c, which has no input, are pinned by the
// golden cases.
#include "vedrin/osek/indirectnm_com/can_com_api_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

// A sent IPDU of one byte-wide message M<name>, numbered `number`.
ipdu_row row(const std::string& name, int number) {
  ipdu_row r;
  r.name = name;
  r.number = number;
  r.fields = {{"M" + name, 8, true}, {"reserved1", 8, false}};
  return r;
}

TEST(can_com_api_text, header_holds_each_record_in_the_union_and_the_macros) {
  const struct {
    std::vector<ipdu_row> ipdus;
    std::string members;  // the union's members before its fixed byte and word views
    std::string macros;   // after the last comment, to the end
  } cases[] = {
      {{}, "", "\n"},
      {{row("A", 0), row("B", 1)},
       "\tstruct {\n\t\tUINT8\tMA:8;\n\t\tUINT8\treserved1:8;\n\t} A_def;\n"
       "\tstruct {\n\t\tUINT8\tMB:8;\n\t\tUINT8\treserved1:8;\n\t} B_def;\n",
       "#define  MA\tapi_snddata[0].A_def.MA\n#define  MB\tapi_snddata[1].B_def.MB\n\n"},
  };
  for (const auto& c : cases) {
    com_records records;
    records.ipdus = c.ipdus;
    const std::string text = can_com_api_header_text(records);
    SCOPED_TRACE(text);
    EXPECT_NE(std::string::npos, text.find("union APIDataType {\n" + c.members + "\tUINT8 byte[8];\n"));
    EXPECT_EQ(c.macros, text.substr(text.rfind("*/\n") + 3));
  }
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
