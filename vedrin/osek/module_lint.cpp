/*
 * Reads attribute values together with their source places, finds objects by type keyword, writes
 * hexadecimal text, and checks that a time is a whole number of main cycles. The check takes the
 * cycle from the common object and the time through placed_numbers, whose position then places the
 * warning. The helpers share no state and answer an absence with null or an empty list.
 */
#include "vedrin/osek/module_lint.h"

#include <iterator>
#include <string_view>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/lint.h"
#include "vedrin/message.h"
#include "vedrin/message_catalog.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/oil_queries.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

const char not_a_multiple[] = "%1% %2% of `%3%' is not a multiple of MAINCYCLE %4%";
const char cycle_is_set_here[] =
    "MAINCYCLE of `%1%' is %2%: the middleware counts time in whole main cycles";
const char nearest_multiples[] = "the nearest multiples of %1% are %2% and %3%";
const char nearest_multiple[] = "the nearest multiple of %1% above 0 is %2%";

// Each pair starts with the same constant that the check passes to message(). The placeholders are
// numbered, so a translation may put the arguments in another order, as the first one does.
const message_pair texts[] = {
    {not_a_multiple, "`%3%'の%1% %2%がMAINCYCLE %4%の倍数ではありません"},
    {cycle_is_set_here,
     "`%1%'のMAINCYCLEは%2%です: ミドルウェアは時間を主周期の整数倍で数えます"},
    {nearest_multiples, "%1%に最も近い倍数は%2%と%3%です"},
    {nearest_multiple, "0より大きい%1%の倍数で最も近いのは%2%です"},
};

// The last part of a dotted attribute path: TIMEPERIOD for
// IPDUPROPERTY.SENT.TRANSMISSIONMODE.PERIODIC.TIMEPERIOD.
std::string last_part(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

std::vector<placed_number> placed_numbers(const oil_cpu::object& object, const std::string& name) {
  std::vector<placed_number> placed;
  for (const element_ptr& element : find_parameters(object, name)) {
    auto* parameter = as_parameter(element.get());
    if (!parameter) continue;
    placed_number number;
    number.value = to_uint32(parameter->value_text());
    // A value without a place of its own, such as a default, is shown at its object, so a warning
    // still has a line to point at.
    number.position =
        parameter->position().has_position() ? parameter->position() : object.position();
    placed.push_back(number);
  }
  return placed;
}

// A driver accepting every identifier gets a warning per identifier, each
// with its number in hexadecimal: the digits are written directly.
std::string hex(std::uint64_t value) {
  // Sixteen digits hold any 64-bit value. They come out lowest first and are read back in reverse:
  // 0x1FF is stored as F, F, 1.
  char digits[16];
  int n = 0;
  // The body runs once even for 0, which gives "0x0" and not a bare prefix.
  do {
    digits[n++] = "0123456789ABCDEF"[value & 0xFu];
    value >>= 4;
  } while (value != 0);
  std::string text = "0x";
  while (n > 0) text += digits[--n];
  return text;
}

std::string hex_list(const std::vector<std::uint32_t>& values, std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Tested before the separator is added, so exactly `limit` values end without dots: with a
    // limit of 2, the values 1, 2, 3 give "0x1, 0x2, ...".
    if (i == limit) return text + ", ...";
    if (i > 0) text += ", ";
    text += hex(values[i]);
  }
  return text;
}

// Both walk every object of the section: a keyword of another length is
// told apart without reading it.
const oil_cpu::object* first_object(const element_list& objects, const char* keyword) {
  const std::string_view wanted = keyword;
  for (const element_ptr& element : objects) {
    auto* object = as_object(element.get());
    // An object without a definition is passed over before its keyword is asked for.
    if (object && object->spec() && std::string_view(object->type_keyword()) == wanted) return object;
  }
  return nullptr;
}

const oil_cpu::object* last_object(const element_list& objects, const char* keyword) {
  const std::string_view wanted = keyword;
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    auto* object = as_object(it->get());
    if (object && object->spec() && std::string_view(object->type_keyword()) == wanted) return object;
  }
  return nullptr;
}

void lint_main_cycle(const run_diagnostics& diagnostics, const lint_settings& lint,
                     const oil_cpu::object& object, const std::string& attribute,
                     const oil_cpu::object& common) {
  // Switched off, the check reads nothing: it only ever warns.
  if (!lint_enabled(lint, "main-cycle")) return;
  const std::uint32_t cycle = optional_number(common, "MAINCYCLE");
  const std::vector<placed_number> placed = placed_numbers(object, attribute);
  // The order matters: a cycle of 0 must leave before the remainder divides by it, and an empty
  // list before front() is read. Just the first value under the attribute is checked.
  if (cycle == 0 || placed.empty() || placed.front().value % cycle == 0) return;
  const std::uint32_t time = placed.front().value;
  // For a time of 25 and a cycle of 10 this gives 20 and 30; a time shorter than the cycle gives 0
  // below. The sums are 64 bits wide because the upper multiple can pass the 32-bit range:
  // 4294967295 with a cycle of 10 gives 4294967300.
  const std::uint64_t below = time - time % cycle;
  const std::uint64_t above = below + cycle;
  lint_warning(
      diagnostics, lint, "main-cycle", placed.front().position,
      message(not_a_multiple) % last_part(attribute) % time % note_name(object.name()) % cycle,
      [&] {
        note_at(diagnostics, attribute_position(common, "MAINCYCLE"),
                message(cycle_is_set_here) % note_name(common.name()) % cycle);
        if (below == 0) {
          note_at(diagnostics, source_position(), message(nearest_multiple) % time % above);
        } else {
          note_at(diagnostics, source_position(),
                  message(nearest_multiples) % time % below % above);
        }
      });
}

const message_pair* module_lint_texts_begin() { return std::begin(texts); }
const message_pair* module_lint_texts_end() { return std::end(texts); }

}  // namespace osek
}  // namespace vedrin
