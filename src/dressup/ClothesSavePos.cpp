/*
 * Loads the clothes layout on first demand and answers lookups by outfit name. DataInfo is the
 * gate: Find and CreateJson go through it, so either can trigger the first read. SetDataInfo puts
 * a layout in place without touching the resource.
 */
#include "dressup/ClothesSavePos.h"

#include <fstream>

#include "engine/reflect/Register.h"
#include "engine/resource/Resources.h"
#include "foundation/MyPath.h"

namespace game {

ENG_REGISTER_COMPONENT(ClothesSavePos)

void ClothesSavePos::describe(eng::FieldTable<ClothesSavePos>&) {}

const SerClothesData& ClothesSavePos::DataInfo() {
  if (!read_) ReadJson();
  return dataInfo_;
}

void ClothesSavePos::SetDataInfo(SerClothesData info) {
  dataInfo_ = std::move(info);
  read_ = true;
}

void ClothesSavePos::ReadJson() {
  // Set before loading, so a missing resource is not looked up and logged again on each DataInfo
  // call.
  read_ = true;
  dataInfo_ = {};
  std::optional<std::string> text = runtime().resources().loadText(kResource);
  if (!text) {
    runtime().log().error("Resources里没有ClothesData衣服位置数据，序列化一个，放到Resources里");
    return;
  }
  ClothesDataRead read = ReadClothesData(*text);
  for (const std::string& problem : read.problems) runtime().log().error(problem);
  dataInfo_ = std::move(read.data);
}

bool ClothesSavePos::CreateJson(const SerClothesData* info) {
  if (info) SetDataInfo(*info);
  const std::string path = MyPath::_MyPath(runtime()) + "ClothesData.json";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << WriteClothesData(DataInfo()) << "\n";
  // The stream's state after flushing covers a file that did not open as well as a failed write.
  if (out.flush()) return true;
  runtime().log().error("ClothesData: cannot write " + path);
  return false;
}

const ClothesData* ClothesSavePos::Find(const std::string& clothesName) {
  const SerClothesData& data = DataInfo();
  // The pointer leads into dataInfo_, so it must not be kept across ReadJson or SetDataInfo.
  if (auto it = data.AllClothesData.find(clothesName); it != data.AllClothesData.end()) return &it->second;
  if (unknownSaid_.insert(clothesName).second)
    runtime().log().error("ClothesData: no outfit \"" + clothesName + "\"; nothing is dressed in it");
  return nullptr;
}

}  // namespace game
