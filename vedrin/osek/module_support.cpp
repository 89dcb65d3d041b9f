// The readers and option test shared by the module object types.
#include "vedrin/osek/module_support.h"

#include <charconv>

#include "vedrin/cmdline.h"
#include "vedrin/message.h"
#include "vedrin/osek/object_notes.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

// An object that does not exist has no line, so the error carries an empty position. the_object
// relies on this call not returning: it has no return statement after its loop.
void report_no_object(const char* keyword) {
  error_at({}, message("no %1% object") % keyword, [&] { note_missing_object(keyword); });
}

// root() is dereferenced unchecked, which is why the object must already belong to a model.
const element_list& sibling_objects(const oil_cpu::object& object) {
  return cpu_objects(*object.root());
}

// A value that is absent and one whose text is empty look the same to the caller.
std::string optional_value(const oil_cpu::object& object, const std::string& name) {
  const oil_cpu::parameter* first = as_parameter(find_parameter(object, name).get());
  return first ? first->value_text() : std::string();
}

std::uint32_t optional_number(const oil_cpu::object& object, const std::string& name) {
  return to_uint32(optional_value(object, name));
}

std::uint32_t typed_number(const oil_cpu::object& object, const std::string& name) {
  return to_uint32(typed_value(object, name, "UINT32"));
}

std::string decimal(std::uint32_t number) {
  std::string text;
  append_decimal(text, number);
  return text;
}

void append_decimal(std::string& text, std::uint32_t number) {
  // Ten digits hold the largest 32-bit number, 4294967295, so to_chars cannot run out of room. It
  // writes no terminating zero; the length comes from the end pointer.
  char digits[10];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
}

void append_hex_digits(std::string& text, std::uint32_t number, unsigned width, letter_case letters) {
  const char* const symbols = letters == letter_case::upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char digits[8];
  unsigned n = 0;
  do {
    digits[n++] = symbols[number & 0xFu];
    number >>= 4;
  } while (number != 0);
  // The test also keeps the unsigned subtraction from wrapping. Width 3 turns 0x1F into "01F",
  // while 0x1234 keeps its four digits.
  if (n < width) text.append(width - n, '0');
  while (n > 0) text += digits[--n];
}

}  // namespace osek
}  // namespace vedrin
