#include "vedrin/dbc/dbc_warnings.h"

#include <algorithm>

#include "vedrin/reporter.h"

namespace vedrin {
namespace dbc {

const char* const unmapped_warning = "unmapped";
const char* const renamed_warning = "renamed";
const char* const database_warning = "database";

const std::vector<std::string>& warning_names() {
  static const std::vector<std::string> names = {unmapped_warning, renamed_warning,
                                                 database_warning};
  return names;
}

bool warning_switches::enabled(const char* name) const {
  return std::find(silenced.begin(), silenced.end(), name) == silenced.end();
}

void dbc_warning(const warning_switches& switches, const char* name,
                 const source_position& position, const message_format& message,
                 const std::function<void()>& notes) {
  if (!switches.enabled(name)) return;
  std::string text = message.str();
  text += " [-W";
  text += name;
  text += ']';
  warning_at(position, message_format::finished(std::move(text)), notes);
}

}  // namespace dbc
}  // namespace vedrin
