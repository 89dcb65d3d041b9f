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
// added messages, the tables of notes and lint warnings that the base's
// stages keep beside their code (each stage's texts in one table of its
// own), then the tables the layers above registered (the OIL model's
// notes and shared lint texts). Module texts are not here; they come
// through the modules' tables, searched first.
std::vector<message_table> core_message_tables();

// The English usage text (the catalog's first key).
extern const char* const usage_text;

}  // namespace vedrin

#endif
