/*
 * Recursive name search that tests a node's direct children before descending into any of them,
 * depth first.
 */
#include "foundation/FindHelper.h"

namespace game {

eng::Node* FindHelper::FindChild(const eng::Node& parent, std::string_view name) {
  if (eng::Node* direct = parent.find(name)) return direct;
  for (const auto& child : parent.children())
    if (eng::Node* deeper = FindChild(*child, name)) return deeper;
  return nullptr;
}

}  // namespace game
