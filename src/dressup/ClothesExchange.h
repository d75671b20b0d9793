#pragma once
#include <glm/glm.hpp>
#include <string>

namespace eng {
class Runtime;
}  // namespace eng

namespace game {

class SetClothes;
class UndressedClothes;

// The rules shared by everything that dresses: making loose pieces, finding what a garment is dropped
// on, and the exchange itself (the old outfit falls beside the wearer, the new one goes on).
struct ClothesExchange {
  ClothesExchange() = delete;

  // How near a body's hit point a garment must be let go to go on (world units, in the screen plane).
  static float Reach();

  // A loose piece of outfit `name` from the pool at `at`, under the shown floor; null (logged) when
  // the game has no loose-piece template.
  static UndressedClothes* MakeLoosePiece(eng::Runtime& rt, const std::string& name, glm::vec3 at);

  // The dressable thing nearest the viewer whose hit point lies within Reach of `point` and that can
  // wear `outfit`; a thing named like the outfit, or one that cannot be touched now (a shut wardrobe's
  // hanger), takes nothing.
  static SetClothes* TargetNear(eng::Runtime& rt, glm::vec2 point, const std::string& outfit);

  // Dresses `target` in `outfit`. What it wore falls as a loose piece one unit beside it towards the
  // floor's middle (x = 0); with `avoidFullSeat`, not back into the wearer's own full container. A
  // character hears the change once more and smiles for a second, unless it sleeps or is made up.
  static void Dress(SetClothes& target, const std::string& outfit, bool avoidFullSeat);
};

}  // namespace game
