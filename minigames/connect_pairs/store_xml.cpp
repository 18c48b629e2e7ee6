// The XML form of the progress store: an array of MissionData, each with its LevelData. The reader
// accepts only those elements, so a damaged or foreign file is unreadable storage, never a crash.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

#include "minigames/connect_pairs/store.h"
#include "minigames/connect_pairs/store_refused.h"

namespace MiniGames_DrawLines::FileManager {

namespace {

// The value indexes the table unchecked, so it must lie between ZERO and THREE. FromXml has its
// own table in the same order, and a new star value needs both extended.
const char* StarsName(StarsNumber s) {
  static const char* names[] = {"ZERO", "ONE", "TWO", "THREE"};
  return names[static_cast<int>(s)];
}

// Infinities are spelled the way FromXml compares them, and NaN in a form that strtof reads back.
// Nine significant digits are enough to restore any float exactly, so 0.1f is written as
// 0.100000001.
std::string FloatText(float f) {
  if (std::isinf(f)) return f > 0 ? "INF" : "-INF";
  if (std::isnan(f)) return "NaN";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
  return buf;
}

// An absent pugixml node would read as empty text, so absence is turned into a refusal here, with
// the element's name as the reason.
const pugi::xml_node Child(const pugi::xml_node& n, const char* name) {
  pugi::xml_node c = n.child(name);
  if (!c) throw Refused{std::string("no ") + name};
  return c;
}

// The whole text must be one decimal number. For "12x" strtol stops at the x, so end does not
// point at the terminator and the value is refused. Empty text needs its own test, because there
// end already points at the terminator.
int IntOf(const pugi::xml_node& n, const char* name) {
  const std::string text = Child(n, name).text().as_string();
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || v < INT32_MIN || v > INT32_MAX) throw Refused{std::string("a bad ") + name};
  return static_cast<int>(v);
}

bool BoolOf(const pugi::xml_node& n, const char* name) {
  const std::string text = Child(n, name).text().as_string();
  if (text == "true") return true;
  if (text == "false") return false;
  throw Refused{std::string("a bad ") + name};
}

}  // namespace

// Nothing is escaped, because the values are only integers, fixed words and formatted floats, none
// of which can hold markup characters. A text field would need escaping.
std::string ToXml(const std::vector<MissionData>& data) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfMissionData "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";
  for (const MissionData& m : data) {
    s += "  <MissionData>\n    <ID>" + std::to_string(m.ID) + "</ID>\n    <isLocked>" +
         (m.isLocked ? "true" : "false") + "</isLocked>\n    <levelsData>\n";
    for (const LevelData& l : m.levelsData)
      s += "      <LevelData>\n        <ID>" + std::to_string(l.ID) + "</ID>\n        <isLocked>" +
           (l.isLocked ? "true" : "false") + "</isLocked>\n        <starsNumber>" + StarsName(l.starsNumber) +
           "</starsNumber>\n        <bestScore>" + FloatText(l.bestScore) + "</bestScore>\n      </LevelData>\n";
    s += "    </levelsData>\n  </MissionData>\n";
  }
  return s + "</ArrayOfMissionData>\n";
}

// The checks here and in the helpers throw Refused, caught at the bottom, so a single bad value
// discards the entire list and no partly read store gets out.
std::optional<std::vector<MissionData>> FromXml(const std::string& text, std::string* error) {
  try {
    // No document type, so no entity is ever declared or expanded.
    pugi::xml_document doc;
    // By default pugixml skips a document type silently. The extra flag keeps it as a node, which
    // the loop below needs in order to find it.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
    if (!parsed) throw Refused{parsed.description()};
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
      if (n.type() == pugi::node_doctype) throw Refused{"a document type"};
    pugi::xml_node root = doc.child("ArrayOfMissionData");
    if (!root) throw Refused{"no list of missions"};
    std::vector<MissionData> out;
    for (pugi::xml_node m : root.children()) {
      // Stray text between elements is passed over, but an element of another name is refused.
      if (m.type() != pugi::node_element) continue;
      if (std::string(m.name()) != "MissionData") throw Refused{std::string("a ") + m.name()};
      // Fields are looked up by name, so their order in the file is free. Braces evaluate from
      // left to right, so with several bad fields the ID is reported first.
      MissionData mission{IntOf(m, "ID"), BoolOf(m, "isLocked"), {}};
      for (pugi::xml_node l : Child(m, "levelsData").children()) {
        if (l.type() != pugi::node_element) continue;
        if (std::string(l.name()) != "LevelData") throw Refused{std::string("a ") + l.name()};
        LevelData level{IntOf(l, "ID"), BoolOf(l, "isLocked"), StarsNumber::ZERO, 0};
        const std::string stars = Child(l, "starsNumber").text().as_string();
        const char* names[] = {"ZERO", "ONE", "TWO", "THREE"};
        // The index of the matching name is the enum value: "TWO" stops the search at 2, and 4
        // means that no name matched.
        int s = 0;
        while (s < 4 && stars != names[s]) ++s;
        if (s == 4) throw Refused{"bad stars"};
        level.starsNumber = static_cast<StarsNumber>(s);
        const std::string best = Child(l, "bestScore").text().as_string();
        if (best == "INF") {
          level.bestScore = std::numeric_limits<float>::infinity();
        } else if (best == "-INF") {
          level.bestScore = -std::numeric_limits<float>::infinity();
        } else {
          char* end = nullptr;
          level.bestScore = std::strtof(best.c_str(), &end);
          // As with integers, the text must be used up completely, and empty text is tested
          // separately because strtof alone would give 0 for it.
          if (best.empty() || *end) throw Refused{"a bad bestScore"};
        }
        mission.levelsData.push_back(level);
      }
      out.push_back(std::move(mission));
    }
    return out;
  } catch (const Refused& refused) {
    // The caller may pass null when it does not need the reason.
    if (error) *error = refused.why;
    return std::nullopt;
  }
}

}  // namespace MiniGames_DrawLines::FileManager
