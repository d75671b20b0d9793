#pragma once
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/FoodEnum.h"
#include "foundation/MonoSingleton.h"
#include "foundation/MyTitleEnum.h"
#include "foundation/SceneNameType.h"

namespace eng {
class BoxCollider;
class Collider2D;
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The keeper that lives for the whole game: the way back between scenes (the scene stack), where the
// camera stood in each scene, the language, the click sound, and the registries other parts fill.
class DontDestory : public MonoSingleton<DontDestory> {
  ENG_COMPONENT(DontDestory, MonoSingleton<DontDestory>)

 public:
  // Seconds after a switch request at which listeners read and keep their saved state.
  static constexpr float kGetMyDataSeconds = 1.5f;

  // ---- kept for the whole run
  bool isDay = true;  // day or night
  // Every body slot of the characters by category (the slot components).
  std::map<_MyTitleEnum, std::vector<eng::Ref<eng::Component>>> AllCharaVesselDic;
  // The box colliders of the food present, by kind (the combining and stacking hits meet them there).
  std::map<FoodEnum, std::vector<eng::Ref<eng::BoxCollider>>> AllFoodTitleColl;

  // ---- scene switching
  SceneNameType lastSceneName = SceneNameType::Nothing;  // active when the latest switch began
  SceneNameType nextSceneName = SceneNameType::Nothing;  // target of the current or latest switch
  std::vector<SceneNameType> sceneNameLayer;             // the way back; back() is the top
  std::map<SceneNameType, float> sceneCamPos;            // camera x when each scene was last left

  // The device language ("zh" or "en"), read once.
  std::string MyLanguage();
  // Chinese: every choice between Chinese and English resources goes through this.
  bool Iszh();
  float HalfScreenWidth_World();

  // Switches the game scene behind the in-game loading screen. Going in (true) remembers the current
  // scene to come back to; going out to Nothing goes back to the remembered one. A request while a
  // switch is on screen is ignored (two fingers on two floor buttons in one frame switch once), and so is
  // going into a floor whose file could not be read.
  void LoadSceneFakeAsync(SceneNameType next, bool inOrOut);
  // True from a switch request until its loading screen has closed.
  bool IsSwitching() const { return switching_; }
  // Called by the loading screen when it closes: further switches may come.
  void SwitchDone() { switching_ = false; }
  // Loads the top-level "Loading" scene in place of the current ones, heading for `nextName`.
  void AsyncLoad(SceneNameType nextName);
  // Shows the in-game loading screen and announces it.
  void ShowLoading();
  // Deactivates every scene root except the loading screen's.
  void DisableAllScene();
  // Makes `sceneName` the one active scene root.
  void EnableScene(SceneNameType sceneName);
  // One of click1..click4, at random; it plays out over a loading screen the pressed control starts.
  void PlayClickSound();

  // Whether the screen point (pixels, origin bottom-left) is over the on-screen panels. Elements whose
  // node name contains "IgnoreUI", and elements on or below the nodes to ignore, never count.
  static bool IsPointerHitUI(eng::Runtime& rt, glm::vec2 screen);
  static bool IsPointerHitUI(eng::Runtime& rt, glm::vec2 screen, std::span<const eng::Node* const> ignore);

  static void describe(eng::FieldTable<DontDestory>& t);

 protected:
  void onStart() override;

 private:
  eng::Routine GetMyDataLater();

  std::optional<std::string> myLanguage;
  std::optional<bool> iszh;
  bool switching_ = false;
};

}  // namespace game
