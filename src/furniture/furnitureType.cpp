/*
 * Derives a furniture type's group, template path and validity from its enumerator name:
 * bedroom_tong_01 gives group "bedroom" and path "bedroom/bedroom_tong_01".
 */
#include "furniture/furnitureType.h"

namespace game {

std::string_view FurnitureGroup(furnitureType type) {
  std::string_view name = eng::enumName(type);
  // Without an underscore the whole name is the group.
  return name.substr(0, name.find('_'));
}

std::string FurnitureTemplatePath(furnitureType type) {
  std::string_view name = eng::enumName(type);
  if (name.empty()) return {};
  return std::string(FurnitureGroup(type)) + "/" + std::string(name);
}

bool IsKnownFurnitureType(furnitureType type) { return !eng::enumName(type).empty(); }

}  // namespace game
