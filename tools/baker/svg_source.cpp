/*
 * Takes a sprite's size, pivot and border from the root element of an SVG and refuses a drawing
 * whose values it cannot use. ReadSvgMeta only loads the text; ParseSvgMeta does the work on a
 * string and needs the path just for its messages. Width and height are read before the data-
 * attributes, so the border can be checked against them in whatever order the file lists them. A
 * missing pivot or border keeps the default from SpriteMeta.
 */
#include "tools/baker/svg_source.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <vector>

#include "tools/baker/bake_error.h"

namespace baker {
namespace {

// Whitespace- or comma-separated numbers; nothing when a word is not a finite number.
bool ParseNumbers(std::string_view text, std::vector<double>& out) {
  // Both "0.5,1" and "0.5 , 1" give two numbers. Empty text succeeds with none, so callers must
  // check the count, and after a failure `out` may hold the numbers before the bad word.
  std::string copy(text);
  for (char& c : copy) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(copy);
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end test refuses "12pt"; it also
    // accepts "inf" and "nan", which the second test refuses.
    if (end != word.c_str() + word.size() || !std::isfinite(value)) return false;
    out.push_back(value);
  }
  return true;
}

// A length in px (a bare number or "<n>px"); other units do not map to logical pixels.
double ParseLength(const pugi::xml_node& root, const char* name, const std::filesystem::path& file) {
  pugi::xml_attribute attr = root.attribute(name);
  if (!attr) throw BakeError(file, std::string("the <svg> element needs a ") + name + " in px");
  std::string text = attr.value();
  // "64px" becomes "64". A bare "px" is left whole and then fails as a number, as do "50%" and
  // "10em".
  if (text.size() > 2 && text.ends_with("px")) text.resize(text.size() - 2);
  std::vector<double> numbers;
  // The count is tested before numbers[0] is read, so an empty value is refused without touching
  // an empty vector.
  if (!ParseNumbers(text, numbers) || numbers.size() != 1 || numbers[0] <= 0) {
    throw BakeError(file, std::string(name) + "=\"" + attr.value() + "\" is not a positive length in px");
  }
  return numbers[0];
}

// Searches all levels below the node, since filters usually sit inside <defs>. pugixml keeps a
// namespace prefix as part of the name, hence the second test.
bool UsesDropShadow(const pugi::xml_node& node) {
  for (pugi::xml_node child : node.children()) {
    std::string_view name = child.name();
    if (name == "feDropShadow" || name.ends_with(":feDropShadow")) return true;
    if (UsesDropShadow(child)) return true;
  }
  return false;
}

}  // namespace

SpriteMeta ParseSvgMeta(const std::string& text, const std::filesystem::path& file) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    throw BakeError(
        file, std::string("not valid XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
  }
  pugi::xml_node root = doc.document_element();
  std::string_view rootName = root.name();
  if (rootName != "svg" && !rootName.ends_with(":svg")) throw BakeError(file, "the root element is not <svg>");
  if (UsesDropShadow(root)) {
    throw BakeError(file, "uses feDropShadow, which the SVG renderer drops; use feGaussianBlur on a copy of the shape");
  }

  SpriteMeta meta;
  meta.width = ParseLength(root, "width", file);
  meta.height = ParseLength(root, "height", file);
  for (pugi::xml_attribute attr : root.attributes()) {
    std::string_view name = attr.name();
    // Ordinary SVG attributes such as viewBox pass by; a misspelt data- name reaches the last
    // branch and is refused instead of being silently ignored.
    if (!name.starts_with("data-")) continue;
    std::vector<double> numbers;
    // Kept for the branches below to judge, so an unknown attribute is reported as unknown even
    // when its value is not numeric.
    bool ok = ParseNumbers(attr.value(), numbers);
    std::string quoted = std::string(name) + "=\"" + attr.value() + "\"";
    if (name == "data-pivot") {
      if (!ok || numbers.size() != 2) throw BakeError(file, quoted + " needs two numbers: x y");
      for (double v : numbers) {
        if (v < 0 || v > 1) throw BakeError(file, quoted + " must be fractions from 0 to 1");
      }
      meta.pivot = {numbers[0], numbers[1]};
    } else if (name == "data-border") {
      if (!ok || numbers.size() != 4) throw BakeError(file, quoted + " needs four numbers: left bottom right top");
      for (double v : numbers) {
        if (v < 0) throw BakeError(file, quoted + " must not be negative");
      }
      // Opposite sides may meet but not overlap: at width 64, left 20 and right 44 pass, while 20
      // and 45 are refused.
      if (numbers[0] + numbers[2] > meta.width || numbers[1] + numbers[3] > meta.height) {
        throw BakeError(file, quoted + " is wider or taller than the picture");
      }
      meta.border = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else {
      throw BakeError(file, "unknown attribute " + std::string(name) + " (the baker reads data-pivot and data-border)");
    }
  }
  return meta;
}

SpriteMeta ReadSvgMeta(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ParseSvgMeta(text.str(), file);
}

}  // namespace baker
