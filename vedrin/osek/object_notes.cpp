// The notes every module check shares. Values are found by their dotted
// names, like the checks find them; a default value has no line of its
// own, so its note points at the object that takes it.
#include "vedrin/osek/object_notes.h"

#include <iterator>

#include "vedrin/diagnostic_notes.h"
#include "vedrin/number_text.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {

namespace {

// The first text of each pair repeats, word for word, a literal given to message() further down;
// change the two together.
const message_pair texts[] = {
    {"`%1%' is declared here", "`%1%'はここで宣言されています"},
    {"%1% of `%2%' is %3%", "`%2%'の%1%は%3%です"},
    {"%1% of `%2%' is not set", "`%2%'の%1%は設定されていません"},
    {"identifier %1% is %2%", "識別子%1%は%2%です"},
    {"add a %1% object to the CPU section, or leave out the module option that needs it",
     "CPUセクションに%1%オブジェクトを追加するか、それを必要とするモジュールオプションを外してください"},
    {"`%1%' is declared here; a configuration holds at most %2% %3% objects",
     "`%1%'はここで宣言されています。%3%オブジェクトは%2%個までです"},
    {"the first %1% object is `%2%', declared here; a configuration holds one %1% object",
     "最初の%1%オブジェクト`%2%'はここで宣言されています。%1%オブジェクトは1つだけ指定できます"},
};

// Null when the path has no value at that index, so callers test the result before using it.
const oil_cpu::parameter* written_parameter(const oil_cpu::object& object, const std::string& path,
                                            std::size_t index) {
  return as_parameter(find_parameter(object, path, index).get());
}

}  // namespace

void note_declared(const run_diagnostics& diagnostics, const oil_element& object) {
  note_declared(diagnostics, object.position(), object.name());
}

// Takes the place and the name separately, for a caller that has no element at hand; the overload
// above ends here too.
void note_declared(const run_diagnostics& diagnostics, const source_position& declaration,
                   const std::string& name) {
  note_at(diagnostics, declaration, message("`%1%' is declared here") % note_name(name));
}

source_position attribute_position(const oil_cpu::object& object, const std::string& path,
                                   std::size_t index) {
  const oil_cpu::parameter* p = written_parameter(object, path, index);
  // Falls back to the object both when the value is missing and when it has no place of its own,
  // as with a default.
  return p && p->position().has_position() ? p->position() : object.position();
}

void note_attribute_value(const run_diagnostics& diagnostics, const oil_cpu::object& object,
                          const std::string& path) {
  const oil_cpu::parameter* p = written_parameter(object, path, 0);
  // An empty text counts as not set, the same as a missing value, and the note then points at the
  // object because there is no written value to show.
  if (!p || p->value_text().empty()) {
    note_at(diagnostics, object.position(),
            message("%1% of `%2%' is not set") % path % note_name(object.name()));
    return;
  }
  note_at(diagnostics, attribute_position(object, path),
          message("%1% of `%2%' is %3%") % path % note_name(object.name()) %
              quote_for_note(p->value_text()));
}

void note_identifier(const run_diagnostics& diagnostics, const source_position& position,
                     std::uint32_t id) {
  // The number is given twice, in decimal and in hexadecimal: 291 reads "identifier 291 is 0x123".
  note_at(diagnostics, position, message("identifier %1% is %2%") % id % hex_id(id));
}

std::string hex_id(std::uint32_t id) {
  std::string text = "0x";
  // Padded to three digits, the width of the largest 11-bit CAN identifier, 0x7FF: 5 becomes
  // "0x005", where hex() of the lint checks writes "0x5". Longer identifiers keep all their
  // digits.
  append_hex_digits(text, id, 3, letter_case::upper);
  return text;
}

std::string hex_id_list(const std::vector<std::uint32_t>& ids, std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The dots appear only when a further identifier exists: 1, 2, 3 with a limit of 2 give
    // "0x001, 0x002, ...", but 1, 2 alone give no dots.
    if (i == limit) return text + ", ...";
    if (i > 0) text += ", ";
    text += hex_id(ids[i]);
  }
  return text;
}

// Lists the numbers from 0 to `last`, both included, that are not in `used`. With 0, 2, 9 used, a
// last of 4 and a limit of 2, the result is "1, 3, ...": 9 is out of range and 4 is the free
// number left over. When every number is taken the text is empty.
std::string free_numbers(const std::vector<std::uint32_t>& used, std::uint32_t last,
                         std::size_t limit) {
  // One flag per candidate, so `used` may be unsorted and hold duplicates; the cost grows with
  // `last`. The cast comes before the + 1 so that the sum is made in std::size_t.
  std::vector<bool> taken(static_cast<std::size_t>(last) + 1, false);
  for (std::uint32_t n : used) {
    if (n <= last) taken[n] = true;
  }
  std::string list;
  std::size_t listed = 0;
  for (std::uint32_t n = 0; n <= last; ++n) {
    if (taken[n]) continue;
    // Reached only for a free number, so the dots promise at least one more.
    if (listed == limit) return list + ", ...";
    list += (list.empty() ? "" : ", ") + integer_text(n);
    ++listed;
  }
  return list;
}

std::string note_name(const std::string& name) { return quote_for_note(name); }

const oil_cpu::object* find_object(const element_list& objects, const std::string& type_keyword,
                                   const std::string& name) {
  for (const element_ptr& element : objects) {
    auto object = as_object(element.get());
    // Name and type must both match: an object of another type with the same name is passed over,
    // and the first match wins.
    if (object && object->name() == name && object->type_keyword() == type_keyword) return object;
  }
  return nullptr;
}

void note_missing_object(const run_diagnostics& diagnostics, const char* type_keyword) {
  // Goes to the reporter without a position, since a missing object has no line to show.
  reporter(diagnostics)
      .note(
          message(
              "add a %1% object to the CPU section, or leave out the module option that needs it") %
          type_keyword);
}

// `limit` is only put into the text; counting the objects and choosing which one to show is left
// to the caller.
void note_one_too_many(const run_diagnostics& diagnostics, const oil_cpu::object& object,
                       int limit) {
  note_at(diagnostics, object.position(),
          message("`%1%' is declared here; a configuration holds at most %2% %3% objects") %
              note_name(object.name()) % limit % object.type_keyword());
}

void note_first_of_one(const run_diagnostics& diagnostics, const oil_cpu::object& first) {
  // The keyword is passed once but fills both places of %1% in the text.
  note_at(diagnostics, first.position(),
          message("the first %1% object is `%2%', declared here; a configuration holds one %1% "
                  "object") %
              first.type_keyword() % note_name(first.name()));
}

// The array is private to this file, so these two pointers are how register_model_texts reaches
// it; a pair added to the array is included without further change.
const message_pair* object_note_texts_begin() { return std::begin(texts); }
const message_pair* object_note_texts_end() { return std::end(texts); }

}  // namespace osek
}  // namespace vedrin
