// The options that select the CAN modules, each spelled here once: the
// modules' rows, the checks whose rules depend on which modules run
// together, and the lines of implementation.oil read them from here.
#ifndef VEDRIN_OSEK_MODULE_OPTIONS_H
#define VEDRIN_OSEK_MODULE_OPTIONS_H

namespace vedrin {
namespace osek {

// Every module at once: the whole middleware.
constexpr char whole_middleware_option[] = "-indirectnm_canmw";
constexpr char driver_option[] = "-indirectnm_candrv";
constexpr char communication_option[] = "-indirectnm_cancom";
constexpr char network_management_option[] = "-indirectnm_cannm";

}  // namespace osek
}  // namespace vedrin

#endif
