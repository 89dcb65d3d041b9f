/*
 * Sends a named lint finding out as a warning, as an error that ends the run, or not at all, as
 * the run's switches say. lint_warning asks lint_enabled first and then has with_switch append the
 * switch, so the reader sees which name to silence. No state is kept between calls except the
 * constant name list.
 */
#include "vedrin/lint.h"

#include <algorithm>
#include <utility>

#include "vedrin/reporter.h"

namespace vedrin {

namespace {

// The switch as the warning line names it, after the message in the
// language the line is written in.
message_format with_switch(const message_format& message, const std::string& switch_text) {
  message_format line = message;
  // followed_by throws format_mismatch while the message still lacks arguments, so fill every
  // placeholder before calling lint_warning.
  line.followed_by(" [").followed_by(switch_text).followed_by("]");
  return line;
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

void lint_warning(const run_diagnostics& diagnostics, const lint_settings& lint,
                  const std::string& name, const source_position& position,
                  const message_format& message, const std::function<void()>& notes) {
  // Silencing is tested before as_errors, so a silenced name stays quiet under -Werror too.
  if (!lint_enabled(lint, name)) return;
  if (lint.as_errors)
    error_at(diagnostics, position, with_switch(message, "-Werror=" + name), notes);
  warning_at(diagnostics, position, with_switch(message, "-W" + name), notes);
}

}  // namespace vedrin
