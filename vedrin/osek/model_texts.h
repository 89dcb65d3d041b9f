// The OIL model's texts (the notes under object errors, the texts the
// modules' lint checks share) reach the message catalog the way a module's
// do: through the registry, so that the base names nothing of the model.
#ifndef VEDRIN_OSEK_MODEL_TEXTS_H
#define VEDRIN_OSEK_MODEL_TEXTS_H

namespace vedrin {
struct module_registry;
namespace osek {

// Adds the model's text tables to `registry`; called before any module
// registers, so the model's tables are read first of the registered ones.
void register_model_texts(module_registry* registry);

}  // namespace osek
}  // namespace vedrin

#endif
