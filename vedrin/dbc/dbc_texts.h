// The console texts of reading a CAN database (DBC) and of converting it
// into a configuration, with their Japanese form. They are part of the
// main lookup, so every program on this base translates them alike.
#ifndef VEDRIN_DBC_DBC_TEXTS_H
#define VEDRIN_DBC_DBC_TEXTS_H

#include "vedrin/message.h"

namespace vedrin {
namespace dbc {

const message_pair* dbc_texts_begin();
const message_pair* dbc_texts_end();

}  // namespace dbc
}  // namespace vedrin

#endif
