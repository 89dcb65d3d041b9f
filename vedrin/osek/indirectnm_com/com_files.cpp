// The C files get the banner of every generated file, the headers their
// include guard around the body; the database opens with the same facts
// on one line, in its first comment.
#include "vedrin/osek/indirectnm_com/com_files.h"

#include <sstream>

#include "vedrin/cfg_base.h"
#include "vedrin/osek/banner.h"
#include "vedrin/osek/indirectnm_com/bus_load.h"
#include "vedrin/osek/indirectnm_com/can_com_api_text.h"
#include "vedrin/osek/indirectnm_com/can_com_dbc_text.h"
#include "vedrin/osek/indirectnm_com/can_com_def_text.h"
#include "vedrin/osek/indirectnm_com/can_com_table_text.h"
#include "vedrin/osek/indirectnm_com/can_database.h"
#include "vedrin/osek/indirectnm_com/com_checks.h"
#include "vedrin/osek/indirectnm_com/com_network.h"
#include "vedrin/osek/indirectnm_com/com_objects.h"
#include "vedrin/osek/indirectnm_com/com_records.h"
#include "vedrin/osek/indirectnm_com/frame_picture.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

const char* const dbc_file_name = "can_com.dbc";

namespace {

// The last component of a path, as the banner and the guard name it.
std::string file_name_of(const std::string& path) {
  std::string::size_type start = 0;
  if (path.size() >= 2 && path[1] == ':') start = 2;  // drive name
  const std::string::size_type slash = path.find_last_of("\\/");
  if (slash != std::string::npos && slash >= start) start = slash + 1;
  return path.substr(start);
}

com_file header_file(const std::string& path, const std::string& body) {
  const std::string name = file_name_of(path);
  const std::string guard = include_guard(name);
  std::ostringstream text;
  text.exceptions(std::ios::badbit);
  write_banner(text, name, banner_indent::one_blank);
  text << "#ifndef " << guard << "\n#define " << guard << "\n\n"
       << body << "#endif\t/* ! " << guard << " */\n";
  return {path, text.str()};
}

com_file source_file(const std::string& path, const std::string& body) {
  std::ostringstream text;
  text.exceptions(std::ios::badbit);
  write_banner(text, file_name_of(path), banner_indent::two_blanks);
  text << body;
  return {path, text.str()};
}

com_file database_file(const std::string& path, const com_network& network) {
  std::ostringstream text;
  text.exceptions(std::ios::badbit);
  write_can_com_dbc(make_can_database(network), banner_line(file_name_of(path)), text);
  return {path, text.str()};
}

std::string layout_text(const com_network& network) {
  std::ostringstream text;
  text.exceptions(std::ios::badbit);
  write_frame_pictures(network, text);
  write_bus_load(network, text);
  return text.str();
}

}  // namespace

com_output make_com_output(const oil_data& model, const com_file_paths& paths, bool layout) {
  const com_objects objects = read_com_objects(model);
  const bool database = !paths.database.empty();
  check_com_objects(objects, database);
  const com_records records = collect_com_records(objects);
  com_output output;
  output.files.push_back(header_file(paths.api_header, can_com_api_header_text(records)));
  output.files.push_back(source_file(
      paths.api_source, "#include \"can_cmn.h\"\n#include \"can_com_def.h\"\n"
                        "#include \"can_com_api.h\"\n" + can_com_api_source_text()));
  output.files.push_back(header_file(paths.def_header, can_com_def_text(records)));
  output.files.push_back(source_file(
      paths.table_source, "#include \"can_cmn.h\"\n#include \"can_com_def.h\"\n"
                          "#include \"can_com_ext.h\"\n" + can_com_table_text(records)));
  if (database || layout) {
    const com_network network = collect_com_network(objects);
    if (database) output.files.push_back(database_file(paths.database, network));
    if (layout) output.standard_output = layout_text(network);
  }
  return output;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
