#pragma once
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/BodyEnum.h"
#include "dressup/clothesType.h"

namespace game {

// One body piece of an outfit: its picture within the outfit's sprite group ("" for none) and where
// the piece node sits for this outfit (local units).
struct ClothesPiese {
  std::string sprName;
  glm::vec2 clothesPos{0};
  friend bool operator==(const ClothesPiese&, const ClothesPiese&) = default;
};

// How one outfit is drawn on a body: all six pieces, and whether it is a dress.
struct ClothesData {
  std::map<BodyEnum, ClothesPiese> clothesPosDic;
  game::clothesType clothesType = game::clothesType::normal;
  friend bool operator==(const ClothesData&, const ClothesData&) = default;
};

// The whole "ClothesData" file: every outfit by name.
struct SerClothesData {
  std::map<std::string, ClothesData> AllClothesData;
  friend bool operator==(const SerClothesData&, const SerClothesData&) = default;
};

// What reading a "ClothesData" text gave: the outfits that are sound, and one line per outfit (or for
// the whole text) that could not be taken, naming the outfit and what is wrong with it.
struct ClothesDataRead {
  SerClothesData data;
  std::vector<std::string> problems;
  bool readable = false;  // the text is JSON with an "AllClothesData" object
};

// Reads the text outfit by outfit: a broken outfit is left out with a problem line, the others are
// kept. Piece keys are taken as names ("CBody") or numbers ("1"); clothesType as a number or a name.
// Unknown members are ignored. Never throws.
ClothesDataRead ReadClothesData(std::string_view text);

// The text form: piece keys as names, clothesType as a number, members in field order.
std::string WriteClothesData(const SerClothesData& data);

}  // namespace game
