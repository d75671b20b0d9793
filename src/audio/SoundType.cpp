/*
 * Turns sound values into names and back through one compile-time table of value and name pairs.
 * The build checks the table's order, so a value's number can serve directly as its index.
 */
#include "audio/SoundType.h"

#include <array>
#include <cstddef>

namespace game {
namespace {

constexpr auto& kSounds = eng::EnumNames<SoundType>::table;
constexpr std::size_t kCount = std::size(kSounds);

constexpr bool InNumericOrder() {
  for (std::size_t i = 0; i < kCount; ++i) {
    if (static_cast<std::size_t>(kSounds[i].first) != i) return false;
  }
  return true;
}
static_assert(InNumericOrder(), "the SoundType names must list every value in numeric order");

constexpr std::array<SoundType, kCount> MakeAllTypes() {
  std::array<SoundType, kCount> types{};
  for (std::size_t i = 0; i < kCount; ++i) types[i] = kSounds[i].first;
  return types;
}
constexpr std::array<SoundType, kCount> kAllTypes = MakeAllTypes();

}  // namespace

std::string_view SoundTypeName(SoundType type) {
  // A negative number casts to a huge index, so one comparison guards both ends: with 78 values,
  // 78 and -1 both give an empty view.
  const auto index = static_cast<std::size_t>(type);
  return index < kCount ? kSounds[index].second : std::string_view{};
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
  for (const auto& [type, soundName] : kSounds) {
    if (soundName == name) return type;
  }
  return std::nullopt;
}

std::span<const SoundType> AllSoundTypes() { return kAllTypes; }

}  // namespace game
