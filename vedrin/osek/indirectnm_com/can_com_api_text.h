// The bodies of can_com_api.h (the data union with one bit-field structure
// per IPDU, the buffer declarations and the access macros) and of
// can_com_api.c (the two buffers).
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_API_TEXT_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_API_TEXT_H

#include <iosfwd>
#include <vector>

#include "vedrin/osek/indirectnm_com/oil_ipdu.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

// The IPDU records in filing (declaration) order.
void write_api_header(const std::vector<const oil_ipdu::idb*>& ipdus, std::ostream& out);
void write_api_source(std::ostream& out);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
