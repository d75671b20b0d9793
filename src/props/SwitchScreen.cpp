/*
 * Steps through a list of pictures on click and keeps the screen sprite and the eyes matched to
 * the current entry. Start-up hides the eyes and draws the initial entry. After that a click runs
 * Next, which moves nowIndex, and then Show, which applies it.
 */
#include "props/SwitchScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(SwitchScreen)

void SwitchScreen::describe(eng::FieldTable<SwitchScreen>& t) {
  t.field("screenSprs", &SwitchScreen::screenSprs)
      .field("screen_SR", &SwitchScreen::screen_SR)
      .field("eye_Obj", &SwitchScreen::eye_Obj)
      .field("nowIndex", &SwitchScreen::nowIndex)
      .method("Next", &SwitchScreen::Next);
}

void SwitchScreen::onStart() {
  MyCollButton::onStart();
  if (!screen_SR.live()) screen_SR = node().getComponentInChildren<eng::SpriteRenderer>();
  if (!screen_SR.live()) runtime().log().warning(node().name() + " has no screen picture to switch");
  if (screenSprs.empty()) runtime().log().warning(node().name() + " has no pictures to show");
  // With an empty list Show returns early, so this line is what keeps the eyes hidden.
  if (eng::Node* eyes = eye_Obj.live()) eyes->setActive(false);
  Show();
  OnMouseClick.add(*this, [this] { Next(); });
}

void SwitchScreen::Next() {
  if (screenSprs.empty()) return;
  // Wraps at the end: with three pictures, index 2 gives 3 % 3 = 0.
  nowIndex = (nowIndex + 1) % int(screenSprs.size());
  Show();
}

void SwitchScreen::Show() {
  if (screenSprs.empty()) return;
  // A configured index outside the list falls back to the first picture.
  if (nowIndex < 0 || nowIndex >= int(screenSprs.size())) nowIndex = 0;
  const std::string& picture = screenSprs[size_t(nowIndex)];
  if (eng::SpriteRenderer* screen = screen_SR.live()) screen->sprite = picture;
  if (eng::Node* eyes = eye_Obj.live()) eyes->setActive(picture.empty());
}

}  // namespace game
