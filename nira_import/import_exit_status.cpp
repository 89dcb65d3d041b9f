/*
 * Runs the given function inside a chain of handlers, so that its own result or the exception that
 * leaves it becomes one int for main to return.
 */
#include "nira_import/import_exit_status.h"

#include <exception>
#include <new>
#include <ostream>
#include <string>

#include "vedrin/cp932_quote.h"
#include "vedrin/reporter.h"

namespace nira_import {

int import_exit_status(std::ostream& stream, const std::function<int()>& sequence) {
  try {
    return sequence();
  } catch (const vedrin::reporter::terminator&) {
    return 1;
  } catch (const std::bad_alloc&) {
    // Caught ahead of std::exception, its base class, which would otherwise take it and print its
    // what() text.
    stream << vedrin::program_name << ": fatal error: out of memory\n" << std::flush;
    return 1;
  } catch (const std::exception& e) {
    // A file-system error quotes the path it failed on, which may hold
    // any bytes.
    std::string text = e.what();
    // The escaping edits the string in place, hence the copy of what().
    vedrin::escape_non_cp932(text);
    stream << vedrin::program_name << ": " << text << '\n' << std::flush;
    return 1;
  } catch (...) {
    stream << vedrin::program_name << ": internal error\n" << std::flush;
    return 1;
  }
}

}  // namespace nira_import
