#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "furniture/furnitureType.h"

namespace eng {
class SpriteRenderer;
class Texture2D;
}  // namespace eng

namespace game {

class Furniture;

// Gives a piece of furniture its outline: its pictures drawn together into one texture, the outline
// pass run over it, and the result shown on a child "border" behind the pictures. The outline is made
// once per furniture kind and shared by every piece of that kind (FurnitureOutlines). On a furniture
// the outline is made when editing first starts for it, and its red look pulses.
class CreateTexture : public eng::Component {
  ENG_COMPONENT(CreateTexture, eng::Component)

 public:
  static constexpr float kMarginPixels = 20;  // room for the outline around the pictures
  static constexpr int kSortingOrder = -20;   // without pictures to go behind

  std::vector<eng::Ref<eng::SpriteRenderer>> sprs;  // empty: every sprite of the piece, in tree order
  eng::Ref<eng::SpriteRenderer> border;             // the outline shown, once made
  eng::Ref<Furniture> furniture;                    // the furniture on the same node, if any
  game::furnitureType kind = game::furnitureType::bedroom_tong_01;
  std::shared_ptr<eng::Texture2D> tmp;  // the outline picture

  static void describe(eng::FieldTable<CreateTexture>& t);

  void Init();
  // Makes (or finds) the kind's outline and shows it on this piece; returns its renderer.
  eng::SpriteRenderer* CreateBorder();
  // The piece lets go of its outline; the kind's picture goes once no piece shows it.
  void DestroyBorder();

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  bool holdsKind_ = false;
  uint64_t heldGeneration_ = 0;
};

}  // namespace game
