#pragma once
#include <set>
#include <string>

#include "dressup/ClothesData.h"
#include "foundation/MonoSingleton.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Keeps the clothes layout: read from the text resource "ClothesData" on first use and kept for the
// run. A missing or broken file, or a broken outfit in it, is logged once; what cannot be read is
// simply not there, so that outfit is not drawn.
class ClothesSavePos : public MonoSingleton<ClothesSavePos> {
  ENG_COMPONENT(ClothesSavePos, MonoSingleton<ClothesSavePos>)

 public:
  static constexpr const char* kResource = "ClothesData";

  static void describe(eng::FieldTable<ClothesSavePos>& t);

  const SerClothesData& DataInfo();
  void SetDataInfo(SerClothesData info);
  // Reads the resource again.
  void ReadJson();
  // Writes the layout (`info`, when given, replaces it first) as "ClothesData.json" into the data
  // folder, for an author to copy into the resources. False, logged, when it cannot be written.
  bool CreateJson(const SerClothesData* info = nullptr);
  // The layout of one outfit, or null (logged once per outfit name) when it has none.
  const ClothesData* Find(const std::string& clothesName);

 private:
  SerClothesData dataInfo_;
  bool read_ = false;
  std::set<std::string> unknownSaid_;
};

}  // namespace game
