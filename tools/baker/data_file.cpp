/*
 * Checks a source by its extension, then copies it byte for byte; the parsed document is thrown
 * away, as only the verdict matters. CheckData throws before BakeData touches the output tree, so
 * a source that fails to parse never replaces an earlier copy.
 */
#include "tools/baker/data_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "tools/baker/bake_error.h"

namespace baker {
namespace {

// Line and column of a byte offset, for messages an editor can jump to.
std::string Place(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

void CheckData(const std::filesystem::path& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw BakeError(source, "cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  std::string ext = source.extension().string();
  if (ext == ".json") {
    try {
      (void)nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      std::string what = e.what();
      // The library counts bytes from 1, hence the step back, with 0 left alone. If its message
      // holds no colon, npos + 1 wraps to 0 and the whole message is kept.
      throw BakeError(source, "not valid JSON at " + Place(text, e.byte > 0 ? e.byte - 1 : 0) + ": " +
                                  what.substr(what.find(':') + 1));
    }
  } else if (ext == ".xml") {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
      throw BakeError(
          source, "not valid XML at " + Place(text, static_cast<size_t>(parsed.offset)) + ": " + parsed.description());
    }
  }
}

void BakeData(const std::filesystem::path& source, const std::filesystem::path& output) {
  CheckData(source);
  std::filesystem::create_directories(output.parent_path());
  std::filesystem::copy_file(source, output, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace baker
