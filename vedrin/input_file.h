// What may be read as an input file: the OIL input, the files it includes
// and the template. A directory opens but reads nothing, and a device is no
// file: /dev/zero would feed one endless line until memory runs out, a
// terminal (CON on Windows) would wait for typing. Pipes stay readable, so
// an input from a shell's process substitution still works.
#ifndef VEDRIN_INPUT_FILE_H
#define VEDRIN_INPUT_FILE_H

#include <istream>
#include <memory>
#include <string>

namespace vedrin {

enum class input_kind { missing, directory, device, file };

// What `name` names; each host tells its own way (input_file_posix.cpp,
// input_file_windows.cpp). A name that cannot be looked at is missing.
input_kind kind_of_input(const std::string& name);

// `name` opened for reading, or null for a device, a directory or a file
// that does not open. The bytes are read as they are, in binary mode: in
// Windows' text mode a Ctrl-Z byte would end the file early, and every
// host must see the same text.
std::shared_ptr<std::istream> open_input_file(const std::string& name);

}  // namespace vedrin

#endif
