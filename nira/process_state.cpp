#include "nira/process_state.h"

#include "nira/installed_modules.h"

#include <iostream>

#include "vedrin/allocation_watch.h"

#include "vedrin/front_end_settings.h"
#include "vedrin/interrupt_cleanup.h"
#include "vedrin/lint.h"
#include "vedrin/message.h"
#include "vedrin/module_registry.h"
#include "vedrin/osek/indirectnm_common/oil_cannode.h"
#include "vedrin/osek/osek_sg_factory.h"
#include "vedrin/own_text.h"
#include "vedrin/reporter.h"

namespace nira {

void reset_process_state() {
  // A failed write of an earlier run's -layout or -debug text is not this
  // run's.
  std::cout.clear();
  vedrin::reset_allocation_watch();
  vedrin::reset_error_budget();
  vedrin::reset_language();
  vedrin::prepare_out_of_memory_line();
  vedrin::reset_front_end();
  vedrin::reset_lint();
  nira::install_modules();  // rebuilds the registry from the list
  vedrin::osek::current_factory().reset();
  // The CAN common factory resets this when it is made; a run that stops
  // before the factories exist must not hand an old count to the next one.
  vedrin::osek::indirectnm_common::reset_own_node_count();
  // The own texts and the held files of an earlier run are not this run's.
  vedrin::forget_own_texts();
  vedrin::release_all_on_interrupt();
}

}  // namespace nira
