// The preprocessor reads one logical line at a time: it takes a physical
// line from the current file (falling back to the including file at the
// end of an included one), joins continuations and removes comments, and
// follows an #include by suspending the current file on the include stack.
//
// Every logical line knows its true position: the file it came from and the
// number of its last physical line. The collector numbers the lines it
// keeps one after the other and resynchronises with the true position
// whenever the sequence jumps (a join, a multi-line comment, the start or
// end of an included file), so the positions are exactly those a stream of
// text with "# line file" markers between the lines would give.
#include "vedrin/host_text.h"
#include "vedrin/preprocessor.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <vector>

#include "vedrin/char_functions.h"
#include "vedrin/diagnostic_notes.h"
#include "vedrin/front_end_lint.h"
#include "vedrin/front_end_notes.h"
#include "vedrin/front_end_settings.h"
#include "vedrin/include_search.h"
#include "vedrin/input_encoding.h"
#include "vedrin/input_file.h"
#include "vedrin/input_notes.h"
#include "vedrin/logical_line.h"
#include "vedrin/message.h"
#include "vedrin/own_text.h"
#include "vedrin/reporter.h"
#include "vedrin/run_context.h"

namespace vedrin {

namespace {

// Deeper nesting than this is taken for an include loop.
const std::size_t max_include_depth = 256;

// A file being read, a large piece at a time (one read of the stream per
// piece rather than a stream call per line): the text read and not yet
// taken lies in `buffer` from `next` to `end`. A file that did not open
// has no stream; a file this run has written has all its text and no
// stream.
struct file_context {
  std::shared_ptr<std::istream> stream;
  std::unique_ptr<char[]> buffer;
  std::size_t capacity = 0;
  std::size_t next = 0;
  std::size_t end = 0;
  bool failed = false;  // reading stopped on an I/O error
  std::shared_ptr<const std::string> name;
  int line = 0;  // the last physical line read; 0 right after opening

  const char* text() const { return buffer.get(); }
};

std::size_t skip_blanks(const std::string& line, std::size_t i) {
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return i;
}

// Opens `name` for reading into `file`, or answers false (vedrin/
// input_file.h tells which names are no input file). A file this run has
// written itself (implementation.oil) is read from the run's own text:
// another run may have replaced the file since.
// `own`: the run's own text of the file, or null to read it from disk.
bool open_text(const std::string& name, const std::string* own, file_context& file) {
  if (own) {
    file.buffer.reset(new char[own->size()]);
    std::memcpy(file.buffer.get(), own->data(), own->size());
    file.capacity = file.end = own->size();
    return true;
  }
  file.stream = open_input_file(name);
  return file.stream != nullptr;
}

bool open_file(const std::string& name, const own_texts& own_files, file_context& file) {
  return open_text(name, own_files.text_of(name), file);
}

// Reads the next piece of the file after what is left of its text (moved
// to the front of the buffer, which grows for a line longer than a piece);
// false when the file has nothing more.
bool read_piece(file_context& file) {
  // Small enough that the 256 files of the deepest include nesting hold
  // little, large enough for a hundred lines or more per read.
  const std::size_t piece = 16 * 1024;
  if (!file.stream) return false;
  const std::size_t left = file.end - file.next;
  if (left + piece > file.capacity) {
    const std::size_t capacity = std::max(2 * file.capacity, left + piece);
    std::unique_ptr<char[]> larger(new char[capacity]);  // not zeroed: read into
    if (left > 0) std::memcpy(larger.get(), file.buffer.get() + file.next, left);
    file.buffer = std::move(larger);
    file.capacity = capacity;
  } else if (left > 0) {
    std::memmove(file.buffer.get(), file.buffer.get() + file.next, left);
  }
  file.next = 0;
  file.end = left;
  file.stream->read(file.buffer.get() + left, static_cast<std::streamsize>(piece));
  const std::size_t got = static_cast<std::size_t>(file.stream->gcount());
  file.end += got;
  if (got > 0) return true;
  file.failed = file.stream->bad();
  file.stream.reset();
  return false;
}

// A line "# %8d name\n": sets `position` and answers true.
bool parse_marker(const std::string& line, source_position& position) {
  const std::size_t width = 8;
  if (line.size() < 3 + width || line[0] != '#' || line[1] != ' ') return false;
  std::size_t i = 2;
  const std::size_t number_end = i + width;
  while (i < number_end && line[i] == ' ') ++i;
  const bool negative = i < number_end && line[i] == '-';
  if (negative) ++i;
  if (i == number_end) return false;
  long number = 0;
  for (; i < number_end; ++i) {
    if (line[i] < '0' || line[i] > '9') return false;
    number = number * 10 + (line[i] - '0');
  }
  if (line[number_end] != ' ' || line.back() != '\n') return false;
  const std::string name = line.substr(number_end + 1, line.size() - number_end - 2);
  position = source_position(name, static_cast<int>(negative ? -number : number));
  return true;
}

// The folders an #include looks in, in the order of find_include: beside
// each including file for a quoted name, the working directory, then every
// -I directory; each named once, the working directory as ".".
std::vector<std::string> searched_folders(bool quoted, const std::vector<std::string>& including_files,
                                          const std::vector<std::string>& include_directories) {
  std::vector<std::string> folders;
  const auto add = [&folders](const std::string& folder) {
    const std::string shown = folder.empty() ? "." : folder;
    if (std::find(folders.begin(), folders.end(), shown) == folders.end()) folders.push_back(shown);
  };
  if (quoted) {
    for (const std::string& file : including_files) add(directory_of(file));
  }
  add("");
  for (const std::string& directory : include_directories) add(directory);
  return folders;
}

// Where the file was looked for, and for a definition file of the modules
// (impl_*.oil, which implementation.oil includes) the -I that finds it.
void note_include_search(const run_diagnostics& diagnostics, const source_position& at,
                         const std::string& name, bool quoted,
                         const std::vector<std::string>& including_files,
                         const include_search_result& found, const front_end_settings& settings) {
  // A file beside a plain-named main input and the plain name itself are
  // the same candidate: each is named once.
  std::vector<std::string> tried;
  for (const std::string& path : found.tried) {
    if (std::find(tried.begin(), tried.end(), path) == tried.end()) tried.push_back(path);
  }
  note_at(diagnostics, at, message("looked for it as %1%") % path_list(tried));
  note_include_folders(diagnostics, at, name,
                       searched_folders(quoted, including_files, settings.include_directories));
  if (settings.include_directories.empty())
    note_at(diagnostics, at, message("no -I directory was given"));
  const bool definition_file = name.compare(0, 5, "impl_") == 0 && name.size() > 9 &&
                               name.compare(name.size() - 4, 4, ".oil") == 0;
  if (definition_file && !settings.definition_directory.empty()) {
    note_at(diagnostics, at,
            message("the definition files of the modules are found along -I: `-I %1%' where "
                    "nira is installed, `-I data' in the source tree") %
                quote_name_for_note(settings.definition_directory));
  }
}

}  // namespace

struct preprocessor::impl {
  explicit impl(const run_diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  const run_diagnostics& diagnostics_;
  file_context context_;
  std::string buf_;  // the current logical line, with its final newline
  std::vector<file_context> include_stack_;  // back() was suspended last

  source_position current_position() const { return source_position(context_.name, context_.line); }

  // The next physical line of the current file only. A CR LF pair counts
  // as one line end; a missing final newline is supplied. Before the first
  // line the encoding mark is looked at (vedrin/input_encoding.h).
  bool read_raw(std::string& line) {
    file_context& file = context_;
    std::size_t scanned = file.next;  // holds no newline before this
    const char* newline = nullptr;
    for (;;) {
      if (scanned < file.end) {
        newline = static_cast<const char*>(
            std::memchr(file.text() + scanned, '\n', file.end - scanned));
      }
      if (newline) break;
      scanned = file.end - file.next;  // where it will be after the piece is read
      if (!read_piece(file)) break;
    }
    if (file.line == 0) {
      file.next += skip_encoding_mark(diagnostics_, file.text() + file.next, file.end - file.next,
                                      source_position(file.name, 1));
    }
    if (file.next == file.end) {
      if (file.failed) reporter(diagnostics_).error(message("I/O error"));
      return false;
    }
    const char* const start = file.text() + file.next;
    std::size_t length = newline ? static_cast<std::size_t>(newline - start) : file.end - file.next;
    file.next += newline ? length + 1 : length;
    if (length > 0 && start[length - 1] == '\r') --length;
    line.assign(start, length);
    line += '\n';
    ++file.line;
    return true;
  }

  // The next physical line of the input: at the end of an included file
  // reading goes on in the file that included it.
  bool read_physical_line(std::string& line) {
    while (!read_raw(line)) {
      if (include_stack_.empty()) return false;
      context_ = std::move(include_stack_.back());
      include_stack_.pop_back();
    }
    return true;
  }
};

preprocessor::preprocessor(const run_context& context)
    : settings_(context.front_end),
      own_(context.own_texts),
      lint_(context.lint),
      diagnostics_(context.diagnostics),
      pimpl_(new impl(diagnostics_)) {}
preprocessor::~preprocessor() = default;

bool preprocessor::open(const std::string& file_name) {
  if (file_name.empty()) return false;
  close();
  if (!open_file(file_name, own_, pimpl_->context_)) {
    error_at(diagnostics_, {}, message("cannot open file `%1%'") % console_name(file_name),
             [&] { note_unopened_file(diagnostics_, {}, file_name); });
  }
  pimpl_->context_.name = std::make_shared<const std::string>(file_name);
  return true;
}

void preprocessor::close() { pimpl_.reset(new impl(diagnostics_)); }

bool preprocessor::read_logical_line() {
  if (!pimpl_->read_physical_line(pimpl_->buf_)) return false;
  return process_line();
}

namespace {

// The first '#', '%' or '?' of the line, or npos. Every line is scanned,
// so each character is looked for with memchr, which takes many characters
// per step, rather than testing each character for all three.
std::size_t first_directive_mark(const std::string& line) {
  const char* const begin = line.data();
  const char* end = begin + line.size();
  for (const char mark : {'#', '%', '?'}) {
    if (const void* found = std::memchr(begin, mark, static_cast<std::size_t>(end - begin))) {
      end = static_cast<const char*>(found);
    }
  }
  return end == begin + line.size() ? std::string::npos : static_cast<std::size_t>(end - begin);
}

}  // namespace

// An #include line yields no text of its own: the loop goes straight on
// with the first line of the included file (or, for an empty file, the line
// after the directive), so a run of includes costs no stack.
bool preprocessor::process_line() {
  impl& p = *pimpl_;
  const physical_line_reader read_next = [&p](std::string& line) { return p.read_raw(line); };
  for (;;) {
    const int first_line = p.context_.line;
    std::size_t comment_start = 0;
    std::vector<std::size_t> sjis_joins;
    const bool complete =
        make_logical_line(p.buf_, read_next, settings_.shift_jis, &comment_start, &sjis_joins);
    for (std::size_t join : sjis_joins) {
      lint_sjis_backslash(diagnostics_, lint_,
                          source_position(p.context_.name, first_line + static_cast<int>(join)));
    }
    if (!complete) {
      const source_position start(p.context_.name, first_line + static_cast<int>(comment_start));
      error_at(diagnostics_, p.current_position(), message("unterminated comment"),
               [&] { note_at(diagnostics_, start, message("the comment starts here")); });
    }
    // Only a '#', a "%:" or a "??=" marks a directive, so the scan starts at
    // the first of those characters; most lines hold none and need no scan.
    const std::size_t first_mark = first_directive_mark(p.buf_);
    if (first_mark == std::string::npos) return true;
    std::string scratch = p.buf_;
    std::size_t hash = std::string::npos;
    for (std::size_t i = first_mark; i < scratch.size(); ++i) {
      if (directive_mark(scratch, i) == '#') {
        hash = i;
        break;
      }
    }
    if (hash == std::string::npos) return true;
    const std::size_t word = skip_blanks(p.buf_, hash + 1);
    if (p.buf_.compare(word, 7, "include") != 0) {
      on_directive(p.buf_, word);
      return true;
    }
    handle_include(p.buf_, word + 7);
    if (!p.read_physical_line(p.buf_)) return false;
  }
}

bool preprocessor::on_directive(const std::string&, std::size_t) { return true; }

int preprocessor::directive_mark(std::string& line, std::size_t position) {
  const char* first = line.data() + position;
  const char* last = line.data() + line.size();
  if (syntax::digraph(first, last) == '#') {
    line[position] = ' ';
    line[position + 1] = '#';
  } else if (syntax::trigraph(first, last) == '#') {
    line[position] = ' ';
    line[position + 1] = ' ';
    line[position + 2] = '#';
  }
  return static_cast<unsigned char>(line[position]);
}

// The chain of #include lines being read, outermost first, and where it
// turns into a loop: the last step that included the file about to be
// included again.
namespace {

void note_nesting(const run_diagnostics& diagnostics, const preprocessor::impl& p,
                  const std::string& included) {
  std::vector<include_step> chain;
  for (std::size_t i = 0; i < p.include_stack_.size(); ++i) {
    const file_context& file = p.include_stack_[i];
    const std::string& next = i + 1 < p.include_stack_.size() ? *p.include_stack_[i + 1].name : *p.context_.name;
    chain.push_back({source_position(file.name, file.line), next});
  }
  chain.push_back({p.current_position(), included});
  std::size_t loop_start = chain.size();
  for (std::size_t i = chain.size(); i-- > 0;) {
    if (chain[i].at.file() == included) {
      loop_start = i;
      break;
    }
  }
  note_include_chain(diagnostics, chain, loop_start, max_include_depth);
}

}  // namespace

bool preprocessor::handle_include(const std::string& line, std::size_t argument) {
  impl& p = *pimpl_;
  const std::size_t open = skip_blanks(line, argument);
  if (open >= line.size() || (line[open] != '"' && line[open] != '<')) {
    error_at(diagnostics_, p.current_position(),
             message("#include expects \"FILENAME\" or <FILENAME>"));
  }
  const bool quoted = line[open] == '"';
  const char closing = quoted ? '"' : '>';
  const std::size_t close = line.find(closing, open + 1);
  if (close == std::string::npos) {
    error_at(diagnostics_, p.current_position(),
             message("missing terminating character `%1%'") % closing);
  }
  const std::string name = line.substr(open + 1, close - open - 1);

  std::vector<std::string> including_files{*p.context_.name};
  for (auto it = p.include_stack_.rbegin(); it != p.include_stack_.rend(); ++it) {
    including_files.push_back(*it->name);
  }
  const include_search_result found =
      find_include(name, quoted, including_files, settings_.include_directories, own_, settings_.shift_jis);
  if (!found.found) {
    error_at(diagnostics_, p.current_position(), message("%1%: no such file") % found.path, [&] {
      note_include_search(diagnostics_, p.current_position(), name, quoted, including_files, found,
                          settings_);
    });
  }
  lint_included_implementation(diagnostics_, lint_, p.current_position(), name, found.path,
                               found.own_text != nullptr, own_,
                               settings_.shift_jis);
  if (p.include_stack_.size() >= max_include_depth) {
    with_notes(
        [&] { reporter(diagnostics_).fatal(message("too much nesting level for #include files")); },
        [&] { note_nesting(diagnostics_, p, found.path); });
  }
  // A file that exists but cannot be read would silently lose its lines.
  file_context included;
  if (!open_text(found.path, found.own_text, included)) {
    error_at(diagnostics_, p.current_position(),
             message("cannot open file `%1%'") % console_name(found.path),
             [&] { note_unopened_file(diagnostics_, p.current_position(), found.path); });
  }
  included.name = std::make_shared<const std::string>(found.path);

  p.include_stack_.push_back(std::move(p.context_));
  p.context_ = std::move(included);
  return true;
}

source_text preprocessor::collect() {
  source_text text;
  impl& p = *pimpl_;
  if (!p.context_.name) return text;
  source_position current(p.context_.name, 1);
  std::shared_ptr<const std::string> previous_file = p.context_.name;
  int previous_line = 0;
  while (read_logical_line()) {
    const std::shared_ptr<const std::string>& file = p.context_.name;
    const int line = p.context_.line;
    // Lines of one file share its name: the names are compared only when
    // the file has changed.
    const bool same_file = file == previous_file || *file == *previous_file;
    if (!same_file || line != previous_line + 1) current = source_position(file, line);
    if (file != previous_file) previous_file = file;
    previous_line = line;

    source_position marked;
    if (parse_marker(p.buf_, marked)) {
      current = marked;
    } else if (!p.buf_.empty() && p.buf_[0] == '#') {
      current.set_line(current.line() + 1);  // dropped, but it was a line
    } else {
      // A copy, made to the line's size: the buffer keeps the room it has
      // grown to for the next line, and the kept line holds no spare room.
      text.push_back(source_line{p.buf_, current});
      current.set_line(current.line() + 1);
    }
    p.buf_.clear();
  }
  return text;
}

}  // namespace vedrin
