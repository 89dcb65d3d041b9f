// What both fuzz targets share: a scratch directory of their own for the
// whole fuzzing process, and streams that swallow what a run prints.
#ifndef NIRA_FUZZ_FUZZ_SUPPORT_H
#define NIRA_FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace nira_fuzz {

// A directory made on first use below the system's temporary directory and
// removed when the process ends.
const std::string& scratch_directory();

// Writes `size` bytes at `data` to `path`, exactly as they are.
void write_bytes(const std::string& path, const std::uint8_t* data, std::size_t size);

// Stops the process so that the fuzzer keeps the input: a fault of the
// program, not of the input, has shown itself. `what` goes to standard error.
[[noreturn]] void report_fault(const std::string& what);

}  // namespace nira_fuzz

#endif
