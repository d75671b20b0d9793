#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class Collider2D;
}  // namespace eng

namespace game {

// On the one catalog entry the first-run guide uses (the bed): touching it stops the hand's drag
// demonstration, and letting go once the bed has been dragged out sends the hand to the catalog's button
// to close it. Put it after the entry's own component, so that it reads the entry's state of each drag
// step after the entry has changed it. Does nothing once the guide is over.
class Lead_BanshiFurniture : public eng::Component,
                             public eng::PointerDownHandler,
                             public eng::DragHandler,
                             public eng::PointerUpHandler {
  ENG_COMPONENT(Lead_BanshiFurniture, eng::Component)

 public:
  eng::Ref<eng::Component> furniture_Bnashi;  // the entry: the node's component that is an IDragOutEntry
  bool isDragOut = false;                     // the current press has dragged the bed out
  eng::Ref<eng::Collider2D> coll2D;           // the entry's own, found on start

  void SetCanClick(bool canClick);

  void onPointerDown(eng::PointerEventData& data) override;
  void onDrag(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;

  static void describe(eng::FieldTable<Lead_BanshiFurniture>& t);

 protected:
  void onStart() override;
};

}  // namespace game
