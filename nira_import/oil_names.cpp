#include "nira_import/oil_names.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/indirectnm_common/generated_names.h"
#include "vedrin/osek/reserved_names.h"
#include "vedrin/reporter.h"

namespace nira_import {

namespace {

// The -dbc output carries names of at most 32 characters; a renamed
// object keeps within that too.
constexpr std::size_t longest_name = 32;

// Words the OIL grammar or the module definitions give a meaning of their
// own; an object named like one would read as something else to a person,
// if not to nira.
const char* const oil_words[] = {
    "AUTO", "BOOLEAN", "CANCOM", "CANCOMMON", "CANDRV", "CANID", "CANNM", "CANNODE", "CPU",
    "DATA", "DIRECT", "ENUM", "FALSE", "FLOAT", "IMPLEMENTATION", "INT32", "INT64", "IPDU",
    "IPDU_TYPE", "MESSAGE", "MESSAGE_TYPE", "MIXED", "MIXEDEXT", "NETWORKMESSAGE",
    "NETWORKMESSAGE_TYPE", "NO_DEFAULT", "OIL_VERSION", "OMT", "PERIODIC", "RECEIVE",
    "RECEIVED", "SEND", "SENT", "STRING", "TOB", "TRUE", "UINT32", "UINT64", "WITH_AUTO"};

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_oil_word(const std::string& name) {
  return std::any_of(std::begin(oil_words), std::end(oil_words),
                     [&](const char* word) { return name == word; });
}

// The forms a name takes in the generated C, as the writers make them: a
// message in a frame of 8 bytes has at most 8 pieces.
std::vector<std::string> forms_of(const std::string& name, name_use use) {
  namespace generated = vedrin::osek::indirectnm_common;
  std::vector<std::string> forms = {name};
  if (use == name_use::ipdu) forms.push_back(generated::frame_structure_name(name));
  if (use == name_use::message) {
    for (int piece = 1; piece <= 8; ++piece) forms.push_back(generated::message_piece_name(name, piece));
  }
  return forms;
}

// Whether a form collides with what the generated files declare
// themselves, whatever the configuration, or is a word no macro can be.
bool is_generated_name(const std::string& form) {
  namespace generated = vedrin::osek::indirectnm_common;
  return generated::find_fixed_name(form) != nullptr || generated::is_padding_field_name(form) ||
         generated::is_compiler_word(form);
}

// `name` with every byte that cannot stand in an identifier made '_',
// runs of '_' made one, and a letter in front when it does not begin
// with one.
std::string sanitized(const std::string& name) {
  std::string out;
  for (char c : name) {
    const char kept = is_letter(c) || is_digit(c) ? c : '_';
    if (kept == '_' && !out.empty() && out.back() == '_') continue;
    out += kept;
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  if (out.empty()) {
    out = "N";
  } else if (out[0] == '_') {
    out = "N" + out;
  } else if (!is_letter(out[0])) {
    out = "N_" + out;
  }
  if (out.size() > longest_name) out.resize(longest_name);
  return out;
}

}  // namespace

bool is_plain_oil_name(const std::string& name) {
  if (name.empty() || name.size() > longest_name || !is_letter(name[0])) return false;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return is_letter(c) || is_digit(c) || c == '_'; })) {
    return false;
  }
  using namespace vedrin::osek;
  return !has_doubled_underscore(name) && !is_c_reserved_word(name) &&
         !is_c_predefined_macro(name) && !is_cxx_reserved_word(name) &&
         !is_std_c_library_identifier(name) && !is_oil_word(name);
}

oil_names::oil_names() = default;

bool oil_names::is_free(const std::string& name, name_use use) const {
  if (!is_plain_oil_name(name)) return false;
  for (const std::string& form : forms_of(name, use)) {
    if (taken_.count(form) || is_generated_name(form)) return false;
  }
  return true;
}

void oil_names::take(const std::string& name, name_use use) {
  for (const std::string& form : forms_of(name, use)) taken_.insert(form);
}

std::string oil_names::first_free(const std::string& base, name_use use) const {
  if (is_free(base, use)) return base;
  for (unsigned n = 2;; ++n) {
    const std::string suffix = "_" + vedrin::integer_text(n);
    std::string candidate = base.substr(0, longest_name - suffix.size()) + suffix;
    if (is_free(candidate, use)) return candidate;
  }
}

std::string oil_names::claim(const std::string& name, const char* kind, name_use use,
                             const vedrin::source_position& position,
                             const vedrin::run_diagnostics& diagnostics,
                             const vedrin::dbc::warning_switches& switches,
                             const std::string& owner) {
  if (is_free(name, use)) {
    take(name, use);
    return name;
  }
  std::string renamed = sanitized(name);
  if (!is_free(renamed, use) && !owner.empty()) {
    const std::string qualified = sanitized(owner + "_" + renamed);
    if (is_free(qualified, use)) renamed = qualified;
  }
  renamed = first_free(renamed, use);
  take(renamed, use);
  const char* why = is_plain_oil_name(name)
                        ? "`%2%' is taken by another object or by the generated code"
                        : "`%2%' is not a name the generated C code can use";
  vedrin::dbc::dbc_warning(
      diagnostics, switches, vedrin::dbc::renamed_warning, position,
      vedrin::message("%1% `%2%' is renamed `%3%'") % kind % name % renamed, [&] {
        vedrin::note_at(diagnostics, vedrin::source_position(), vedrin::message(why) % kind % name);
      });
  return renamed;
}

std::string oil_names::claim_made_up(const std::string& wanted, name_use use) {
  const std::string name = first_free(sanitized(wanted), use);
  take(name, use);
  return name;
}

}  // namespace nira_import
