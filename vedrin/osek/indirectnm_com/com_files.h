// Everything the communication module produces in one run, as text: the
// checks pass first, then the records are made once, then every file and
// the -layout pictures are written from them. Nothing here touches the
// disk or standard output; the caller saves the files in their order and
// writes the pictures.
#ifndef VEDRIN_OSEK_INDIRECTNM_COM_COM_FILES_H
#define VEDRIN_OSEK_INDIRECTNM_COM_COM_FILES_H

#include <string>
#include <vector>

namespace vedrin {
namespace osek {

class oil_data;

namespace indirectnm_com {

// Where the files go; an empty database path: no -dbc.
struct com_file_paths {
  std::string api_header;  // can_com_api.h
  std::string api_source;  // can_com_api.c
  std::string def_header;  // can_com_def.h
  std::string table_source;  // can_com_table.c
  std::string database;    // can_com.dbc
};

// A generated file: where it goes and its whole text.
struct com_file {
  std::string path;
  std::string text;
};

struct com_output {
  std::vector<com_file> files;  // api.h, api.c, def.h, table.c, then the database
  std::string standard_output;  // with -layout: the frame pictures and the bus load
};

extern const char* const dbc_file_name;  // "can_com.dbc"

// Runs the checks (the first fault ends the run), then makes the texts.
com_output make_com_output(const oil_data& model, const com_file_paths& paths, bool layout);

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin

#endif
