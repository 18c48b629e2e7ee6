/*
 * Splits an enumerator list at its commas in one pass, carrying a running value that numbers
 * entries without their own.
 */
#include "engine/scene/enum_names.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
// The casts matter: isspace is undefined for a negative char.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}
}  // namespace

std::vector<EnumEntry> ParseEnumList(std::string_view list) {
  std::vector<EnumEntry> out;
  long long next = 0;
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    std::string_view item = Trim(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    // A trailing comma leaves an empty item, which uses up no number.
    if (item.empty()) continue;
    std::size_t eq = item.find('=');
    std::string_view name = Trim(item.substr(0, eq));
    if (eq != std::string_view::npos) {
      std::string value(Trim(item.substr(eq + 1)));
      // Base 0 also reads hexadecimal: 0x10 gives 16, and a plain entry after it 17.
      next = std::strtoll(value.c_str(), nullptr, 0);
    }
    out.push_back({std::string(name), next});
    ++next;
  }
  return out;
}

}  // namespace engine
