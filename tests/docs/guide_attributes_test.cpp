// The attribute tables of docs/guide.md against the shipped definition
// files in data/: every attribute defined there has a row in the section of
// its object type with the same type, allowed values (for numbers) and
// default, and every row names an attribute that exists. The definitions
// are read line by line, as they are laid out in data/ (one attribute per
// line, ENUM and BOOLEAN lists opened by "[" at the end of a line and
// closed by a line starting with "]").
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"

namespace fs = std::filesystem;
using namespace nira_test;

namespace {

struct definition {
  std::string object;
  std::string name;
  std::string type;     // as the guide writes it: "UINT32", "IPDU reference"
  std::string values;   // numbers only: "1 .. 65535", "125, 250", "any"; empty otherwise
  std::string fallback;  // the default as written, or "—"
  std::string where;
};

std::string trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string shown_type(const std::string& type, bool repeatable) {
  static const std::regex reference("([A-Z]+)_TYPE");
  std::smatch m;
  std::string shown = std::regex_match(type, m, reference) ? m[1].str() + " reference" : type;
  return repeatable ? shown + ", repeatable" : shown;
}

std::string shown_values(const std::string& type, const std::string& range) {
  if (type != "UINT32" && type != "UINT64") return "";
  return range.empty() ? "any" : trimmed(range);
}

void read_definitions(const std::string& file, std::vector<definition>& out) {
  static const std::regex object_line(R"(^\s*([A-Z]+) \{$)");
  static const std::regex attribute_line(
      R"(^\s*(UINT32|UINT64|INT32|INT64|FLOAT|BOOLEAN|STRING|[A-Z]+_TYPE)(?:\s*\[([^\]]*)\])?\s+([A-Z0-9_]+)(\[\])?\s*(?:=\s*(\S+))?\s*:)");
  static const std::regex list_open(R"(^\s*(ENUM|BOOLEAN)\s*\[$)");
  static const std::regex list_close(R"(^\s*\]\s*([A-Z0-9_]+)\s*(?:=\s*(\S+))?\s*:)");
  std::istringstream in(read_file(file));
  std::string line;
  std::string object;
  std::vector<std::string> open_lists;
  int number = 0;
  bool in_comment = false;
  while (std::getline(in, line)) {
    ++number;
    if (in_comment || line.find("/*") != std::string::npos) {
      in_comment = line.find("*/") == std::string::npos;
      continue;
    }
    const std::string where = fs::path(file).filename().string() + ":" + std::to_string(number);
    std::smatch m;
    if (object.empty() && std::regex_match(line, m, object_line)) {
      object = m[1];
    } else if (std::regex_match(line, m, list_open)) {
      open_lists.push_back(m[1]);
    } else if (std::regex_search(line, m, list_close) && !open_lists.empty()) {
      out.push_back({object, m[1], open_lists.back(), "", m[2].matched ? m[2].str() : "—", where});
      open_lists.pop_back();
    } else if (!object.empty() && std::regex_search(line, m, attribute_line)) {
      out.push_back({object, m[3], shown_type(m[1], m[4].matched), shown_values(m[1], m[2]),
                     m[5].matched ? m[5].str() : "—", where});
    }
    if (trimmed(line).compare(0, 2, "} ") == 0 && open_lists.empty()) object.clear();
  }
}

using row = std::vector<std::string>;

// The table rows of every "### TYPE — ..." section, by object type.
std::map<std::string, std::vector<row>> guide_rows() {
  std::map<std::string, std::vector<row>> rows;
  std::istringstream in(read_file(std::string(NIRA_SOURCE_DIR) + "/docs/guide.md"));
  std::string line;
  std::string section;
  static const std::regex heading(R"(^### ([A-Z]+) — .*)");
  while (std::getline(in, line)) {
    std::smatch m;
    if (line.compare(0, 3, "## ") == 0) section.clear();
    if (std::regex_match(line, m, heading)) section = m[1];
    if (section.empty() || line.compare(0, 2, "| ") != 0 || line.compare(0, 12, "| Attribute ") == 0) continue;
    row cells;
    std::istringstream cells_in(line.substr(1));
    std::string cell;
    while (std::getline(cells_in, cell, '|')) cells.push_back(trimmed(cell));
    rows[section].push_back(cells);
  }
  return rows;
}

// "MAINCYCLE", "OWNNODE = TRUE { OWNCANID }", "SENT { TIMEOUT }".
bool names_attribute(const std::string& cell, const std::string& name) {
  const std::string nested = "{ " + name + " }";
  return cell == name ||
         (cell.size() > nested.size() && cell.compare(cell.size() - nested.size(), nested.size(), nested) == 0);
}

TEST(guide_attributes, tables_follow_the_definition_files) {
  std::vector<definition> definitions;
  for (fs::directory_iterator it(data_dir()), end; it != end; ++it) {
    if (it->path().extension() == ".oil") read_definitions(it->path().string(), definitions);
  }
  ASSERT_GE(definitions.size(), 50u) << "the definition files were not understood";
  const std::map<std::string, std::vector<row>> rows = guide_rows();

  std::set<std::pair<std::string, std::string>> defined;
  for (const definition& d : definitions) {
    SCOPED_TRACE(d.where);
    defined.insert({d.object, d.name});
    auto section = rows.find(d.object);
    ASSERT_NE(section, rows.end()) << "no section for " << d.object;
    bool matched = false;
    std::string candidates;
    for (const row& r : section->second) {
      if (r.size() < 4 || !names_attribute(r[0], d.name)) continue;
      candidates += "\n  | " + r[0] + " | " + r[1] + " | " + r[2] + " | " + r[3] + " |";
      const bool values_match = d.values.empty() || r[2] == d.values;
      if (r[1] == d.type && values_match && r[3] == d.fallback) matched = true;
    }
    EXPECT_TRUE(matched) << d.object << "." << d.name << ": expected type " << d.type << ", values "
                         << (d.values.empty() ? "(list)" : d.values) << ", default " << d.fallback
                         << "; the guide has:" << (candidates.empty() ? " no row" : candidates);
  }
  for (const auto& section : rows) {
    for (const row& r : section.second) {
      bool known = false;
      for (const auto& d : defined) {
        if (d.first == section.first && names_attribute(r[0], d.second)) known = true;
      }
      EXPECT_TRUE(known) << "the guide documents " << section.first << " " << r[0]
                         << ", which no definition file defines";
    }
  }
}

}  // namespace
