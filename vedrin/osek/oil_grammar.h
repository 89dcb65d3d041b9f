// The OIL grammar, one function per rule. Each is a syntax::rule_function:
// on success it appends exactly one clause to `output`; the model builders
// read those clauses by position, so the clause shapes are part of the
// contract between the parser and the model (see oil_grammar.cpp for every
// rule with its shape).
//
// oil_file and object_item are the entries of the parser, and with them
// version_statement, implementation_section and the CPU section's head and
// tail for the run's reading of one object at a time; the others are
// declared here so that each shape can be tested on its own.
#ifndef VEDRIN_OSEK_OIL_GRAMMAR_H
#define VEDRIN_OSEK_OIL_GRAMMAR_H

#include "vedrin/pattern.h"

namespace vedrin {
namespace osek {
namespace oil_grammar {

using syntax::token_iterator;
using syntax::parse_tree;

// Deepest accepted nesting of braces inside parameter values, and of
// attribute definitions inside enumerators or boolean values. Matching
// recurses once per level (about 1.5 KB of stack per value level, twice that
// per definition level), so deeper input is reported, not followed; at these
// limits the deepest accepted input still parses within a 1 MB stack.
constexpr int max_value_nesting = 256;
constexpr int max_definition_nesting = 128;

#define VEDRIN_OIL_RULE(name) bool name(token_iterator& position, token_iterator end, parse_tree& output)

VEDRIN_OIL_RULE(oil_file);
VEDRIN_OIL_RULE(version_statement);
VEDRIN_OIL_RULE(description_part);
VEDRIN_OIL_RULE(implementation_section);
VEDRIN_OIL_RULE(object_definitions);
VEDRIN_OIL_RULE(object_definition);
VEDRIN_OIL_RULE(attribute_definitions);
VEDRIN_OIL_RULE(attribute_item);
VEDRIN_OIL_RULE(attribute_definition);
VEDRIN_OIL_RULE(with_auto);
VEDRIN_OIL_RULE(integer_range);
VEDRIN_OIL_RULE(number);
VEDRIN_OIL_RULE(number_list);
VEDRIN_OIL_RULE(float_range);
VEDRIN_OIL_RULE(enumeration);
VEDRIN_OIL_RULE(enumerators);
VEDRIN_OIL_RULE(enumerator);
VEDRIN_OIL_RULE(nested_definitions);
VEDRIN_OIL_RULE(boolean_values);
VEDRIN_OIL_RULE(attribute_name);
VEDRIN_OIL_RULE(multiple);
VEDRIN_OIL_RULE(integer_default);
VEDRIN_OIL_RULE(float_default);
VEDRIN_OIL_RULE(enum_default);
VEDRIN_OIL_RULE(string_default);
VEDRIN_OIL_RULE(boolean_default);
VEDRIN_OIL_RULE(reference_definition);
VEDRIN_OIL_RULE(reference_name);
VEDRIN_OIL_RULE(cpu_section);
VEDRIN_OIL_RULE(cpu_section_head);
VEDRIN_OIL_RULE(cpu_section_tail);
VEDRIN_OIL_RULE(objects);
VEDRIN_OIL_RULE(object_item);
VEDRIN_OIL_RULE(object_header);
VEDRIN_OIL_RULE(parameters);
VEDRIN_OIL_RULE(parameter);
VEDRIN_OIL_RULE(parameter_value);

#undef VEDRIN_OIL_RULE

}  // namespace oil_grammar
}  // namespace osek
}  // namespace vedrin

#endif
