// The bodies of can_com_api.h (the data union with one bit-field structure
// per IPDU, the buffer declarations and the access macros) and of
// can_com_api.c (the two buffers).
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_API_TEXT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_API_TEXT_H

#include <string>

#include "vedrin/osek/indirectnm_com/com_records.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// The text between the include guard lines; the IPDUs in declaration order.
std::string can_com_api_header_text(const com_records& records);
// The text below the include lines.
std::string can_com_api_source_text();

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
