// The names the configuration gives its objects. A name from the database
// becomes an OIL name, and through it a C identifier in the generated
// files: a MESSAGE named N is also the macro N and, when it crosses bytes,
// the pieces N_1, N_2, ...; an IPDU named N is also the structure member
// N_def (the rules of vedrin/osek/indirectnm_common/generated_names.h). A
// name is taken as it is when it is a plain C identifier that no rule of
// the generator refuses or warns about (C and C++ words, standard library
// names, a leading or doubled underscore, the OIL keywords), none of its
// forms is a name the generated files declare themselves, and none is
// taken yet; otherwise it is renamed, and the warning says both names.
#ifndef NIRA_IMPORT_OIL_NAMES_H
#define NIRA_IMPORT_OIL_NAMES_H

#include <set>
#include <string>

#include "vedrin/dbc/dbc_warnings.h"
#include "vedrin/source_position.h"

namespace nira_import {

enum class name_use { plain, ipdu, message };

class oil_names {
 public:
  oil_names();

  // The name object `name` of `kind` (CANNODE, IPDU, MESSAGE) gets;
  // warns at `position` when it is not `name` itself. A renamed MESSAGE
  // is first tried with the name of its IPDU in front (`owner`), which
  // tells two signals of one name in different frames apart.
  std::string claim(const std::string& name, const char* kind, name_use use,
                    const vedrin::source_position& position,
                    const vedrin::run_diagnostics& diagnostics,
                    const vedrin::dbc::warning_switches& switches, const std::string& owner = "");
  // A name the conversion makes up (NETWORKMESSAGE names): the first free
  // one of `wanted`, `wanted_2`, ..., without a warning.
  std::string claim_made_up(const std::string& wanted, name_use use);

 private:
  bool is_free(const std::string& name, name_use use) const;
  void take(const std::string& name, name_use use);
  std::string first_free(const std::string& base, name_use use) const;

  std::set<std::string> taken_;
};

// Whether nira takes `name` as an object name without a diagnostic
// (collisions with other names aside).
bool is_plain_oil_name(const std::string& name);

}  // namespace nira_import

#endif
