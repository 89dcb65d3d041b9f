// What a module writer looks up while it works: its module in the current
// main factory (by the writer's name, the module key) and the objects of
// the model it collects its records from.
#ifndef VEDRIN_OSEK_WRITER_LOOKUP_H
#define VEDRIN_OSEK_WRITER_LOOKUP_H

#include <memory>
#include <string>
#include <vector>

#include "vedrin/cfg_base.h"
#include "vedrin/osek/oil_cpu.h"

namespace vedrin {
namespace osek {

class oil_data;
class osek_sub_factory;

// The module registered under the writer's name, or null (no current
// factory, or no such module).
std::shared_ptr<osek_sub_factory> writer_module(const cfg_base& writer);

// The objects of the CPU section in declaration order.
// REQUIRES: a built model (OIL_VERSION, IMPLEMENTATION and CPU section).
std::vector<std::shared_ptr<oil_cpu::object>> model_objects(const oil_data& root);

// The keyword records of `object` are filed under: its object type's name.
const std::string& object_keyword(const oil_cpu::object& object);

}  // namespace osek
}  // namespace vedrin

#endif
