/*
 * Puts the wing title at the front of the hit titles on construction and again on Reset, and gives
 * a wing created without a "Point" child one at its origin.
 */
#include "dressup/CharaWing.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(CharaWing)

CharaWing::CharaWing() { WingDefaults(); }

void CharaWing::WingDefaults() {
  if (std::find(hitCharaTitles.begin(), hitCharaTitles.end(), _MyTitleEnum::characters_Wing) ==
      hitCharaTitles.end())
    hitCharaTitles.insert(hitCharaTitles.begin(), _MyTitleEnum::characters_Wing);
}

void CharaWing::Reset() {
  Toys::Reset();
  // Must follow the base reset, which may change the title list; a title already listed is left
  // where it is.
  WingDefaults();
}

void CharaWing::onCreate() {
  Toys::onCreate();
  if (node().find("Point")) return;
  runtime().log().error("子物体需要有Point点 (" + node().path() + ")");
  eng::Node& point = node().addChild("Point");
  point.setSiblingIndex(0);
  point.setLocalPosition({0, 0, 0});
}

}  // namespace game
