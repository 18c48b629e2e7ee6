#pragma once
// Whole characters in UTF-8 text, for limits and backspace. A stray byte counts as one character.
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

int CountChars(std::string_view text);
// The first `count` characters.
std::string_view Truncate(std::string_view text, int count);
// Removes the last `count` characters.
void DropLast(std::string& text, int count);
// Drops control characters (line breaks, tabs): fields hold one line.
std::string OneLine(std::string_view text);

}  // namespace engine::ui::utf8
