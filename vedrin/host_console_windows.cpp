// A console shows what WriteConsoleW gives it: the bytes of fwrite() would
// be read in the console's code page, which is not CP932 on most machines
// and, with the C runtime between, garbles CP932 even where it is. Text is
// held until a whole character has arrived, so a CP932 pair or a name's
// marker is never cut in two between writes.
#include "vedrin/host_console.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <streambuf>

#include "vedrin/host_path.h"
#include "vedrin/host_text.h"

namespace vedrin {

namespace {

const char marker = '\xFD';

bool is_lead_byte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The length of `text` without a character left unfinished at its end.
std::size_t whole_characters(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = text[at] == marker ? 5 : is_lead_byte(byte) ? 2 : 1;
    if (text.size() - at < length) return at;
    at += length;
  }
  return at;
}

class host_stream_buffer : public std::streambuf {
 public:
  host_stream_buffer(DWORD which, std::FILE* file) : handle_(GetStdHandle(which)), file_(file) {
    DWORD mode = 0;
    console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE && GetConsoleMode(handle_, &mode);
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    pending_.append(text, static_cast<std::size_t>(size));
    if (pending_.size() >= 1 << 16) write_whole_characters();
    return size;
  }
  int sync() override {
    write_whole_characters();
    return 0;
  }

 private:
  void write_whole_characters() {
    const std::size_t size = whole_characters(pending_);
    if (size == 0) return;
    const std::string text = pending_.substr(0, size);
    pending_.erase(0, size);
    if (console_) {
      // The host path's decoding: CP932 and markers to UTF-16.
      const std::wstring wide = host_path(text).native();
      DWORD written = 0;
      WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
      const std::string bytes = redirected_bytes(text);
      std::fwrite(bytes.data(), 1, bytes.size(), file_);
      std::fflush(file_);
    }
  }

  HANDLE handle_;
  std::FILE* file_;
  bool console_ = false;
  std::string pending_;
};

}  // namespace

// The buffers live to the end of the process: the streams are flushed
// while it ends, after every other object has gone.
void use_host_console() {
  std::cout.flush();
  std::cerr.flush();
  std::cout.rdbuf(new host_stream_buffer(STD_OUTPUT_HANDLE, stdout));
  std::cerr.rdbuf(new host_stream_buffer(STD_ERROR_HANDLE, stderr));
}

// Each line reaches the console as it is written (the standard error stays
// unit-buffered here): nothing is held.
void write_held_error_lines() {}

std::string redirected_bytes(const std::string& text) {
  if (text.find(marker) == std::string::npos) return text;
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const long unit = marker_unit(text, at);
    if (unit < 0) {
      bytes += text[at++];
      continue;
    }
    host_character character;
    character.code = static_cast<char32_t>(unit);
    at += 5;
    const long next = at < text.size() ? marker_unit(text, at) : -1;
    if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      character.code = 0x10000 + ((character.code - 0xD800) << 10) + static_cast<char32_t>(next - 0xDC00);
      at += 5;
    }
    bytes += escaped(character);
  }
  return bytes;
}

}  // namespace vedrin
