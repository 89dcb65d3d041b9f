#include "vedrin/lint.h"

#include <algorithm>

#include "vedrin/reporter.h"

namespace vedrin {

namespace {

lint_settings settings;

// The switch as the warning line names it; the message has been looked up
// and formatted already, so it goes in as an argument, never as a format.
boost::format with_switch(const boost::format& message, const std::string& switch_text) {
  return boost::format("%1%") % (message.str() + " [" + switch_text + "]");
}

}  // namespace

lint_settings& lint() { return settings; }
void reset_lint() { settings = lint_settings(); }

const std::vector<std::string>& lint_names() {
  static const std::vector<std::string> names = {
      "initial-value",    "shared-networkmessage", "main-cycle",
      "unreceived-canid", "unused-rcvcanid",       "mynodeid",
  };
  return names;
}

bool lint_enabled(const std::string& name) {
  const std::vector<std::string>& silenced = settings.silenced;
  return std::find(silenced.begin(), silenced.end(), name) == silenced.end();
}

void lint_warning(const std::string& name, const source_position& position,
                  const boost::format& message, const std::function<void()>& notes) {
  if (!lint_enabled(name)) return;
  if (settings.as_errors) error_at(position, with_switch(message, "-Werror=" + name), notes);
  warning_at(position, with_switch(message, "-W" + name), notes);
}

}  // namespace vedrin
