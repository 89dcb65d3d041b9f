// Standard output and standard error as the host shows them. The program's
// text is CP932 with host names in it (host_path.h). On POSIX hosts the
// bytes go out as they are. On Windows a console gets the text as UTF-16
// through WriteConsoleW, so Japanese reads right on any console code page
// and every name shows its own characters; redirected to a file or a pipe
// the bytes stay CP932, a name's characters outside CP932 as escapes
// ("\u30C4", host_text.h).
#ifndef VEDRIN_HOST_CONSOLE_H
#define VEDRIN_HOST_CONSOLE_H

#include <string>

namespace vedrin {

// Puts std::cout and std::cerr on the host's way of writing, for the rest
// of the process; called once, by main().
void use_host_console();

// Writes the lines the standard error holds (POSIX hosts hold them until
// the buffer fills or the process ends; Windows holds none). Safe inside a
// signal handler: what an interrupted run wrote is not lost.
void write_held_error_lines();

// What a redirected stream receives for `text` (Windows: the markers of
// host names as escapes; elsewhere `text` itself).
std::string redirected_bytes(const std::string& text);

}  // namespace vedrin

#endif
