/*
 * Lays a character down in a bed and works the quilt. Adding or removing an item drives the sleep
 * effect, and a character also has its face and body slots changed. HowDoInVessel moves the item
 * to its resting pose and sorts it; the quilt runs apart from that, on button clicks.
 */
#include "vessels/Bed_Vessel.h"

#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "input/MyCollButton.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(Bed_Vessel)

Bed_Vessel::Bed_Vessel() {
  Mytitle = _MyTitleEnum::justCharacter;
  pointCount = 1;
  maxCount = 1;
}

void Bed_Vessel::describe(eng::FieldTable<Bed_Vessel>& t) {
  t.field("quilt", &Bed_Vessel::quilt)
      .field("openScale", &Bed_Vessel::openScale)
      .field("isOpened", &Bed_Vessel::isOpened)
      .field("myCollButton", &Bed_Vessel::myCollButton)
      .field("z_Particle", &Bed_Vessel::z_Particle)
      .method("ToggleQuilt", &Bed_Vessel::ToggleQuilt);
}

void Bed_Vessel::onStart() {
  Vessel::onStart();
  if (!z_Particle.get()) z_Particle = node().find("Z_Particle");
  // Matches the effect to items already in the bed, as the listeners below hear only later
  // changes.
  if (eng::Node* z = z_Particle.get()) z->setActive(itemCount > 0);
  onChildAdded.add(*this, [this](Goods* goods) {
    ShowSleep(true);
    if (auto* c = dynamic_cast<Character*>(goods)) {
      c->ChangeFace(CharacterFace::shuijiao);
      c->SetBodyVesselCanUse(false);
    }
  });
  onChildRemoved.add(*this, [this](Goods* goods) {
    ShowSleep(false);
    if (auto* c = dynamic_cast<Character*>(goods)) {
      c->ChangeFace(CharacterFace::moren);
      c->SetBodyVesselCanUse(true);
    }
  });
  if (!myCollButton.get()) myCollButton = node().getComponent<MyCollButton>();
  if (quilt.get())
    if (MyCollButton* button = myCollButton.get()) button->OnMouseClick.add(*this, [this] { ToggleQuilt(); });
}

void Bed_Vessel::ShowSleep(bool on) {
  if (eng::Node* z = z_Particle.get()) z->setActive(on);
}

void Bed_Vessel::ToggleQuilt() {
  eng::Node* q = quilt.get();
  MyCollButton* button = myCollButton.get();
  // The button's canClick flag serves as a lock: it is off while the quilt moves, so a second tap
  // cannot reverse it half-way.
  if (!q || (button && !button->canClick)) return;
  isOpened = !isOpened;
  if (button) button->canClick = false;
  eng::Ref<MyCollButton> ref(button);
  runtime().tweens().scaleTo(*q, isOpened ? openScale : glm::vec3(1), kQuiltSeconds).onComplete([ref] {
    if (MyCollButton* b = ref.live()) b->canClick = true;
  });
}

void Bed_Vessel::HowDoInVessel(Goods& goods, glm::vec3 /*dropPos*/) {
  eng::Node* place = nullptr;
  // With pointCount 1 the first child is the sleeping place; with 0 the bed's own origin serves.
  // Other cases return without moving or sorting the item.
  if (pointCount == 1 && node().childCount() > 0)
    place = node().child(0);
  else if (pointCount != 0)
    return;
  eng::Node& item = goods.node();
  eng::TweenManager& tweens = runtime().tweens();
  goods.move_Tween.kill();
  goods.rotateTween.kill();
  const glm::vec3 to = place ? place->localPosition() : glm::vec3(0);
  const glm::vec3 angles = place ? place->localEuler() : node().localEuler();
  goods.move_Tween = tweens.localMoveTo(item, to, kLieDownSeconds);
  goods.rotateTween = tweens.localRotateTo(item, angles, kLieDownSeconds);
  // The height is passed on relative to the bed: a place at y 3.2 in a bed at y 3.0 gives 0.2.
  const float height = place ? place->position().y : node().position().y;
  goods.hitSth().SortingGoods(goods, height - node().position().y, *this);
}

}  // namespace game
