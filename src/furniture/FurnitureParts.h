#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "input/DragRotate.h"

namespace game {

class Furniture_OnGround;
class Vessel;

// A turning part of a furniture (a floor lamp's arm): dragged round like a knob, while the part
// `reverseTf` (the shade) is turned back by as much, so that it keeps its own angle in the room.
class Furniture_DragRotate : public DragRotate {
  ENG_COMPONENT(Furniture_DragRotate, DragRotate)

 public:
  eng::Ref<eng::Node> rotateTf;      // what turns
  eng::Ref<eng::Node> reverseTf;     // what keeps its angle
  glm::vec3 LastLicalEulerAngle{0};  // rotateTf's local angles after the last step

  static void describe(eng::FieldTable<Furniture_DragRotate>& t);

  void onDrag(eng::PointerEventData& data) override;

 protected:
  void onStart() override;
  eng::Node& TurnedNode() override;
};

// The hanging egg chair's swing: while a doll sits in it (and the catalog is closed) it swings to
// endRotateZ and back to -endRotateZ without end; it comes to rest when the doll gets out, and stands
// still while the catalog is open.
class Furniture_ins_07_Anim : public eng::Component {
  ENG_COMPONENT(Furniture_ins_07_Anim, eng::Component)

 public:
  eng::Ref<Furniture_OnGround> furniture;
  eng::Ref<Vessel> chairVessel;  // the seat
  float endRotateZ = 12;
  bool isShowBorder = false;
  eng::TweenHandle rotateTween;

  static void describe(eng::FieldTable<Furniture_ins_07_Anim>& t);

  void PlayRotateAnim();

 protected:
  void onStart() override;

 private:
  bool DollSeated() const;
};

}  // namespace game
