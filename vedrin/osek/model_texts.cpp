/*
 * Appends two message tables to the registry, both given as begin and end of a static array: lint
 * texts first, object notes second.
 */
#include "vedrin/osek/model_texts.h"

#include "vedrin/module_registry.h"
#include "vedrin/osek/module_lint.h"
#include "vedrin/osek/object_notes.h"

namespace vedrin {
namespace osek {

void register_model_texts(module_registry* registry) {
  registry->message_tables.push_back({module_lint_texts_begin(), module_lint_texts_end()});
  registry->message_tables.push_back({object_note_texts_begin(), object_note_texts_end()});
}

}  // namespace osek
}  // namespace vedrin
