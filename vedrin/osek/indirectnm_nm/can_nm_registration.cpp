// The CAN network management module's row.
#include "vedrin/osek/indirectnm_nm/can_nm_registration.h"

#include <iterator>
#include <ostream>

#include "vedrin/cmdline.h"
#include "vedrin/osek/indirectnm_nm/nm_lint.h"
#include "vedrin/osek/indirectnm_nm/oil_cannm.h"
#include "vedrin/osek/indirectnm_nm/osek_can_nm_factory.h"
#include "vedrin/osek/osek_sg_factory.h"

namespace vedrin {
namespace osek {
namespace indirectnm_nm {

namespace {

const char usage_line[] =
    "  -indirectnm_cannm      Use InDirectNM compatible CANNM (NON-OS) Module\n";

const message_pair messages[] = {
    {usage_line, "  -indirectnm_cannm     非OS InDirectNM対応 CANNMモジュールを使用します\n"},
    {"attribute `%1%' of `%2%'(%3%) should be a multiple at the `%4%'",
     "`%3%'(%2%)の属性値`%1%'は`%4%'の倍数でなければなりません"},
};

const char* translate(const char* english, int language) {
  return lookup_in_table(std::begin(messages), std::end(messages), english, language);
}

template <checker Check>
void without_context(const element_list& objects, const model_context&) {
  Check(objects);
}

void lint(const element_list& objects, const model_context&) {
  for (checker check : nm_lint_checks()) check(objects);
}

module_output generate(const oil_data& model, const model_context&) {
  return generate_through_factory(model, "can_nm", &make_can_nm_factory);
}

}  // namespace

namespace {
constexpr const char* selecting[] = {network_management_option, whole_middleware_option};
constexpr const char* words[] = {network_management_option};
constexpr const char* usage[] = {usage_line};
constexpr object_type types[] = {object_type_of<oil_cannm>(selecting)};
constexpr model_check checks[] = {&without_context<&check_cannm_objects>};
constexpr model_check lint_checks[] = {&lint};
constexpr message_hook hooks[] = {&translate, &translate_nm_lint};
}  // namespace

constexpr module_descriptor module = {
    "can_nm", selecting, words, usage, types, checks, lint_checks, "impl_indirectnm_cannm.oil",
    nullptr,  hooks,     {},    &generate,
};

}  // namespace indirectnm_nm
}  // namespace osek
}  // namespace vedrin
