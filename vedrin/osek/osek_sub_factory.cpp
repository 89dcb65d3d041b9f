// The empty answers every module factory starts from, and the common
// generation pattern: header first, so it is complete on disk before the
// source that includes it is produced.
#include "vedrin/osek/osek_sub_factory.h"

#include "vedrin/osek/oil_data.h"
#include "vedrin/osek/osek_sg_factory.h"

namespace vedrin {
namespace osek {

// Takes over only the run context of `main`, which must not be null; no pointer to `main` is kept
// here.
osek_sub_factory::osek_sub_factory(const std::shared_ptr<osek_sg_factory>& main)
    : factory(main->shared_context()) {}

// Never null, even when empty: write_functions() dereferences the answer without a test, so an
// override must keep to this.
std::shared_ptr<const kernel_cfg_function_list> osek_sub_factory::kernel_cfg_functions() const {
  static const auto none = std::make_shared<const kernel_cfg_function_list>();
  return none;
}

std::shared_ptr<const kernel_id_function_list> osek_sub_factory::kernel_id_functions() const {
  static const auto none = std::make_shared<const kernel_id_function_list>();
  return none;
}

namespace {
// One static list serves all three builder getters, so the references they return stay valid after
// the call.
const builder_list& no_builders() {
  static const builder_list none;
  return none;
}
}  // namespace

const builder_list& osek_sub_factory::spec_builders() const { return no_builders(); }
const builder_list& osek_sub_factory::ref_def_builders() const { return no_builders(); }
const builder_list& osek_sub_factory::object_builders() const { return no_builders(); }

const checker_list& osek_sub_factory::checkers() const {
  static const checker_list none;
  return none;
}

const checker_list& osek_sub_factory::lint_checks() const {
  static const checker_list none;
  return none;
}

void osek_sub_factory::generate(const oil_data& root) {
  const std::string header = def_file_name();
  // A null writer, the base's answer, skips its half, so a module may have a header, a source,
  // both or neither.
  if (auto def = create_def_writer(header)) {
    // Collecting comes before save(), as the module's functions write from the collected records.
    def->collect_id_numbers(root);
    def->save();
  }
  if (auto table = create_table_writer(table_file_name(), def_file_name())) {
    table->collect_initial_blocks(root);
    table->save();
  }
}

std::string osek_sub_factory::module_file_name(const std::string& option,
                                               const std::string& default_name) const {
  std::string value;
  // An option that is present but empty counts as not given and also falls back to `default_name`.
  if (!options().get(option, value) || value.empty()) value = default_name;
  return output_path(value);
}

}  // namespace osek
}  // namespace vedrin
