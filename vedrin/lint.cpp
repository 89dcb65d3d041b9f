#include "vedrin/lint.h"

#include <algorithm>
#include <utility>

#include "vedrin/reporter.h"
#include "vedrin/run_diagnostics.h"

namespace vedrin {

namespace {

// The switch as the warning line names it; the message has been looked up
// and formatted already, so the line is taken whole, never as a format.
message_format with_switch(const message_format& message, const std::string& switch_text) {
  std::string text = message.str();
  text += " [";
  text += switch_text;
  text += ']';
  return message_format::finished(std::move(text));
}

// Outside every run: every warning on, none an error.
const lint_settings& current_settings() {
  static const lint_settings none;
  const run_diagnostics* diagnostics = current_diagnostics();
  return diagnostics ? diagnostics->lint() : none;
}

}  // namespace

const std::vector<std::string>& lint_names() {
  static const std::vector<std::string> names = {
      "initial-value",    "shared-networkmessage", "main-cycle",
      "unreceived-canid", "unused-rcvcanid",       "mynodeid",
      "implementation-oil",
      "bus-load",         "sjis-backslash",        "stale-implementation",
      "repeated-n",
  };
  return names;
}

bool lint_enabled(const lint_settings& lint, const std::string& name) {
  const std::vector<std::string>& silenced = lint.silenced;
  return std::find(silenced.begin(), silenced.end(), name) == silenced.end();
}

void lint_warning(const lint_settings& lint, const std::string& name, const source_position& position,
                  const message_format& message, const std::function<void()>& notes) {
  if (!lint_enabled(lint, name)) return;
  if (lint.as_errors) error_at(position, with_switch(message, "-Werror=" + name), notes);
  warning_at(position, with_switch(message, "-W" + name), notes);
}

bool lint_enabled(const std::string& name) { return lint_enabled(current_settings(), name); }

void lint_warning(const std::string& name, const source_position& position,
                  const message_format& message, const std::function<void()>& notes) {
  lint_warning(current_settings(), name, position, message, notes);
}

}  // namespace vedrin
