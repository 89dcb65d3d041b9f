#include "vedrin/osek/indirectnm_com/can_com_dbc_writer.h"

#include <ostream>

#include "vedrin/osek/banner.h"
#include "vedrin/osek/indirectnm_com/can_com_dbc_text.h"
#include "vedrin/osek/indirectnm_com/can_database.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

const char* const dbc_file_name = "can_com.dbc";

can_com_dbc_writer::can_com_dbc_writer(const std::string& path, const com_network& network)
    : cfg_base("can_com", path), network_(network) {}

void can_com_dbc_writer::write(std::ostream& out) { write_body(out); }

void can_com_dbc_writer::write_body(std::ostream& out) {
  write_can_com_dbc(make_can_database(network_), banner_line(file_name()), out);
}

void save_can_com_dbc(const std::string& path, const com_network& network) {
  // The check comes first, so the names are examined before any output is started.
  check_dbc_names(network);
  can_com_dbc_writer(path, network).save();
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
