#include "vedrin/logical_line.h"

#include "vedrin/front_end_settings.h"

namespace vedrin {

std::size_t continuation_length(const std::string& line, bool shift_jis) {
  const std::size_t n = line.size();
  if (n >= 2 && line[n - 1] == '\n' && line[n - 2] == '\\') {
    if (shift_jis && n >= 3 && is_sjis_lead_byte(static_cast<unsigned char>(line[n - 3]))) {
      return 0;
    }
    return 2;
  }
  // Every line is asked, so the four characters are compared in place.
  if (n >= 4 && line[n - 4] == '?' && line[n - 3] == '?' && line[n - 2] == '/' &&
      line[n - 1] == '\n') {
    return 4;
  }
  return 0;
}

namespace {

// Appends physical lines while `line` is continued. A continuation on the
// last line of a file loses only its backslash: the line still ends there,
// so that it never runs into the text that follows the file.
void join_continued_lines(std::string& line, const physical_line_reader& read_next,
                          bool shift_jis) {
  std::string next;
  while (std::size_t cut = continuation_length(line, shift_jis)) {
    line.resize(line.size() - cut);
    if (!read_next(next)) {
      line += '\n';
      return;
    }
    line += next;
  }
}

}  // namespace

// The scan copies the text it keeps into `out` and never erases from the
// line it reads, so a long line with many comments costs time in
// proportion to its length. `reads` counts the lines taken from read_next,
// for the place of a comment that never closes.
bool make_logical_line(std::string& line, const physical_line_reader& read_next, bool shift_jis,
                       std::size_t* comment_start) {
  // Most lines are neither continued nor hold a comment: they are through
  // before anything is set up for reading further lines.
  if (continuation_length(line, shift_jis) == 0 && line.find('/') == std::string::npos) {
    return true;
  }
  std::size_t reads = 0;
  const physical_line_reader counted = [&](std::string& next) {
    if (!read_next(next)) return false;
    ++reads;
    return true;
  };
  join_continued_lines(line, counted, shift_jis);
  if (line.find('/') == std::string::npos) return true;  // most lines hold no comment
  std::string in = std::move(line);
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const bool comment = in[i] == '/' && i + 1 < in.size() && (in[i + 1] == '/' || in[i + 1] == '*');
    if (!comment) {
      out += in[i++];
      continue;
    }
    if (in[i + 1] == '/') {
      // The rest of the line goes; what stays may now end in a backslash.
      out += '\n';
      in.clear();
      i = 0;
      if (std::size_t cut = continuation_length(out, shift_jis)) {
        out.resize(out.size() - cut);
        if (counted(in)) {
          join_continued_lines(in, counted, shift_jis);
        } else {
          out += '\n';
        }
      }
      continue;
    }
    // A comment opened on a line joined from continuations counts from the
    // last of them: the joined text no longer knows its line ends.
    const std::size_t opened = reads;
    std::size_t close = in.find("*/", i + 2);
    while (close == std::string::npos) {
      // Lines inside the comment are dropped whole; "*/" cannot span a line end.
      if (!counted(in)) {
        if (comment_start) *comment_start = opened;
        return false;
      }
      close = in.find("*/");
    }
    out += ' ';
    i = close + 2;
    join_continued_lines(in, counted, shift_jis);
  }
  line = std::move(out);
  return true;
}

}  // namespace vedrin
