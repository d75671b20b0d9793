#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace game {

// Every sound of the game. The name of a value is the name of its clip in "Sounds", "Sounds_zh" or
// "Sounds_en", so the numbers and names below must not change. `none` has no clip: playing it plays
// nothing, and as music it stops the music.
enum class SoundType {
  click1 = 0,
  click2 = 1,
  click3 = 2,
  click4 = 3,
  eatFood1 = 4,
  eatFood2 = 5,
  CEEat = 6,
  ChangeClothes = 7,
  changeWeather = 8,
  openDoor = 9,
  openBanshi = 10,
  closeBanshi = 11,
  compoundFood = 12,
  clickLight = 13,
  mao = 14,
  lu = 15,
  shizi = 16,
  tuzi = 17,
  houzi = 18,
  niao = 19,
  hema = 20,
  gou = 21,
  zhu = 22,
  yang = 23,
  baozi = 24,
  banma = 25,
  niu = 26,
  kaola = 27,
  xiongmao = 28,
  bianfu = 29,
  lang = 30,
  songshu = 31,
  qie = 32,
  huli = 33,
  none = 34,
  openChouTi = 35,
  closeChouTi = 36,
  addCoffee = 37,
  huaZhuang = 38,
  dropWater = 39,
  huasa = 40,
  eraser = 41,
  waterPool = 42,
  BackBtn = 43,
  PutInTrash = 44,
  getCoin = 45,
  putFurniture = 46,
  toiletPaper = 47,
  SelectRoom_Bg = 48,
  Floor1_Bg = 49,
  Floor2_Bg = 50,
  Floor3_Bg = 51,
  Floor4_Bg = 52,
  Floor5_Bg = 53,
  Floor6_Bg = 54,
  elevator = 55,
  drink = 56,
  openClothesShelf = 57,
  openToilet = 58,
  flowerWindow = 59,
  fire = 60,
  closeFire = 61,
  toilet = 62,
  shark = 63,
  touYing = 64,
  camera = 65,
  makeJuice = 66,
  spirit = 67,
  ghost = 68,
  dryer = 69,
  DaYin = 70,
  fatiaoDinosaur = 71,
  fatiaoDuck = 72,
  spongeBubble = 73,
  bottleBubble = 74,
  radio = 75,
  OpenLaser = 76,
  CloseLaser = 77,
};

// The clip name of a value, for example "Floor1_Bg"; empty for a number that is no value.
std::string_view SoundTypeName(SoundType type);

// The value whose name is exactly `name` (case-sensitive), or nothing.
std::optional<SoundType> SoundTypeFromName(std::string_view name);

// Every value in numeric order, `none` included.
std::span<const SoundType> AllSoundTypes();

}  // namespace game
