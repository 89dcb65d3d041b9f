// What can_com_api.h takes from its IPDU records: their structures inside
// the data union and their access macros, in filing order. The fixed lines
// of the file, and can_com_api.c, which has no input, are pinned by the
// golden cases.
#include "vedrin/osek/indirectnm_com/can_com_api_text.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vedrin {
namespace osek {
namespace indirectnm_com {
namespace {

oil_ipdu::idb record(const std::string& name) {
  oil_ipdu::idb r;
  r.structure_text = "\tstruct { " + name + " } " + name + "_def;\n";
  r.macro_text = "#define  M" + name + "\n";
  return r;
}

TEST(can_com_api_text, header_holds_each_record_in_the_union_and_the_macros) {
  const oil_ipdu::idb a = record("A"), b = record("B");
  const struct {
    std::vector<const oil_ipdu::idb*> ipdus;
    std::string members;  // the union's members before its fixed byte and word views
    std::string macros;   // after the last comment, to the end
  } cases[] = {
      {{}, "", "\n"},
      {{&a, &b}, "\tstruct { A } A_def;\n\tstruct { B } B_def;\n", "#define  MA\n#define  MB\n\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    write_api_header(c.ipdus, out);
    const std::string text = out.str();
    SCOPED_TRACE(text);
    EXPECT_NE(std::string::npos, text.find("union APIDataType {\n" + c.members + "\tUINT8 byte[8];\n"));
    EXPECT_EQ(c.macros, text.substr(text.rfind("*/\n") + 3));
  }
}

}  // namespace
}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
