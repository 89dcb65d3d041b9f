// The C files get the banner of every generated file, the headers their
// include guard around the body; the database opens with the same facts
// on one line, in its first comment.
#include "vedrin/osek/indirectnm_com/com_files.h"

#include <sstream>
#include <string>
#include <utility>

#include "vedrin/kernel_cfg.h"
#include "vedrin/kernel_id.h"
#include "vedrin/osek/banner.h"
#include "vedrin/osek/indirectnm_com/bus_load.h"
#include "vedrin/osek/indirectnm_com/can_com_api_text.h"
#include "vedrin/osek/indirectnm_com/can_com_dbc_text.h"
#include "vedrin/osek/indirectnm_com/can_com_def_text.h"
#include "vedrin/osek/indirectnm_com/can_com_module.h"
#include "vedrin/osek/indirectnm_com/can_com_table_text.h"
#include "vedrin/osek/indirectnm_com/can_database.h"
#include "vedrin/osek/indirectnm_com/com_objects.h"
#include "vedrin/osek/indirectnm_com/com_records.h"
#include "vedrin/osek/indirectnm_com/frame_picture.h"
#include "vedrin/osek/model_context.h"
#include "vedrin/osek/oil_data.h"
#include "vedrin/output_path.h"

namespace vedrin {
namespace osek {
namespace indirectnm_com {

const char* const dbc_file_name = "can_com.dbc";

namespace {

// A stream turns a failed allocation into a quiet stop of its text; the
// out-of-memory error must end the run instead of a shortened file.
struct text_stream : std::ostringstream {
  text_stream() { exceptions(std::ios::badbit); }
};

// The selecting option never carries a value, so the default names apply.
std::string com_file_path(const model_context& context, const char* default_name) {
  return module_file_path(context.options, whole_middleware_option, default_name);
}

file_text header_file(const model_context& context, const std::string& path, std::string body) {
  const std::string name = path_file_name(path);
  return {path, kernel_id_text(banner(context.run, name, banner_indent::one_blank), name,
                               std::move(body))};
}

file_text source_file(const model_context& context, const std::string& path, std::string body) {
  const std::string name = path_file_name(path);
  return {path, kernel_cfg_text(banner(context.run, name, banner_indent::two_blanks),
                                std::move(body))};
}

// Saved like the C files, with one more end of line after the text.
file_text database_file(const model_context& context, const std::string& path,
                        const com_records& records) {
  text_stream text;
  write_can_com_dbc(make_can_database(records), banner_line(context.run, path_file_name(path)),
                    text);
  text << '\n';
  return {path, text.str()};
}

std::string layout_text(const com_records& records) {
  text_stream text;
  write_frame_pictures(records, text);
  write_bus_load(records, text);
  return text.str();
}

}  // namespace

module_output generate_com_files(const oil_data& model, const model_context& context) {
  const std::string api_header = com_file_path(context, "can_com_api.h");
  const std::string api_source = com_file_path(context, "can_com_api.c");
  const std::string def_header = com_file_path(context, "can_com_def.h");
  const std::string table_source = com_file_path(context, "can_com_table.c");
  const bool database = context.options.has(database_option);
  const bool layout = context.options.has(layout_option);

  check_objects_for_headers(model);
  check_objects_for_tables(model);
  const com_objects& objects = model.derived<com_objects>();
  if (database) check_dbc_names(context.diagnostics, objects);

  const com_records records = collect_com_records(context.diagnostics, objects);
  module_output output;
  output.files.push_back(header_file(context, api_header, can_com_api_header_text(records)));
  output.files.push_back(source_file(context, api_source,
                                     "#include \"can_cmn.h\"\n#include \"can_com_def.h\"\n"
                                     "#include \"can_com_api.h\"\n" +
                                         can_com_api_source_text()));
  output.files.push_back(header_file(context, def_header, can_com_def_text(records)));
  output.files.push_back(source_file(context, table_source,
                                     "#include \"can_cmn.h\"\n#include \"can_com_def.h\"\n"
                                     "#include \"can_com_ext.h\"\n" +
                                         can_com_table_text(records)));
  if (database) {
    output.files.push_back(
        database_file(context, output_path(context.options, dbc_file_name), records));
  }
  if (layout) output.standard_output = layout_text(records);
  return output;
}

}  // namespace indirectnm_com
}  // namespace osek
}  // namespace vedrin
