// Writer of can_com.dbc, the CAN database written with -dbc beside the COM
// tables. It saves like every generated file (a temporary file renamed into
// place, registered with the file guard, so a later failure removes it).
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_DBC_WRITER_H
#define VEDRIN_OSEK_INDIRECTNM_COM_CAN_COM_DBC_WRITER_H

#include <iosfwd>
#include <string>

#include "vedrin/cfg_base.h"
#include "vedrin/osek/indirectnm_com/com_network.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

extern const char* const dbc_file_name;  // "can_com.dbc"

// REQUIRES: the network outlives the writer.
class can_com_dbc_writer : public cfg_base {
 public:
  can_com_dbc_writer(const std::string& path, const com_network& network);

  void write(std::ostream& out) override;
  void write_body(std::ostream& out) override;
  void write_header(std::ostream&) override {}

 private:
  const com_network& network_;
};

// Checks the names, then saves the database of `network` at `path`.
void save_can_com_dbc(const std::string& path, const com_network& network);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
