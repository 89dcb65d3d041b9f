/*
 * Holds one shared settings object; a reset overwrites it in place, so references stay valid.
 */
#include "vedrin/front_end_settings.h"

namespace vedrin {

front_end_settings& front_end() {
  static front_end_settings settings;
  return settings;
}

void reset_front_end() { front_end() = front_end_settings(); }

}  // namespace vedrin
