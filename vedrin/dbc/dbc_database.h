// A CAN database as a DBC file describes it, as plain records: the nodes,
// the frames with their signals, the attribute definitions and the values
// given to them, the comments and value tables. Every record keeps the
// line it was declared on, so that what is done with it later can be
// reported there.
#ifndef VEDRIN_DBC_DBC_DATABASE_H
#define VEDRIN_DBC_DBC_DATABASE_H

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vedrin {
namespace dbc {

// DBC sets this bit of a frame identifier for a 29-bit (extended) one.
constexpr std::uint32_t extended_id_flag = 0x80000000u;

enum class multiplex_role { plain, multiplexer, multiplexed, multiplexed_multiplexer };
enum class value_kind { integer, float32, float64 };  // SIG_VALTYPE_ 0, 1, 2

using value_descriptions = std::vector<std::pair<std::string, std::string>>;  // number text, meaning

// An attribute value as written: a number's text or a string's contents.
struct attribute_value {
  std::string text;
  bool is_string = false;
  int line = 0;
};
using attribute_values = std::map<std::string, attribute_value>;

struct signal {
  std::string name;
  int line = 0;
  std::uint32_t start_bit = 0;  // DBC numbering: bit b of byte n is 8n + b
  std::uint32_t size = 0;
  bool little_endian = false;   // "@1" (Intel); "@0" is big-endian (Motorola)
  bool is_signed = false;
  std::string factor = "1", offset = "0", minimum = "0", maximum = "0";  // as written
  std::string unit;
  std::vector<std::string> receivers;  // "Vector__XXX" left out
  multiplex_role role = multiplex_role::plain;
  std::uint32_t multiplex_value = 0;
  value_kind kind = value_kind::integer;
  std::string comment;
  value_descriptions values;
  attribute_values attributes;
};

struct frame {
  std::uint32_t id = 0;  // as written, with extended_id_flag for a 29-bit identifier
  std::string name;
  int line = 0;
  std::uint32_t length = 0;
  std::vector<std::string> transmitters;  // the BO_ sender first, then BO_TX_BU_
  std::vector<signal> signals;
  std::string comment;
  attribute_values attributes;
};

enum class attribute_object { network, node, frame, signal, other };
enum class attribute_type { integer, hex, floating, string, enumeration };

struct attribute_definition {
  std::string name;
  int line = 0;
  attribute_object object = attribute_object::network;
  attribute_type type = attribute_type::integer;
  std::vector<std::string> enumeration;  // the names of an ENUM, by index
  attribute_value default_value;         // empty text: none given
};

struct node {
  std::string name;
  int line = 0;
  std::string comment;
  attribute_values attributes;
};

struct database {
  std::string file;  // as it was opened, for the diagnostics
  std::vector<node> nodes;
  std::vector<frame> frames;
  std::vector<attribute_definition> definitions;
  std::map<std::string, value_descriptions> value_tables;
  attribute_values network_attributes;
  std::string comment;  // the general one
};

const attribute_definition* find_definition(const database& db, const std::string& name);

// The value of attribute `name` for an object with `values`: its own
// value, else the definition's default; false when it has neither. An
// ENUM value given as an index answers the name at that index.
bool attribute_text(const database& db, const attribute_values& values, const std::string& name,
                    std::string& text, int* line = nullptr);

}  // namespace dbc
}  // namespace vedrin

#endif
