/*
 * Walks UTF-8 text by lead bytes, so that counting, cutting and dropping work on whole characters.
 * Broken text is handled without reading past its end.
 */
#include "engine/ui/utf8.h"

namespace engine::ui::utf8 {

namespace {
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
// Length of the character that starts at `i`: its lead byte and the continuation bytes after it.
std::size_t CharLength(std::string_view text, std::size_t i) {
  std::size_t n = 1;
  auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte tells the length: 0xC3 wants 2 bytes. If a byte that is not a continuation or
  // the end of the text comes sooner, the character is cut short there.
  std::size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  while (n < want && i + n < text.size() && Continuation(text[i + n])) ++n;
  return n;
}
}  // namespace

int CountChars(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) ++count;
  return count;
}

std::string_view Truncate(std::string_view text, int count) {
  std::size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) i += CharLength(text, i);
  return text.substr(0, i);
}

void DropLast(std::string& text, int count) {
  // Dropping more characters than there are makes this negative and empties the text.
  int keep = CountChars(text) - count;
  text.resize(keep > 0 ? Truncate(text, keep).size() : 0);
}

std::string OneLine(std::string_view text) {
  std::string out;
  // Compared as unsigned, since the bytes of multi-byte characters are negative where char is
  // signed and would be dropped.
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

}  // namespace engine::ui::utf8
