// The OIL_VERSION statement; its name is the version string.
#ifndef VEDRIN_OSEK_OIL_VERSION_H
#define VEDRIN_OSEK_OIL_VERSION_H

#include "vedrin/osek/oil_element.h"
#include "vedrin/run_diagnostics.h"
#include "vedrin/source_text.h"

namespace vedrin {
namespace osek {

class oil_version : public oil_element {
 public:
  void parse(const syntax::tree_array& clause) override;

  // Fills the version from the first tokens of the text, before any factory
  // exists: OIL_VERSION = "x" ; or OIL_VERSION = "x" : "text" ; else empty.
  // `shift_jis` as the lexer of the run takes it (-sjis).
  void prescan(const run_diagnostics& diagnostics, const source_text& text, bool shift_jis = false);
};

}  // namespace osek
}  // namespace vedrin

#endif
