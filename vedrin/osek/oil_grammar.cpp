// The OIL grammar as tables for the sequence matcher (vedrin/pattern.h).
//
// Above each table the rule is written in a compact notation:
//   lower_case           a sub-rule
//   UPPER_CASE           a token of that kind, any text (VERSION_KEYWORD, IDENTIFIER, ...)
//   "{" "=" ".." ...     a punctuation token (its kind has only that text)
//   "CPU" "WITH_AUTO"    a token with exactly that text, of the kind the lexer gives the word
//   ^                    the sequence commits at the element that follows
//   |  ()                alternatives in the order tried; the empty alternative
// The clause each rule appends is given as [child, child, ...]; the model
// builders read clauses by these positions, so the shapes must not change.
//
// The six list rules are right-recursive in the notation but are matched by
// the loops of pattern.h, which give the same clauses without a stack frame
// per item. The two constructs that really nest (braces inside parameter
// values, definitions inside enumerators and boolean values) recurse once per
// level and are cut off at a fixed depth.
//
// The tables are constexpr, so each stays private to this file.
#include "vedrin/osek/oil_grammar.h"

#include "vedrin/message.h"
#include "vedrin/osek/oil_token_kind.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace osek {
namespace oil_grammar {

namespace {

using namespace oil_syntax;  // the token kinds
using syntax::element;

constexpr element tok(int kind, const char* text = nullptr) { return syntax::token_test(kind, text); }
constexpr element sub(syntax::rule_function rule) { return syntax::sub_rule(rule); }
constexpr element commit(element e) { return syntax::committed(e); }
constexpr element end_mark = syntax::end_mark;

constexpr element empty[] = {end_mark};

bool sequence(const element* table, token_iterator& position, token_iterator end,
              parse_tree& output) {
  return syntax::match_sequence(table, position, end, output);
}
bool alternatives(const element* const* tables, token_iterator& position, token_iterator end,
                  parse_tree& output) {
  return syntax::match_alternatives(tables, position, end, output);
}

// The two nesting constructs, each counted in the tree being matched.
// Each guard undoes its own step, also when an error unwinds the parse.
enum nesting_construct : int { value_braces = 0, attribute_definitions_inside = 1 };
static_assert(parse_tree::nesting_constructs == 2, "one count per construct");

class nesting_guard {
 public:
  explicit nesting_guard(int& depth) : depth_(depth) { ++depth_; }
  ~nesting_guard() { --depth_; }
  nesting_guard(const nesting_guard&) = delete;
  nesting_guard& operator=(const nesting_guard&) = delete;
  int depth() const { return depth_; }

 private:
  int& depth_;
};

// The parameters between the braces of a parameter value.
// REQUIRES: the token before `position` is the opening brace (the tables
// below call this right after matching it), which is where an error goes.
bool nested_parameters(token_iterator& position, token_iterator end, parse_tree& output) {
  nesting_guard guard(output.nesting_depth(value_braces));
  if (guard.depth() > max_value_nesting) {
    error_at(output.diagnostics(), (position - 1)->position,
             message("nesting of parameter values deeper than %1% levels") % max_value_nesting);
  }
  return parameters(position, end, output);
}

// The definitions between the braces of an enumerator or a boolean value.
// REQUIRES: as above, the token before `position` is the opening brace.
bool nested_attribute_definitions(token_iterator& position, token_iterator end,
                                  parse_tree& output) {
  nesting_guard guard(output.nesting_depth(attribute_definitions_inside));
  if (guard.depth() > max_definition_nesting) {
    error_at(output.diagnostics(), (position - 1)->position,
             message("nesting of attribute definitions deeper than %1% levels") %
                 max_definition_nesting);
  }
  return attribute_definitions(position, end, output);
}

}  // namespace

// oil_file = ^version_statement implementation_section cpu_section
// [version, implementation, cpu]
// (nothing may follow: the parser refuses the first token after the CPU section)
constexpr element oil_file_table[] = {commit(sub(version_statement)), sub(implementation_section),
                                      sub(cpu_section), end_mark};
bool oil_file(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(oil_file_table, position, end, output);
}

// version_statement = ^VERSION_KEYWORD "=" STRING_LITERAL description_part ";"
// [OIL_VERSION, =, version, description, ;]
constexpr element version_statement_table[] = {
    commit(tok(version_keyword)), tok(assign), tok(string_literal), sub(description_part),
    tok(semicolon), end_mark};
bool version_statement(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(version_statement_table, position, end, output);
}

// description_part = ":" ^STRING_LITERAL | ()
// [:, text] or []
constexpr element described[] = {tok(colon), commit(tok(string_literal)), end_mark};
constexpr const element* description_part_tables[] = {described, empty, nullptr};
bool description_part(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(description_part_tables, position, end, output);
}

// The definitions of a section that has committed to them. A list that
// cannot start (no definition, or a first one whose type is not a
// registered object type) would otherwise end the whole parse without a
// word; name the token that stopped it instead.
bool required_object_definitions(token_iterator& position, token_iterator end,
                                 parse_tree& output) {
  if (object_definitions(position, end, output)) return true;
  syntax::report_syntax_error(position, end, output);
}

// implementation_section =
//     ^"IMPLEMENTATION" IDENTIFIER "{" object_definitions "}" description_part ";"
// [IMPLEMENTATION, name, {, definitions, }, description, ;]
// (an object_definitions list that cannot start is a syntax error here)
constexpr element implementation_section_table[] = {
    commit(tok(section_keyword, "IMPLEMENTATION")), tok(identifier), tok(left_brace),
    sub(required_object_definitions), tok(right_brace), sub(description_part), tok(semicolon),
    end_mark};
bool implementation_section(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(implementation_section_table, position, end, output);
}

// object_definitions = object_definition object_definitions | object_definition
// [definition, rest] or [definition]
bool object_definitions(token_iterator& position, token_iterator end, parse_tree& output) {
  return syntax::match_one_or_more(object_definition, position, end, output);
}

// object_definition = OBJECT_KEYWORD ^"{" attribute_definitions "}" description_part ";"
// [type, {, attributes, }, description, ;]
constexpr element object_definition_table[] = {
    tok(object_keyword), commit(tok(left_brace)), sub(attribute_definitions), tok(right_brace),
    sub(description_part), tok(semicolon), end_mark};
bool object_definition(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(object_definition_table, position, end, output);
}

// attribute_definitions = attribute_item attribute_definitions | attribute_item | ()
// [item, rest], [item] or []
bool attribute_definitions(token_iterator& position, token_iterator end, parse_tree& output) {
  return syntax::match_zero_or_more(attribute_item, position, end, output);
}

// attribute_item = attribute_definition | reference_definition
// [definition]: the definition's clause wrapped once more
constexpr element attribute_item_attribute[] = {sub(attribute_definition), end_mark};
constexpr element attribute_item_reference[] = {sub(reference_definition), end_mark};
constexpr const element* attribute_item_tables[] = {attribute_item_attribute,
                                                    attribute_item_reference, nullptr};
bool attribute_item(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(attribute_item_tables, position, end, output);
}

// attribute_definition =
//     "UINT32" ^with_auto integer_range attribute_name multiple integer_default description_part ";"
//   | "INT32" ...same...  | "UINT64" ...same...  | "INT64" ...same...
//   | "FLOAT" ^with_auto float_range attribute_name multiple float_default description_part ";"
//   | "ENUM" ^with_auto enumeration attribute_name multiple enum_default description_part ";"
//   | "STRING" ^with_auto attribute_name multiple string_default description_part ";"
//   | "BOOLEAN" ^with_auto boolean_values attribute_name multiple boolean_default description_part ";"
//   | "DATATYPE" ...as STRING...  | "SYMBOLNAME" ...as STRING...
// [type, with_auto, range, name, multiple, default, description, ;]
// (the STRING-like forms have no range: 7 children)
#define VEDRIN_RANGED_FORM(word, range, default_value)                                   \
  {                                                                                      \
    tok(type_keyword, word), commit(sub(with_auto)), sub(range), sub(attribute_name),    \
        sub(multiple), sub(default_value), sub(description_part), tok(semicolon), end_mark \
  }
#define VEDRIN_PLAIN_FORM(word)                                                        \
  {                                                                                    \
    tok(type_keyword, word), commit(sub(with_auto)), sub(attribute_name), sub(multiple), \
        sub(string_default), sub(description_part), tok(semicolon), end_mark           \
  }
constexpr element uint32_form[] = VEDRIN_RANGED_FORM("UINT32", integer_range, integer_default);
constexpr element int32_form[] = VEDRIN_RANGED_FORM("INT32", integer_range, integer_default);
constexpr element uint64_form[] = VEDRIN_RANGED_FORM("UINT64", integer_range, integer_default);
constexpr element int64_form[] = VEDRIN_RANGED_FORM("INT64", integer_range, integer_default);
constexpr element float_form[] = VEDRIN_RANGED_FORM("FLOAT", float_range, float_default);
constexpr element enum_form[] = VEDRIN_RANGED_FORM("ENUM", enumeration, enum_default);
constexpr element string_form[] = VEDRIN_PLAIN_FORM("STRING");
constexpr element boolean_form[] = VEDRIN_RANGED_FORM("BOOLEAN", boolean_values, boolean_default);
constexpr element datatype_form[] = VEDRIN_PLAIN_FORM("DATATYPE");
constexpr element symbolname_form[] = VEDRIN_PLAIN_FORM("SYMBOLNAME");
#undef VEDRIN_RANGED_FORM
#undef VEDRIN_PLAIN_FORM
constexpr const element* attribute_definition_tables[] = {
    uint32_form, int32_form,  uint64_form,   int64_form,      float_form, enum_form,
    string_form, boolean_form, datatype_form, symbolname_form, nullptr};
bool attribute_definition(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(attribute_definition_tables, position, end, output);
}

// with_auto = "WITH_AUTO" | ()
// [WITH_AUTO] or []
constexpr element with_auto_word[] = {tok(identifier, "WITH_AUTO"), end_mark};
constexpr const element* with_auto_tables[] = {with_auto_word, empty, nullptr};
bool with_auto(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(with_auto_tables, position, end, output);
}

// integer_range = "[" number ".." ^number "]" | "[" number_list ^"]" | ()
// [[, low, .., high, ]], [[, list, ]] or []
constexpr element integer_span[] = {tok(left_bracket), sub(number), tok(range),
                                     commit(sub(number)), tok(right_bracket), end_mark};
constexpr element integer_list[] = {tok(left_bracket), sub(number_list),
                                    commit(tok(right_bracket)), end_mark};
constexpr const element* integer_range_tables[] = {integer_span, integer_list, empty, nullptr};
bool integer_range(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(integer_range_tables, position, end, output);
}

// number = INTEGER_LITERAL | HEX_LITERAL
// [number]
constexpr element decimal_number[] = {tok(integer_literal), end_mark};
constexpr element hex_number[] = {tok(hex_literal), end_mark};
constexpr const element* number_tables[] = {decimal_number, hex_number, nullptr};
bool number(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(number_tables, position, end, output);
}

// number_list = number "," ^number_list | number
// [number, ",", rest] or [number]. The commit mark guards no token test, so
// no list of numbers ever reports an error by itself.
bool number_list(token_iterator& position, token_iterator end, parse_tree& output) {
  return syntax::match_separated(number, comma, position, end, output);
}

// float_range = "[" ^FLOAT_LITERAL ".." FLOAT_LITERAL "]" | ()
// [[, low, .., high, ]] or []
constexpr element float_span[] = {tok(left_bracket), commit(tok(float_literal)), tok(range),
                                  tok(float_literal), tok(right_bracket), end_mark};
constexpr const element* float_range_tables[] = {float_span, empty, nullptr};
bool float_range(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(float_range_tables, position, end, output);
}

// enumeration = ^"[" enumerators "]"
// [[, enumerators, ]]
constexpr element enumeration_table[] = {commit(tok(left_bracket)), sub(enumerators),
                                         tok(right_bracket), end_mark};
bool enumeration(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(enumeration_table, position, end, output);
}

// enumerators = enumerator "," enumerators | enumerator
// [enumerator, ",", rest] or [enumerator]
bool enumerators(token_iterator& position, token_iterator end, parse_tree& output) {
  return syntax::match_separated(enumerator, comma, position, end, output);
}

// enumerator = IDENTIFIER nested_definitions ^description_part
// [name, sub-definitions, description]
constexpr element enumerator_table[] = {tok(identifier), sub(nested_definitions),
                                        commit(sub(description_part)), end_mark};
bool enumerator(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(enumerator_table, position, end, output);
}

// nested_definitions = "{" attribute_definitions "}" | ()
// [{, attributes, }] or []
constexpr element nested_braces[] = {tok(left_brace), sub(nested_attribute_definitions),
                                     tok(right_brace), end_mark};
constexpr const element* nested_definitions_tables[] = {nested_braces, empty, nullptr};
bool nested_definitions(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(nested_definitions_tables, position, end, output);
}

// boolean_values = "[" ^"TRUE" nested_definitions description_part
//                      "," "FALSE" nested_definitions description_part "]"
//                | ()
// [[, TRUE, sub, description, ",", FALSE, sub, description, ]] or []
constexpr element boolean_pair[] = {
    tok(left_bracket),           commit(tok(boolean_keyword, "TRUE")),
    sub(nested_definitions),     sub(description_part),
    tok(comma),                  tok(boolean_keyword, "FALSE"),
    sub(nested_definitions),     sub(description_part),
    tok(right_bracket),          end_mark};
constexpr const element* boolean_values_tables[] = {boolean_pair, empty, nullptr};
bool boolean_values(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(boolean_values_tables, position, end, output);
}

// attribute_name = IDENTIFIER | OBJECT_KEYWORD
// [name]
constexpr element plain_name[] = {tok(identifier), end_mark};
constexpr element object_name[] = {tok(object_keyword), end_mark};
constexpr const element* name_tables[] = {plain_name, object_name, nullptr};
bool attribute_name(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(name_tables, position, end, output);
}

// multiple = "[" ^"]" | ()
// [[, ]] or []
constexpr element multiple_brackets[] = {tok(left_bracket), commit(tok(right_bracket)), end_mark};
constexpr const element* multiple_tables[] = {multiple_brackets, empty, nullptr};
bool multiple(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(multiple_tables, position, end, output);
}

// The defaults. "NO_DEFAULT" and "AUTO" are identifiers matched by text.
constexpr element assign_no_default[] = {tok(assign), tok(identifier, "NO_DEFAULT"), end_mark};
constexpr element assign_auto[] = {tok(assign), tok(identifier, "AUTO"), end_mark};

// integer_default = "=" number | "=" "NO_DEFAULT" | "=" "AUTO" | ()
// [=, [number]], [=, word] or []
constexpr element assign_number[] = {tok(assign), sub(number), end_mark};
constexpr const element* integer_default_tables[] = {assign_number, assign_no_default,
                                                     assign_auto, empty, nullptr};
bool integer_default(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(integer_default_tables, position, end, output);
}

// float_default = "=" FLOAT_LITERAL | "=" INTEGER_LITERAL | "=" "NO_DEFAULT" | "=" "AUTO" | ()
// [=, value] or []
constexpr element assign_float[] = {tok(assign), tok(float_literal), end_mark};
constexpr element assign_integer[] = {tok(assign), tok(integer_literal), end_mark};
constexpr const element* float_default_tables[] = {assign_float, assign_integer,
                                                   assign_no_default, assign_auto, empty,
                                                   nullptr};
bool float_default(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(float_default_tables, position, end, output);
}

// enum_default = "=" IDENTIFIER | "=" "NO_DEFAULT" | "=" "AUTO" | ()
// [=, name] or []
constexpr element assign_name[] = {tok(assign), tok(identifier), end_mark};
constexpr const element* enum_default_tables[] = {assign_name, assign_no_default, assign_auto,
                                                  empty, nullptr};
bool enum_default(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(enum_default_tables, position, end, output);
}

// string_default = "=" STRING_LITERAL | "=" "NO_DEFAULT" | "=" "AUTO" | ()
// [=, value] or []
constexpr element assign_string[] = {tok(assign), tok(string_literal), end_mark};
constexpr const element* string_default_tables[] = {assign_string, assign_no_default,
                                                    assign_auto, empty, nullptr};
bool string_default(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(string_default_tables, position, end, output);
}

// boolean_default = "=" BOOLEAN_KEYWORD | "=" "NO_DEFAULT" | "=" "AUTO" | ()
// [=, value] or []
constexpr element assign_boolean[] = {tok(assign), tok(boolean_keyword), end_mark};
constexpr const element* boolean_default_tables[] = {assign_boolean, assign_no_default,
                                                     assign_auto, empty, nullptr};
bool boolean_default(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(boolean_default_tables, position, end, output);
}

// reference_definition = REFERENCE_KEYWORD ^reference_name multiple description_part ";"
// [type, [name], multiple, description, ;]
constexpr element reference_definition_table[] = {
    tok(reference_keyword), commit(sub(reference_name)), sub(multiple), sub(description_part),
    tok(semicolon), end_mark};
bool reference_definition(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(reference_definition_table, position, end, output);
}

// reference_name = IDENTIFIER | OBJECT_KEYWORD
// [name]
bool reference_name(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(name_tables, position, end, output);
}

// cpu_section = ^"CPU" IDENTIFIER "{" objects "}" description_part ";"
// [CPU, name, {, objects, }, description, ;]
constexpr element cpu_section_table[] = {
    commit(tok(section_keyword, "CPU")), tok(identifier), tok(left_brace), sub(objects),
    tok(right_brace), sub(description_part), tok(semicolon), end_mark};
bool cpu_section(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(cpu_section_table, position, end, output);
}

// The CPU section in three pieces, for a reader that builds each object
// as it is read: cpu_section_head, then object_item after object_item,
// then cpu_section_tail match what cpu_section matches.
// cpu_section_head = "CPU" IDENTIFIER "{"
// [CPU, name, {]
constexpr element cpu_section_head_table[] = {tok(section_keyword, "CPU"), tok(identifier),
                                              tok(left_brace), end_mark};
bool cpu_section_head(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(cpu_section_head_table, position, end, output);
}

// cpu_section_tail = "}" description_part ";"
// [}, description, ;]
constexpr element cpu_section_tail_table[] = {tok(right_brace), sub(description_part),
                                              tok(semicolon), end_mark};
bool cpu_section_tail(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(cpu_section_tail_table, position, end, output);
}

// objects = object_item objects | object_item | ()
// [item, rest], [item] or []
bool objects(token_iterator& position, token_iterator end, parse_tree& output) {
  return syntax::match_zero_or_more(object_item, position, end, output);
}

// object_item = object_header "{" ^parameters "}" description_part ";"
//             | object_header description_part ^";"
// [header, {, parameters, }, description, ;] or [header, description, ;]
constexpr element object_with_body[] = {sub(object_header), tok(left_brace),
                                        commit(sub(parameters)), tok(right_brace),
                                        sub(description_part), tok(semicolon), end_mark};
constexpr element object_without_body[] = {sub(object_header), sub(description_part),
                                           commit(tok(semicolon)), end_mark};
constexpr const element* object_item_tables[] = {object_with_body, object_without_body, nullptr};
bool object_item(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(object_item_tables, position, end, output);
}

// object_header = OBJECT_KEYWORD ^IDENTIFIER
// [type, name]
constexpr element object_header_table[] = {tok(object_keyword), commit(tok(identifier)),
                                           end_mark};
bool object_header(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(object_header_table, position, end, output);
}

// parameters = parameter parameters | parameter | ()
// [parameter, rest], [parameter] or []
bool parameters(token_iterator& position, token_iterator end, parse_tree& output) {
  return syntax::match_zero_or_more(parameter, position, end, output);
}

// parameter = ^attribute_name "=" parameter_value description_part ";"
// [[name], =, value, description, ;]
constexpr element parameter_table[] = {commit(sub(attribute_name)), tok(assign),
                                       sub(parameter_value), sub(description_part),
                                       tok(semicolon), end_mark};
bool parameter(token_iterator& position, token_iterator end, parse_tree& output) {
  return sequence(parameter_table, position, end, output);
}

// parameter_value = IDENTIFIER "{" ^parameters "}" | IDENTIFIER
//                 | BOOLEAN_KEYWORD "{" ^parameters "}" | BOOLEAN_KEYWORD
//                 | number | FLOAT_LITERAL | STRING_LITERAL
// [value, {, parameters, }], [value], or [[number]] for a number.
// The braced parameters are those of nested_parameters: depth-limited.
constexpr element name_with_body[] = {tok(identifier), tok(left_brace),
                                      commit(sub(nested_parameters)), tok(right_brace), end_mark};
constexpr element boolean_with_body[] = {tok(boolean_keyword), tok(left_brace),
                                         commit(sub(nested_parameters)), tok(right_brace),
                                         end_mark};
constexpr element boolean_value[] = {tok(boolean_keyword), end_mark};
constexpr element number_value[] = {sub(number), end_mark};
constexpr element float_value[] = {tok(float_literal), end_mark};
constexpr element string_value[] = {tok(string_literal), end_mark};
constexpr const element* parameter_value_tables[] = {
    name_with_body, plain_name,   boolean_with_body, boolean_value,
    number_value,   float_value, string_value,      nullptr};
bool parameter_value(token_iterator& position, token_iterator end, parse_tree& output) {
  return alternatives(parameter_value_tables, position, end, output);
}

}  // namespace oil_grammar
}  // namespace osek
}  // namespace vedrin
