// One function per statement, each taking the tokens after its keyword.
// BO_ and the SG_ lines under it are the only statements without a ';':
// a signal belongs to the frame whose BO_ came last, and any other
// statement ends that frame.
#include "vedrin/dbc/dbc_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <unordered_map>

#include "vedrin/dbc/dbc_lexer.h"
#include "vedrin/dbc/dbc_text_encoding.h"
#include "vedrin/message.h"
#include "vedrin/number_text.h"
#include "vedrin/reporter.h"

namespace vedrin {
namespace dbc {

namespace {

const char* const no_node = "Vector__XXX";  // DBC's word for "no node"

// How a statement is written, for the note under an error in it.
struct statement_form {
  const char* keyword;
  const char* form;
};
// These texts serve only the note under an error; statement() chooses the function by keyword on
// its own, so a new statement needs an entry in both places.
const statement_form forms[] = {
    {"VERSION", "VERSION \"<text>\""},
    {"BU_", "BU_: <node> <node> ..."},
    {"BO_", "BO_ <identifier> <name>: <length> <sender>"},
    {"SG_", "SG_ <name> [M|m<value>] : <start>|<size>@<0|1><+|-> (<factor>,<offset>) "
            "[<min>|<max>] \"<unit>\" <receiver>,..."},
    {"BO_TX_BU_", "BO_TX_BU_ <identifier> : <sender>,...;"},
    {"CM_", "CM_ [BU_ <node>|BO_ <identifier>|SG_ <identifier> <signal>] \"<text>\";"},
    {"BA_DEF_", "BA_DEF_ [BU_|BO_|SG_] \"<name>\" INT|HEX|FLOAT <min> <max>|STRING|ENUM "
                "\"<name>\",...;"},
    {"BA_DEF_DEF_", "BA_DEF_DEF_ \"<name>\" <value>;"},
    {"BA_", "BA_ \"<name>\" [BU_ <node>|BO_ <identifier>|SG_ <identifier> <signal>] <value>;"},
    {"VAL_", "VAL_ <identifier> <signal> <number> \"<text>\" ...;"},
    {"VAL_TABLE_", "VAL_TABLE_ <name> <number> \"<text>\" ...;"},
    {"SIG_VALTYPE_", "SIG_VALTYPE_ <identifier> <signal> : <0|1|2>;"},
};

const char* form_of(const std::string& keyword) {
  for (const statement_form& f : forms) {
    if (keyword == f.keyword) return f.form;
  }
  return nullptr;
}

// A token as an error quotes it: the end of the file has no text, and a
// string is quoted short and with its non-ASCII bytes hidden.
std::string shown(const run_diagnostics& diagnostics, const token& t) {
  if (t.kind == token_kind::end) return lookup(diagnostics, "the end of the file");
  const std::string text = text_for_diagnostic(t.text);
  return t.kind == token_kind::string ? "\"" + text + "\"" : "`" + text + "'";
}

// Reads a whole file into db_ in one pass. read() calls statement() until the end token,
// statement() takes the keyword and calls the function for it, and that function takes the
// remaining tokens, mostly through expect(), expect_symbol() and take_symbol(). A malformed
// statement ends the reading through fail(), while a reference to an undeclared frame, signal,
// node or attribute is warned about and dropped. References are resolved as they are met, so a
// declaration must come before the statements that use it.
class reader {
 public:
  reader(const run_diagnostics& diagnostics, std::string_view text, const std::string& file,
         const warning_switches& switches)
      : diagnostics_(diagnostics), lex_(diagnostics, text, file), switches_(switches) {
    db_.file = file;
  }

  // Moves the result out, so a reader serves for one call.
  database read() {
    while (lex_.peek().kind != token_kind::end) statement();
    return std::move(db_);
  }

 private:
  source_position at(int line) const { return source_position(lex_.file(), line); }

  // Callers rely on this not returning: expect() would otherwise take the wrong token, and
  // object_field() has no return after its last call. error_at() must therefore not come back
  // here.
  [[noreturn]] void fail(const char* what, const token& found) {
    const std::string keyword = keyword_;
    error_at(diagnostics_, at(found.line),
             message("expected %1% in a %2% statement, found %3%") % lookup(diagnostics_, what) %
                 keyword % shown(diagnostics_, found),
             [&] {
               if (const char* form = form_of(keyword)) {
                 note_at(diagnostics_, source_position(),
                         message("the statement reads: %1%") % form);
               }
             });
  }

  token expect(token_kind kind, const char* what) {
    if (lex_.peek().kind != kind) fail(what, lex_.peek());
    return lex_.take();
  }
  void expect_symbol(const char* symbol) {
    if (lex_.peek().kind != token_kind::symbol || lex_.peek().text != symbol) {
      fail(symbol[0] == ':'   ? "`:'"
           : symbol[0] == ';' ? "`;'"
           : symbol[0] == '|' ? "`|'"
           : symbol[0] == '@' ? "`@'"
           : symbol[0] == '(' ? "`('"
           : symbol[0] == ')' ? "`)'"
           : symbol[0] == ',' ? "`,'"
           : symbol[0] == '[' ? "`['"
                              : "`]'",
           lex_.peek());
    }
    lex_.take();
  }
  bool take_symbol(const char* symbol) {
    if (lex_.peek().kind == token_kind::symbol && lex_.peek().text == symbol) {
      lex_.take();
      return true;
    }
    return false;
  }
  // The end token is tested by itself because it is not first on its line when the text has no
  // line end after the last statement.
  bool at_statement_start() const {
    const token& t = lex_.peek();
    return t.kind == token_kind::end || t.first_on_line;
  }

  std::uint32_t unsigned_number(const char* what) {
    const token t = expect(token_kind::number, what);
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(t.text.c_str(), &end, 10);
    // strtoull would accept "-1" and wrap it, hence the test of the sign. "12.5" and "1e3" stop at
    // the point and the e, 4294967296 is one above the 32-bit limit, and a value beyond 64 bits
    // sets errno, which is why it is cleared first.
    if (t.text[0] == '-' || t.text[0] == '+' || *end != '\0' || errno != 0 || value > 0xFFFFFFFFull) {
      fail(what, t);
    }
    return static_cast<std::uint32_t>(value);
  }
  // Checks the number but keeps its text, so a factor such as 0.1 reaches the database without
  // rounding. The lexer lets "1.2.3" through as one number; strtod stops at the second point and
  // it is refused here.
  std::string number_text(const char* what) {
    const token t = expect(token_kind::number, what);
    char* end = nullptr;
    std::strtod(t.text.c_str(), &end);
    if (*end != '\0') fail(what, t);
    return t.text;
  }

  void statement() {
    const token t = lex_.take();
    if (t.kind != token_kind::name) {
      keyword_ = "DBC";
      error_at(diagnostics_, at(t.line),
               message("expected a statement keyword, found %1%") % shown(diagnostics_, t));
    }
    keyword_ = t.text;
    // Frames are added only in frame_statement(), which runs after this, so current_frame_ is
    // never left pointing into a vector that has grown.
    if (t.text != "SG_") current_frame_ = nullptr;
    const std::string& k = t.text;
    if (k == "VERSION") expect(token_kind::string, "a string");
    else if (k == "NS_") skip_indented_lines();
    else if (k == "BS_") skip_rest_of_line();
    else if (k == "BU_") nodes();
    else if (k == "BO_") frame_statement(t.line);
    else if (k == "SG_") signal_statement(t.line);
    else if (k == "BO_TX_BU_") extra_senders();
    else if (k == "CM_") comment();
    else if (k == "BA_DEF_") definition(t.line);
    else if (k == "BA_DEF_DEF_") definition_default(t.line);
    else if (k == "BA_") attribute(t.line);
    else if (k == "VAL_") value_list(t.line);
    else if (k == "VAL_TABLE_") value_table();
    else if (k == "SIG_VALTYPE_") value_type(t.line);
    else skip_statement(t);
  }

  // NS_ lists the keywords the file may use, one per indented line.
  void skip_indented_lines() {
    // Takes what is left of the NS_ line and then each indented line, so the first line that
    // begins without a blank, such as "BS_:", is the next statement. Without this the listed
    // keywords would be run as statements.
    while (lex_.peek().kind != token_kind::end && (!lex_.peek().first_on_line || lex_.peek().indented)) {
      lex_.take();
    }
  }
  void skip_rest_of_line() {
    while (lex_.peek().kind != token_kind::end && !lex_.peek().first_on_line) lex_.take();
  }

  // A statement this reader does not know reaches its ';' or, for one
  // without, the next line that starts a statement.
  void skip_statement(const token& keyword) {
    // insert() reports a keyword as new only once, so a file with hundreds of such statements gets
    // one note for each keyword.
    if (skipped_.insert(keyword.text).second) {
      note_at(
          diagnostics_, at(keyword.line),
          message("`%1%' statements are skipped: nira-import does not use them") % keyword.text);
    }
    while (!at_statement_start()) {
      if (lex_.take().text == ";") return;
    }
  }

  void nodes() {
    expect_symbol(":");
    while (!at_statement_start() && lex_.peek().kind == token_kind::name) {
      const token t = lex_.take();
      if (!node_names_.insert(t.text).second) {
        error_at(diagnostics_, at(t.line), message("node `%1%' is declared twice") % t.text);
      }
      node n;
      n.name = t.text;
      n.line = t.line;
      db_.nodes.push_back(n);
    }
    if (!at_statement_start()) fail("a node name", lex_.peek());
  }

  void frame_statement(int line) {
    frame f;
    f.line = line;
    f.id = unsigned_number("a frame identifier");
    f.name = expect(token_kind::name, "a frame name").text;
    expect_symbol(":");
    f.length = unsigned_number("a frame length");
    const std::string sender = expect(token_kind::name, "a sender").text;
    if (sender != no_node) f.transmitters.push_back(sender);
    db_.frames.push_back(std::move(f));
    // emplace() keeps an entry that is already there: if a second BO_ uses identifier 100, both
    // frames are stored and its SG_ lines go to the second through current_frame_, but later CM_,
    // BA_ or VAL_ statements for 100 find the first. The index holds positions because pointers
    // would break when the vector grows.
    frame_index_.emplace(db_.frames.back().id, db_.frames.size() - 1);
    current_frame_ = &db_.frames.back();
  }

  // "M" marks the multiplexer, "m<value>" a multiplexed signal, and
  // "m<value>M" both (a multiplexer below another one).
  void multiplex_mark(signal& s) {
    // A name that is no mark stays untaken, and the ':' that signal_statement() expects next then
    // reports it.
    if (lex_.peek().kind != token_kind::name) return;
    const std::string text = lex_.peek().text;
    if (text == "M") {
      s.role = multiplex_role::multiplexer;
      lex_.take();
      return;
    }
    if (text.size() < 2 || text[0] != 'm') return;
    std::size_t digits = 1;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // For "m3M" `digits` stops at 2, which leaves the tail "M": the value is 3 and the signal has
    // both roles. For "m3" the tail is empty.
    const std::string tail = text.substr(digits);
    if (digits == 1 || digits > 10 || (tail != "" && tail != "M")) return;
    const unsigned long long value = std::strtoull(text.c_str() + 1, nullptr, 10);
    if (value > 0xFFFFFFFFull) return;
    s.multiplex_value = static_cast<std::uint32_t>(value);
    s.role = tail.empty() ? multiplex_role::multiplexed : multiplex_role::multiplexed_multiplexer;
    lex_.take();
  }

  void signal_statement(int line) {
    if (!current_frame_) {
      error_at(diagnostics_, at(line), message("a SG_ line must follow the BO_ of its frame"));
    }
    signal s;
    s.line = line;
    s.name = expect(token_kind::name, "a signal name").text;
    multiplex_mark(s);
    expect_symbol(":");
    s.start_bit = unsigned_number("a start bit");
    expect_symbol("|");
    s.size = unsigned_number("a signal size");
    expect_symbol("@");
    const std::uint32_t order = unsigned_number("a byte order (0 or 1)");
    // The number's token is already taken, so one is built from the value for the message.
    if (order > 1) fail("a byte order (0 or 1)", token{token_kind::number, integer_text(order), line});
    s.little_endian = order == 1;
    if (take_symbol("-")) {
      s.is_signed = true;
    } else {
      expect_symbol("+");
    }
    expect_symbol("(");
    s.factor = number_text("a factor");
    expect_symbol(",");
    s.offset = number_text("an offset");
    expect_symbol(")");
    expect_symbol("[");
    s.minimum = number_text("a minimum");
    expect_symbol("|");
    s.maximum = number_text("a maximum");
    expect_symbol("]");
    s.unit = text_as_utf8(expect(token_kind::string, "a unit string").text);
    // The list may be empty, and a comma at the end of the line is accepted. Names without a comma
    // between them stop the loop, and the check after it refuses them.
    while (!at_statement_start()) {
      const std::string receiver = expect(token_kind::name, "a receiver").text;
      if (receiver != no_node) s.receivers.push_back(receiver);
      if (!take_symbol(",")) break;
    }
    if (!at_statement_start()) fail("the end of the line", lex_.peek());
    // Tools accept a name twice in a frame (canmatrix's own J1939 database
    // has such a pair); a comment or attribute by that name goes to the
    // first, and the conversion renames the second.
    for (const signal& other : current_frame_->signals) {
      if (other.name == s.name) {
        dbc_warning(diagnostics_, switches_, database_warning, at(line),
                    message("signal `%1%' is declared twice in frame `%2%'") % s.name %
                        current_frame_->name,
                    [&] {
                      note_at(diagnostics_, at(other.line),
                              message("the first `%1%' is here") % s.name);
                    });
        break;
      }
    }
    current_frame_->signals.push_back(std::move(s));
  }

  // `id` is compared as written, with extended_id_flag in it: BO_ 2147483649 is 0x80000001, the
  // extended identifier 1, and later statements must use the same number, since 1 would be a
  // different frame. The pointer holds until the next BO_ adds a frame.
  frame* frame_of(std::uint32_t id, int line, const char* statement) {
    auto found = frame_index_.find(id);
    if (found != frame_index_.end()) return &db_.frames[found->second];
    dbc_warning(
        diagnostics_, switches_, database_warning, at(line),
        message("%1% for frame identifier %2%, which no BO_ declares; ignored") % statement % id);
    return nullptr;
  }
  signal* signal_of(frame* f, const std::string& name, int line, const char* statement) {
    // A null frame means frame_of() has already warned, so a second warning is spared.
    if (!f) return nullptr;
    for (signal& s : f->signals) {
      if (s.name == name) return &s;
    }
    dbc_warning(diagnostics_, switches_, database_warning, at(line),
                message("%1% for signal `%2%', which frame `%3%' does not have; ignored") %
                    statement % name % f->name);
    return nullptr;
  }
  node* node_of(const std::string& name, int line, const char* statement) {
    for (node& n : db_.nodes) {
      if (n.name == name) return &n;
    }
    dbc_warning(
        diagnostics_, switches_, database_warning, at(line),
        message("%1% for node `%2%', which BU_ does not declare; ignored") % statement % name);
    return nullptr;
  }

  void extra_senders() {
    // A copy, because taking the number replaces the token that peek() refers to, and the warning
    // needs its line.
    const token id = lex_.peek();
    frame* f = frame_of(unsigned_number("a frame identifier"), id.line, "BO_TX_BU_");
    expect_symbol(":");
    do {
      const std::string sender = expect(token_kind::name, "a sender").text;
      // The list is read to its ';' even when the frame is unknown, so that reading goes on at the
      // next statement. A sender already listed is passed over: for a frame sent by A, "A,B" adds
      // only B, and the BO_ sender stays first.
      if (f && sender != no_node &&
          std::find(f->transmitters.begin(), f->transmitters.end(), sender) == f->transmitters.end()) {
        f->transmitters.push_back(sender);
      }
    } while (take_symbol(","));
    expect_symbol(";");
  }

  // The object a CM_ or BA_ is about: the network when no object keyword
  // follows, else the `field' of the node, frame or signal it names; null
  // for one the database does not declare (warned about) and for an
  // environment variable, which the conversion does not use.
  template <typename T>
  T* object_field(const char* statement, int line, const char* alternatives, T* network,
                  T node::*node_field, T frame::*frame_field, T signal::*signal_field) {
    // Neither a comment text nor an attribute value is a name token, so a name here can only be an
    // object keyword, and anything else means the network.
    const token object = lex_.peek();
    if (object.kind != token_kind::name) return network;
    lex_.take();
    if (object.text == "BU_") {
      node* n = node_of(expect(token_kind::name, "a node name").text, line, statement);
      return n ? &(n->*node_field) : nullptr;
    }
    if (object.text == "BO_") {
      frame* f = frame_of(unsigned_number("a frame identifier"), line, statement);
      return f ? &(f->*frame_field) : nullptr;
    }
    if (object.text == "SG_") {
      frame* f = frame_of(unsigned_number("a frame identifier"), line, statement);
      // The signal name is taken even when `f` is null, so the caller finds the comment or value
      // next.
      signal* s = signal_of(f, expect(token_kind::name, "a signal name").text, line, statement);
      return s ? &(s->*signal_field) : nullptr;
    }
    if (object.text == "EV_") {
      expect(token_kind::name, "an environment variable");
      return nullptr;
    }
    fail(alternatives, object);
  }

  void comment() {
    // The target may be null; the text and the ';' are read all the same. A second CM_ for one
    // object replaces the first.
    std::string* target = object_field("CM_", lex_.peek().line, "BU_, BO_, SG_, EV_ or a string",
                                       &db_.comment, &node::comment, &frame::comment, &signal::comment);
    const std::string text = text_as_utf8(expect(token_kind::string, "a comment string").text);
    if (target) *target = text;
    expect_symbol(";");
  }

  attribute_value value(const char* what) {
    const token& t = lex_.peek();
    if (t.kind != token_kind::string && t.kind != token_kind::number) fail(what, t);
    const token taken = lex_.take();
    // is_string keeps "2" apart from 2, which enumeration_name() needs: the first is taken as a
    // name, the second as an index.
    return attribute_value{taken.kind == token_kind::string ? text_as_utf8(taken.text) : taken.text,
                           taken.kind == token_kind::string, taken.line};
  }

  void definition(int line) {
    attribute_definition d;
    d.line = line;
    const token& object = lex_.peek();
    if (object.kind == token_kind::name) {
      if (object.text == "BU_") d.object = attribute_object::node;
      else if (object.text == "BO_") d.object = attribute_object::frame;
      else if (object.text == "SG_") d.object = attribute_object::signal;
      else if (object.text == "EV_") d.object = attribute_object::other;
      else fail("BU_, BO_, SG_, EV_ or a string", object);
      lex_.take();
    }
    d.name = expect(token_kind::string, "an attribute name string").text;
    const std::string type = expect(token_kind::name, "an attribute type").text;
    if (type == "INT" || type == "HEX" || type == "FLOAT") {
      d.type = type == "INT" ? attribute_type::integer
               : type == "HEX" ? attribute_type::hex
                               : attribute_type::floating;
      number_text("a minimum");
      number_text("a maximum");
    } else if (type == "STRING") {
      d.type = attribute_type::string;
    } else if (type == "ENUM") {
      d.type = attribute_type::enumeration;
      // An ENUM without names leaves the list empty; its values then come back from
      // attribute_text() as written.
      if (lex_.peek().kind == token_kind::string) {
        do {
          d.enumeration.push_back(expect(token_kind::string, "an enumeration string").text);
        } while (take_symbol(","));
      }
    } else {
      fail("INT, HEX, FLOAT, STRING or ENUM", token{token_kind::name, type, line});
    }
    expect_symbol(";");
    // Runs after the ';', so the statement is wholly read before it is dropped. Defaults given
    // later go to the first definition.
    for (attribute_definition& old : db_.definitions) {
      if (old.name == d.name) {
        dbc_warning(
            diagnostics_, switches_, database_warning, at(line),
            message("attribute `%1%' is defined twice; the first definition counts") % d.name);
        return;
      }
    }
    db_.definitions.push_back(std::move(d));
  }

  // Gives a definition that can be changed, unlike find_definition(), and warns when there is
  // none. It sees only the BA_DEF_ statements read so far, so these must come before the
  // BA_DEF_DEF_ and BA_ statements that use them.
  attribute_definition* defined(const std::string& name, int line) {
    for (attribute_definition& d : db_.definitions) {
      if (d.name == name) return &d;
    }
    dbc_warning(diagnostics_, switches_, database_warning, at(line),
                message("attribute `%1%' has no BA_DEF_ definition; its value is ignored") % name);
    return nullptr;
  }

  void definition_default(int line) {
    const std::string name = expect(token_kind::string, "an attribute name string").text;
    const attribute_value v = value("a default value");
    expect_symbol(";");
    if (attribute_definition* d = defined(name, line)) d->default_value = v;
  }

  void attribute(int line) {
    const std::string name = expect(token_kind::string, "an attribute name string").text;
    attribute_values* target =
        object_field("BA_", line, "BU_, BO_, SG_, EV_ or a value", &db_.network_attributes,
                     &node::attributes, &frame::attributes, &signal::attributes);
    const attribute_value v = value("an attribute value");
    expect_symbol(";");
    // A null target has been warned about already or is an environment variable; testing it first
    // spares a second warning from defined(). The last value given for a name stays.
    if (target && defined(name, line)) (*target)[name] = v;
  }

  value_descriptions descriptions() {
    value_descriptions list;
    // `0 "P" 1 "R";` gives the pairs ("0", "P") and ("1", "R"); a statement without pairs gives an
    // empty list.
    while (lex_.peek().kind == token_kind::number) {
      // Read in a statement of its own: the order in which the arguments of emplace_back() are
      // evaluated is not fixed, and the text could otherwise be taken before the number.
      std::string number = number_text("a value");
      list.emplace_back(std::move(number),
                        text_as_utf8(expect(token_kind::string, "a value description").text));
    }
    expect_symbol(";");
    return list;
  }

  void value_list(int line) {
    if (lex_.peek().kind == token_kind::name) {  // the values of an environment variable
      lex_.take();
      descriptions();
      return;
    }
    frame* f = frame_of(unsigned_number("a frame identifier"), line, "VAL_");
    signal* s = signal_of(f, expect(token_kind::name, "a signal name").text, line, "VAL_");
    value_descriptions list = descriptions();
    // `s` still points at its signal, as descriptions() adds no frame or signal. The new list
    // replaces an earlier one.
    if (s) s->values = std::move(list);
  }

  void value_table() {
    const std::string name = expect(token_kind::name, "a value table name").text;
    db_.value_tables[name] = descriptions();
  }

  void value_type(int line) {
    frame* f = frame_of(unsigned_number("a frame identifier"), line, "SIG_VALTYPE_");
    signal* s = signal_of(f, expect(token_kind::name, "a signal name").text, line, "SIG_VALTYPE_");
    // The colon is optional: "SIG_VALTYPE_ 100 Speed : 1;" and the same statement without it are
    // both read.
    take_symbol(":");
    const token t = lex_.peek();
    const std::uint32_t kind = unsigned_number("a value type (0, 1 or 2)");
    if (kind > 2) fail("a value type (0, 1 or 2)", t);
    expect_symbol(";");
    // The cast depends on value_kind listing its members in the order of the numbers 0, 1 and 2,
    // so that 1 becomes float32; the check above keeps `kind` in that range.
    if (s) s->kind = static_cast<value_kind>(kind);
  }

  const run_diagnostics& diagnostics_;
  lexer lex_;
  const warning_switches& switches_;
  database db_;
  std::string keyword_;
  // The frame that SG_ lines go to, a pointer into db_.frames; null outside a BO_ and its signals.
  frame* current_frame_ = nullptr;
  std::unordered_map<std::uint32_t, std::size_t> frame_index_;
  std::set<std::string> node_names_;
  std::set<std::string> skipped_;
};

}  // namespace

// The reader lives for this call alone and the database holds copies of what it read, so `text`
// may go once this returns.
database read_dbc(const run_diagnostics& diagnostics, std::string_view text,
                  const std::string& file, const warning_switches& switches) {
  return reader(diagnostics, text, file, switches).read();
}

}  // namespace dbc
}  // namespace vedrin
