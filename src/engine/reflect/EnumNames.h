#pragma once
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace eng {

// Enumerations that scene files and dumps write by name specialise this with a table:
//   template <> struct EnumNames<Color> { static constexpr std::pair<Color, std::string_view> table[] =
//   {...}; };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::table;
};

template <NamedEnum E>
std::string_view enumName(E value) {
  for (auto& [v, name] : EnumNames<E>::table)
    if (v == value) return name;
  return {};
}

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
  for (auto& [v, n] : EnumNames<E>::table)
    if (n == name) return v;
  return std::nullopt;
}

}  // namespace eng
