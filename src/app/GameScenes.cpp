/*
 * Searches the roots of "Main" for a live, active one whose name is on a fixed list, and returns
 * that name.
 */
#include "app/GameScenes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Runtime.h"

namespace app {

std::optional<std::string> shownGameScene(eng::Runtime& rt) {
  static constexpr std::array<std::string_view, 7> kGameScenes = {"SelectRoom", "Floor1", "Floor2", "Floor3",
                                                                  "Floor4",     "Floor5", "Floor6"};
  eng::Scene* main = rt.findScene("Main");
  if (!main) return std::nullopt;
  // Should two listed roots be active at once, the earlier in root order wins.
  for (auto& root : main->roots())
    if (!root->isDestroyed() && root->activeInHierarchy() &&
        std::find(kGameScenes.begin(), kGameScenes.end(), root->name()) != kGameScenes.end())
      return root->name();
  return std::nullopt;
}

}  // namespace app
