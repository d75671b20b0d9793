#include "audio/SoundType.h"

#include <array>
#include <cstddef>

namespace game {
namespace {

struct NamedSound {
  SoundType type;
  std::string_view name;
};

// In numeric order, so that a value's number is its index.
constexpr std::array<NamedSound, 78> kSounds{{
    {SoundType::click1, "click1"},
    {SoundType::click2, "click2"},
    {SoundType::click3, "click3"},
    {SoundType::click4, "click4"},
    {SoundType::eatFood1, "eatFood1"},
    {SoundType::eatFood2, "eatFood2"},
    {SoundType::CEEat, "CEEat"},
    {SoundType::ChangeClothes, "ChangeClothes"},
    {SoundType::changeWeather, "changeWeather"},
    {SoundType::openDoor, "openDoor"},
    {SoundType::openBanshi, "openBanshi"},
    {SoundType::closeBanshi, "closeBanshi"},
    {SoundType::compoundFood, "compoundFood"},
    {SoundType::clickLight, "clickLight"},
    {SoundType::mao, "mao"},
    {SoundType::lu, "lu"},
    {SoundType::shizi, "shizi"},
    {SoundType::tuzi, "tuzi"},
    {SoundType::houzi, "houzi"},
    {SoundType::niao, "niao"},
    {SoundType::hema, "hema"},
    {SoundType::gou, "gou"},
    {SoundType::zhu, "zhu"},
    {SoundType::yang, "yang"},
    {SoundType::baozi, "baozi"},
    {SoundType::banma, "banma"},
    {SoundType::niu, "niu"},
    {SoundType::kaola, "kaola"},
    {SoundType::xiongmao, "xiongmao"},
    {SoundType::bianfu, "bianfu"},
    {SoundType::lang, "lang"},
    {SoundType::songshu, "songshu"},
    {SoundType::qie, "qie"},
    {SoundType::huli, "huli"},
    {SoundType::none, "none"},
    {SoundType::openChouTi, "openChouTi"},
    {SoundType::closeChouTi, "closeChouTi"},
    {SoundType::addCoffee, "addCoffee"},
    {SoundType::huaZhuang, "huaZhuang"},
    {SoundType::dropWater, "dropWater"},
    {SoundType::huasa, "huasa"},
    {SoundType::eraser, "eraser"},
    {SoundType::waterPool, "waterPool"},
    {SoundType::BackBtn, "BackBtn"},
    {SoundType::PutInTrash, "PutInTrash"},
    {SoundType::getCoin, "getCoin"},
    {SoundType::putFurniture, "putFurniture"},
    {SoundType::toiletPaper, "toiletPaper"},
    {SoundType::SelectRoom_Bg, "SelectRoom_Bg"},
    {SoundType::Floor1_Bg, "Floor1_Bg"},
    {SoundType::Floor2_Bg, "Floor2_Bg"},
    {SoundType::Floor3_Bg, "Floor3_Bg"},
    {SoundType::Floor4_Bg, "Floor4_Bg"},
    {SoundType::Floor5_Bg, "Floor5_Bg"},
    {SoundType::Floor6_Bg, "Floor6_Bg"},
    {SoundType::elevator, "elevator"},
    {SoundType::drink, "drink"},
    {SoundType::openClothesShelf, "openClothesShelf"},
    {SoundType::openToilet, "openToilet"},
    {SoundType::flowerWindow, "flowerWindow"},
    {SoundType::fire, "fire"},
    {SoundType::closeFire, "closeFire"},
    {SoundType::toilet, "toilet"},
    {SoundType::shark, "shark"},
    {SoundType::touYing, "touYing"},
    {SoundType::camera, "camera"},
    {SoundType::makeJuice, "makeJuice"},
    {SoundType::spirit, "spirit"},
    {SoundType::ghost, "ghost"},
    {SoundType::dryer, "dryer"},
    {SoundType::DaYin, "DaYin"},
    {SoundType::fatiaoDinosaur, "fatiaoDinosaur"},
    {SoundType::fatiaoDuck, "fatiaoDuck"},
    {SoundType::spongeBubble, "spongeBubble"},
    {SoundType::bottleBubble, "bottleBubble"},
    {SoundType::radio, "radio"},
    {SoundType::OpenLaser, "OpenLaser"},
    {SoundType::CloseLaser, "CloseLaser"},
}};

constexpr bool InNumericOrder() {
  for (std::size_t i = 0; i < kSounds.size(); ++i) {
    if (static_cast<std::size_t>(kSounds[i].type) != i) return false;
  }
  return true;
}
static_assert(InNumericOrder(), "kSounds must list every SoundType in numeric order");

constexpr std::array<SoundType, kSounds.size()> MakeAllTypes() {
  std::array<SoundType, kSounds.size()> types{};
  for (std::size_t i = 0; i < kSounds.size(); ++i) types[i] = kSounds[i].type;
  return types;
}
constexpr std::array<SoundType, kSounds.size()> kAllTypes = MakeAllTypes();

}  // namespace

std::string_view SoundTypeName(SoundType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kSounds.size() ? kSounds[index].name : std::string_view{};
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
  for (const NamedSound& sound : kSounds) {
    if (sound.name == name) return sound.type;
  }
  return std::nullopt;
}

std::span<const SoundType> AllSoundTypes() { return kAllTypes; }

}  // namespace game
