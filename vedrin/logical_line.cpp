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

bool ends_in_sjis_backslash(const std::string& line) {
  return continuation_length(line, false) == 2 && continuation_length(line, true) == 0;
}

namespace {

// Appends physical lines while `line` is continued. A continuation on the
// last line of a file loses only its backslash: the line still ends there,
// so that it never runs into the text that follows the file. `on_sjis_join`
// hears of each line joined only because Shift-JIS is off, once the line
// after it has been read.
void join_continued_lines(std::string& line, const physical_line_reader& read_next,
                          bool shift_jis, const std::function<void()>& on_sjis_join) {
  std::string next;
  while (std::size_t cut = continuation_length(line, shift_jis)) {
    const bool sjis = !shift_jis && ends_in_sjis_backslash(line);
    line.resize(line.size() - cut);
    if (!read_next(next)) {
      line += '\n';
      return;
    }
    if (sjis) on_sjis_join();
    line += next;
  }
}

}  // namespace

// The scan copies the text it keeps into `out` and never erases from the
// line it reads, so a long line with many comments costs time in
// proportion to its length. `reads` counts the lines taken from read_next,
// for the place of a comment that never closes.
bool make_logical_line(std::string& line, const physical_line_reader& read_next, bool shift_jis,
                       std::size_t* comment_start, std::vector<std::size_t>* sjis_joins) {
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
  const std::function<void()> on_sjis_join = [&] {
    if (sjis_joins) sjis_joins->push_back(reads - 1);
  };
  join_continued_lines(line, counted, shift_jis, on_sjis_join);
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
        const bool sjis = !shift_jis && ends_in_sjis_backslash(out);
        out.resize(out.size() - cut);
        if (counted(in)) {
          if (sjis) on_sjis_join();
          join_continued_lines(in, counted, shift_jis, on_sjis_join);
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
    join_continued_lines(in, counted, shift_jis, on_sjis_join);
  }
  line = std::move(out);
  return true;
}

}  // namespace vedrin
