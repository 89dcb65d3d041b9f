// A target-dependent writer. No module of this program creates one; the
// class keeps the extension point the source writers call.
#ifndef VEDRIN_OSEK_OSEK_DEPEND_CFG_H
#define VEDRIN_OSEK_OSEK_DEPEND_CFG_H

#include <string>

#include "vedrin/cfg_base.h"

namespace vedrin {
namespace osek {

class osek_depend_cfg : public cfg_base {
 public:
  osek_depend_cfg(std::string name, std::string path, int argument);

  // Writes nothing and answers false until enabled.
  bool write(std::ostream& out) override;
  void write_body(std::ostream&) override {}
  void write_header(std::ostream& out) override;

  bool enabled() const { return enabled_; }
  void enable() { enabled_ = true; }
  int argument() const { return argument_; }

 private:
  int argument_;
  bool enabled_ = false;
};

}  // namespace osek
}  // namespace vedrin

#endif
