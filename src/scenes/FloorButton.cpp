/*
 * Turns a tap on a floor into a scene switch. Whether the floor is locked is worked out once at
 * start, and pointer clicks and bound calls share one method, which refuses the tap, plays the
 * locked sound, or passes the switch to the building when one exists and otherwise to the scene
 * keeper.
 */
#include "scenes/FloorButton.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "scenes/SelectRoomGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(FloorButton)

void FloorButton::describe(eng::FieldTable<FloorButton>& t) {
  t.field("sceneType", &FloorButton::sceneType)
      .field("locked", &FloorButton::locked)
      .field("canClick", &FloorButton::canClick)
      .method("Click", &FloorButton::Click);
}

void FloorButton::onStart() {
  // Replaces whatever scene data loaded into locked.
  locked = !MyGlobal::Instance(runtime()).CanEnter(sceneType);
  if (!locked) return;
  const eng::Color shade(kLockedShade, kLockedShade, kLockedShade, 1);
  // Multiplying keeps each tint's proportions and its alpha: a red of 0.8 becomes 0.36.
  for (auto* sprite : node().getComponentsInChildren<eng::SpriteRenderer>(true)) sprite->color *= shade;
  for (auto* text : node().getComponentsInChildren<eng::TextRenderer>(true)) text->color *= shade;
}

void FloorButton::onPointerClick(eng::PointerEventData&) { Click(); }

void FloorButton::Click() {
  // Tested before the lock, so an ignored tap on a locked floor makes no sound either.
  if (!canClick) return;
  if (locked) {
    runtime().log().debug("FloorButton: " + std::string(eng::enumName(sceneType)) + " cannot be entered");
    AudioManager::Instance(runtime()).PlaySound(kLockedSound);
    return;
  }
  DontDestory& keeper = DontDestory::Instance(runtime());
  SelectRoomGlobal* building = SelectRoomGlobal::Existing(runtime());
  // A second finger on another floor while the lift already goes does nothing.
  if (keeper.IsSwitching() || (building && building->Riding())) return;
  keeper.PlayClickSound();
  if (building)
    building->GoToFloor(sceneType);
  else
    keeper.LoadSceneFakeAsync(sceneType, true);
}

}  // namespace game
