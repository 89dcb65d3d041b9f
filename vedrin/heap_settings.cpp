#include "vedrin/heap_settings.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vedrin {

void keep_freed_blocks_for_reuse() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

}  // namespace vedrin
