// The CAN modules compiled into the programs. The base and the model lie
// below the modules and name none of them; the programs hand this list to
// the registry (vedrin::install_module_list) before its first use.
#ifndef NIRA_INSTALLED_MODULES_H
#define NIRA_INSTALLED_MODULES_H

namespace vedrin {
struct module_registry;
}

namespace nira {

// Registers the model's texts, then every module, in the fixed order CAN
// driver, CAN communication, CAN common, CAN network management.
void register_installed_modules(vedrin::module_registry* r);

// Hands the list above to the registry.
void install_modules();

}  // namespace nira

#endif
