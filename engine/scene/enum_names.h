#pragma once
// Enumerators turned into their names and back. Declare with
//   VELMORA_ENUM(PetSizeType, Baby, Teenager, Adult);
// or with explicit values: VELMORA_ENUM(Kind, A = 1, B = 4). Then EnumName(PetSizeType::Adult) is
// "Adult" and EnumFromName<PetSizeType>("Adult") gives it back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct EnumEntry {
  std::string name;
  long long value;
};
// Parses "A, B = 4, C" into names and values (C is 5), as the compiler numbers them.
std::vector<EnumEntry> ParseEnumList(std::string_view list);

template <class E>
struct EnumTable;  // specialised by VELMORA_ENUM

template <class E>
const std::vector<EnumEntry>& EnumEntries() {
  static const std::vector<EnumEntry> entries = ParseEnumList(EnumTable<E>::kList);
  return entries;
}

template <class E>
std::string EnumName(E value) {
  for (const EnumEntry& e : EnumEntries<E>())
    if (e.value == static_cast<long long>(value)) return e.name;
  return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumEntry& e : EnumEntries<E>())
    if (e.name == name) return static_cast<E>(e.value);
  return std::nullopt;
}

template <class E>
bool EnumIsDefined(long long value) {
  for (const EnumEntry& e : EnumEntries<E>())
    if (e.value == value) return true;
  return false;
}

}  // namespace engine

#define VELMORA_ENUM(Name, ...)                        \
  enum class Name { __VA_ARGS__ };                     \
  template <>                                          \
  struct engine::EnumTable<Name> {                     \
    static constexpr const char* kList = #__VA_ARGS__; \
  }

// Declares the enum inside a namespace; the table specialisation must be at global scope, so use
// VELMORA_ENUM_IN(ns, Name, ...) there.
#define VELMORA_ENUM_IN(Ns, Name, ...)                 \
  namespace Ns {                                       \
  enum class Name { __VA_ARGS__ };                     \
  }                                                    \
  template <>                                          \
  struct engine::EnumTable<Ns::Name> {                 \
    static constexpr const char* kList = #__VA_ARGS__; \
  }
