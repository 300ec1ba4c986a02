#pragma once
// One declaration form for enumerations with value<->name tables:
//   ENG_ENUM(Tag, Untagged, Respawn, Finish = 5);
// declares `enum class Tag : int` and makes EnumValues<Tag>(), EnumNames<Tag>(), EnumName(v) and
// EnumParse<Tag>(text) work. Use it at namespace scope.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"

namespace eng::detail {

// Swallows "= value" in "Name = value" so that the enumerator's own value remains.
struct EnumValueOf {
  int value;
  constexpr EnumValueOf(int v) noexcept : value(v) {}  // NOLINT: the cast in ENG_ENUM_ENTRY
  constexpr EnumValueOf operator=(int) noexcept { return *this; }
};

struct EnumEntry {
  int value;
  std::string_view name;
};

// "Finish = 5" gives "Finish".
constexpr std::string_view EnumEntryName(std::string_view text) noexcept {
  std::size_t end = 0;
  while (end < text.size() && text[end] != '=' && text[end] != ' ' && text[end] != '\t' && text[end] != '\n') ++end;
  return text.substr(0, end);
}

#define ENG_ENUM_PARENS ()
// Up to 1024 entries.
#define ENG_ENUM_EXPAND(...) ENG_ENUM_EXPAND5(ENG_ENUM_EXPAND5(ENG_ENUM_EXPAND5(ENG_ENUM_EXPAND5(__VA_ARGS__))))
#define ENG_ENUM_EXPAND5(...) ENG_ENUM_EXPAND4(ENG_ENUM_EXPAND4(ENG_ENUM_EXPAND4(ENG_ENUM_EXPAND4(__VA_ARGS__))))
#define ENG_ENUM_EXPAND4(...) ENG_ENUM_EXPAND3(ENG_ENUM_EXPAND3(ENG_ENUM_EXPAND3(ENG_ENUM_EXPAND3(__VA_ARGS__))))
#define ENG_ENUM_EXPAND3(...) ENG_ENUM_EXPAND2(ENG_ENUM_EXPAND2(ENG_ENUM_EXPAND2(ENG_ENUM_EXPAND2(__VA_ARGS__))))
#define ENG_ENUM_EXPAND2(...) ENG_ENUM_EXPAND1(ENG_ENUM_EXPAND1(ENG_ENUM_EXPAND1(ENG_ENUM_EXPAND1(__VA_ARGS__))))
#define ENG_ENUM_EXPAND1(...) __VA_ARGS__
#define ENG_ENUM_FOR_EACH(macro, ...) __VA_OPT__(ENG_ENUM_EXPAND(ENG_ENUM_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENG_ENUM_FOR_EACH_HELPER(macro, first, ...) \
  macro(first) __VA_OPT__(ENG_ENUM_FOR_EACH_AGAIN ENG_ENUM_PARENS(macro, __VA_ARGS__))
#define ENG_ENUM_FOR_EACH_AGAIN() ENG_ENUM_FOR_EACH_HELPER
#define ENG_ENUM_ENTRY(entry) \
  ::eng::detail::EnumEntry{((::eng::detail::EnumValueOf)entry).value, ::eng::detail::EnumEntryName(#entry)},

template <class E>
struct EnumTableData {
  std::vector<E> values;       // ascending value, first declared name for equal values
  std::vector<String> names;   // same order
  std::vector<String> declared;  // declaration order, for parsing
  std::vector<E> declaredValues;
};

template <class E>
const EnumTableData<E>& EnumTable() {
  static const EnumTableData<E> table = [] {
    EnumTableData<E> data;
    std::vector<EnumEntry> entries(std::begin(EngEnumEntries(E{})), std::end(EngEnumEntries(E{})));
    for (const auto& entry : entries) {
      data.declared.push_back(FromUtf8(entry.name));
      data.declaredValues.push_back(static_cast<E>(entry.value));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const EnumEntry& a, const EnumEntry& b) { return a.value < b.value; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i > 0 && entries[i].value == entries[i - 1].value) continue;
      data.values.push_back(static_cast<E>(entries[i].value));
      data.names.push_back(FromUtf8(entries[i].name));
    }
    return data;
  }();
  return table;
}

String EnumNumberText(int value);

}  // namespace eng::detail

#define ENG_ENUM(Name, ...)                                                                   \
  enum class Name : int { __VA_ARGS__ };                                                      \
  struct Name##EnumEntries_ {                                                                 \
    enum Raw : int { __VA_ARGS__ };                                                           \
    static constexpr ::eng::detail::EnumEntry entries[] = {ENG_ENUM_FOR_EACH(ENG_ENUM_ENTRY, __VA_ARGS__)}; \
  };                                                                                          \
  [[maybe_unused]] constexpr const auto& EngEnumEntries(Name) noexcept { return Name##EnumEntries_::entries; }

namespace eng {

template <class E>
concept TabledEnum = requires(E e) { EngEnumEntries(e); };

// Every value in ascending order (equal values once).
template <TabledEnum E>
const std::vector<E>& EnumValues() {
  return detail::EnumTable<E>().values;
}

// The names of EnumValues, in the same order.
template <TabledEnum E>
const std::vector<String>& EnumNames() {
  return detail::EnumTable<E>().names;
}

// The value's name; a value without a name gives its decimal digits.
template <TabledEnum E>
String EnumName(E value) {
  const auto& table = detail::EnumTable<E>();
  const auto it = std::lower_bound(table.values.begin(), table.values.end(), value);
  if (it != table.values.end() && *it == value) return table.names[static_cast<std::size_t>(it - table.values.begin())];
  return detail::EnumNumberText(static_cast<int>(value));
}

// The value bearing exactly that name, or nothing.
template <TabledEnum E>
std::optional<E> EnumParse(std::u16string_view name) {
  const auto& table = detail::EnumTable<E>();
  for (std::size_t i = 0; i < table.declared.size(); ++i)
    if (table.declared[i] == name) return table.declaredValues[i];
  return std::nullopt;
}

}  // namespace eng
