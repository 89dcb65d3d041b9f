// The token kinds of OIL. The numbers are part of the grammar tables.
#ifndef VEDRIN_OSEK_OIL_TOKEN_KIND_H
#define VEDRIN_OSEK_OIL_TOKEN_KIND_H

namespace vedrin {
namespace osek {
namespace oil_syntax {

enum token_kind : int {
  integer_literal = 1,
  hex_literal = 2,
  float_literal = 3,
  string_literal = 4,
  identifier = 5,
  left_brace = 6,
  right_brace = 7,
  left_bracket = 8,
  right_bracket = 9,
  comma = 10,
  colon = 11,
  semicolon = 12,
  range = 13,
  assign = 14,
  boolean_keyword = 15,
  version_keyword = 16,
  section_keyword = 17,
  object_keyword = 18,
  type_keyword = 19,
  reference_keyword = 20,
  other = 21,
  // A name written right after a number, without a blank between them
  // (`100ms', `311h', `0x31G'). OIL has no place for a name there, so it
  // never matches; the kind keeps the fact that number and name were one
  // word for the note that explains the error.
  attached_name = 22,
};

}  // namespace oil_syntax
}  // namespace osek
}  // namespace vedrin

#endif
