// The main catalog of the core's messages: pairs of English text and
// Japanese text (UTF-8 in the source), the usage text first.
#ifndef VEDRIN_MESSAGE_CATALOG_H
#define VEDRIN_MESSAGE_CATALOG_H

#include <vector>

#include "vedrin/message.h"

namespace vedrin {

const message_pair* main_catalog_begin();
const message_pair* main_catalog_end();

// The program's own messages beyond that fixed set; looked up after it.
const message_pair* added_catalog_begin();
const message_pair* added_catalog_end();

// Every table of the core's texts in lookup order: the fixed catalog, the
// added messages, then the tables of notes and lint warnings that the
// stages keep beside their code (each stage's texts in one table of its
// own). Module texts are not here; they come through the module hooks.
struct message_table {
  const message_pair* begin;
  const message_pair* end;
};
std::vector<message_table> core_message_tables();

namespace osek {
// The texts the lint checks of all CAN modules share; defined beside those
// checks (vedrin/osek/module_lint.cpp).
const message_pair* module_lint_texts_begin();
const message_pair* module_lint_texts_end();
}  // namespace osek

// The English usage text (the catalog's first key).
extern const char* const usage_text;

}  // namespace vedrin

#endif
