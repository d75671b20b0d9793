#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "furniture/FurnitureSiteType.h"
#include "furniture/furnitureType.h"
#include "guide/IDragOutEntry.h"

namespace eng {
struct Template;
class Node;
}  // namespace eng

namespace game {

class Furniture;
class TouchItem;

// One entry of the catalog list. A press makes its piece (kept out of sight); pulled more than 100
// pixels to the left, out of the list, the piece appears under the finger and follows it, and is put
// down where it is let go. A press that does not pull out hands the piece back unseen. Drags that do
// not pull out scroll the list as usual.
class BanshiItem_Furniture : public eng::Component,
                             public eng::PointerDownHandler,
                             public eng::PointerUpHandler,
                             public eng::DragHandler,
                             public IDragOutEntry {
  ENG_COMPONENT(BanshiItem_Furniture, eng::Component)

 public:
  static constexpr float kDragOutPixels = 100;
  static constexpr float kPressedScale = 0.9f;

  game::furnitureType furnitureType = game::furnitureType::bedroom_tong_01;
  FurnitureSiteType siteType = FurnitureSiteType::none;
  eng::Ref<Furniture> toy_TC;
  bool canDrag = true;
  glm::vec2 startTouchPos{0};
  glm::vec2 touchPos{0};
  bool isDragOut = false;

  static void describe(eng::FieldTable<BanshiItem_Furniture>& t);

  bool IsDragOut() const override { return isDragOut; }

  // The piece this entry's finger is carrying out onto the floor now, or null: the entry holds the finger,
  // so the piece itself shows no finger while it is carried.
  eng::Node* CarriedOut() const { return isDragOut ? CreatedNode() : nullptr; }

  // The piece's template (group/name), loaded on first use; null when it cannot be read.
  const std::shared_ptr<const eng::Template>& Furniture_Obj();
  // The pool key and the template path of this entry.
  std::string TemplatePath() const;

  virtual void CreateToyTCInstance();
  virtual void ToyTCOutBanShi(glm::vec3 point);
  virtual void ToyTCDrag(glm::vec3 point);
  virtual void ToyTCMouseUp();
  virtual void ToyTCCollect();
  // Gives the entry a box collider the size of its rectangle.
  virtual void Reset();

  void onPointerDown(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;
  void onInitializePotentialDrag(eng::PointerEventData& data) override;
  void onBeginDrag(eng::PointerEventData& data) override;
  void onDrag(eng::PointerEventData& data) override;
  void onEndDrag(eng::PointerEventData& data) override;

 protected:
  void onStart() override;
  void onDisable() override;
  // The created piece's node, whatever its kind.
  virtual eng::Node* CreatedNode() const;
  // Takes a node for the piece from the pool, under the shown floor, out of sight and inactive.
  eng::Node* TakeFromPool();
  void SetScroll(bool on);
  // Hands the piece over: runs `action` (its release) once the piece has started, at once when it has,
  // so that a piece let go in the frame it came out of the list lands by its own rules, not half set up.
  // Until then the piece stays this entry's, out of every other finger's reach.
  static void HandOverWhenStarted(TouchItem& piece, std::function<void()> action);
  glm::vec3 WorldPoint(glm::vec2 screen, float z) const;

  int finger_ = -1;          // the finger pressing the entry
  bool forwarding_ = false;  // the list is being scrolled by this finger

 private:
  std::shared_ptr<const eng::Template> furniture_Obj_;
  bool loaded_ = false;
  eng::TweenHandle scaleTween_;
};

}  // namespace game
