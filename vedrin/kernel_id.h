// kernel_id, the text of a generated C header: the body between include
// guard lines derived from the file name, so the header can be included
// more than once.
#ifndef VEDRIN_KERNEL_ID_H
#define VEDRIN_KERNEL_ID_H

#include <string>

namespace vedrin {

// The banner, the body between the include guard lines of `file_name`, and
// one more end of line. Made in the body's own buffer: a table's text is
// the largest buffer of a run, and a second one for the file would be
// fresh memory.
std::string kernel_id_text(const std::string& banner, const std::string& file_name,
                           std::string body);

}  // namespace vedrin

#endif
