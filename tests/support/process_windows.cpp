// run_process() on Windows hosts: CreateProcessW with standard output and
// standard error redirected to files, and standard input from NUL. The
// arguments are quoted the way the C runtime of the child splits them
// again, so the child's argv holds exactly the strings given.
#include "support/process.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "vedrin/host_path.h"

namespace nira_test {

namespace {

// The strings of the tests are names in the program's own form
// (vedrin/host_path.h), which the child reads back from its UTF-16
// command line.
std::wstring widen(const std::string& text) { return vedrin::host_path(text).native(); }

// Backslashes are literal unless they stand before a quote, where each
// one must be doubled; the argument's own quotes get a backslash.
std::string quoted(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) return arg;
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(backslashes * 2, '\\');
  return text + '"';
}

HANDLE open_inherited(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE handle = CreateFileW(widen(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                              disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
  return handle;
}

}  // namespace

process_result run_process(const std::string& program, const std::vector<std::string>& args,
                           const std::string& directory) {
  scoped_temp_dir capture;
  const std::string out_path = capture.file("stdout");
  const std::string err_path = capture.file("stderr");
  std::string command_line = quoted(program);
  for (const std::string& a : args) command_line += ' ' + quoted(a);
  std::wstring command = widen(command_line);

  HANDLE in = open_inherited("NUL", GENERIC_READ, OPEN_EXISTING);
  HANDLE out = open_inherited(out_path, GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err = open_inherited(err_path, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION child{};
  // Under wine on a busy machine a start now and then fails for no reason
  // of the program's; a few more tries tell that from a real failure.
  BOOL started = FALSE;
  DWORD error = 0;
  for (int attempt = 0; attempt < 5 && !started; ++attempt) {
    if (attempt > 0) Sleep(200);
    started = CreateProcessW(widen(program).c_str(), &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                             widen(directory).c_str(), &startup, &child);
    if (!started) {
      error = GetLastError();
      std::fprintf(stderr, "run_process: starting %s failed (error %lu)\n", program.c_str(),
                   static_cast<unsigned long>(error));
    }
  }
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  if (!started) throw std::runtime_error("cannot start " + program + " (error " + std::to_string(error) + ")");
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(child.hProcess, &code);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);

  process_result result;
  result.status = static_cast<int>(code);
  result.out = lf_text(read_file(out_path), "standard output");
  result.err = lf_text(read_file(err_path), "standard error");
  return result;
}

}  // namespace nira_test
