// The main catalog of the core's messages: pairs of English text and
// Japanese text (UTF-8 in the source), the usage text first.
#ifndef VEDRIN_MESSAGE_CATALOG_H
#define VEDRIN_MESSAGE_CATALOG_H

#include "vedrin/message.h"

namespace vedrin {

const message_pair* main_catalog_begin();
const message_pair* main_catalog_end();

// The program's own messages beyond that fixed set; looked up after it.
const message_pair* added_catalog_begin();
const message_pair* added_catalog_end();

// The English usage text (the catalog's first key).
extern const char* const usage_text;

}  // namespace vedrin

#endif
