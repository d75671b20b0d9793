#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/FoodEnum.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
class BoxCollider;
class Camera;
class Node;
struct Sprite;
struct Template;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class CharacterPoint;

// The game-wide state of "Main": the scene roots and which one is shown, the shown scene's left and
// right range markers, where dragged things go, the shared templates and sprite tables. Reacts to every
// finished scene switch: music, camera placement, visit counters.
//
// Without a "Main" (a bare instance made on first use) every marker may be missing: no left or right
// range, no active scene root.
class MyGlobal : public MonoSingleton<MyGlobal> {
  ENG_COMPONENT(MyGlobal, MonoSingleton<MyGlobal>)

 public:
  static constexpr float kCloseLoadingSeconds = 0.5f;  // from the first LoadSceneDone to CloseLoading

  eng::Ref<eng::Node> ondragParent;    // the main camera's node: dragged characters ride on it
  int ondragZPos = -10;                // z of items while dragged
  eng::Ref<eng::Node> leftRange;       // "Left" of the active scene root: the camera range's left end
  eng::Ref<eng::Node> rightDownRange;  // "Right" of the active scene root: its bottom-right end
  eng::TweenHandle camMoveYTween;      // the running MoveY
  // Every clothes sprite, grouped by the part of its name before the first "_".
  std::map<std::string, std::map<std::string, std::shared_ptr<const eng::Sprite>>> allClothes_Spr;
  std::shared_ptr<const eng::Template> dragedClothes_Obj;           // "DragedClothes", when there is one
  eng::Ref<eng::Camera> referenceCamera;                            // the camera that never moves
  std::shared_ptr<const eng::Template> floorClothes;                // "FloorClothes", when there is one
  eng::Ref<eng::BoxCollider> LoadingMask;                           // the touch blocker during a switch
  SceneNameType ActiveScene_Enum = SceneNameType::Nothing;          // the shown game scene
  std::vector<eng::Ref<eng::Node>> sceneObj;                        // the scene roots
  std::map<SceneNameType, eng::Ref<eng::Node>> allSceneObj;         // the scene roots by scene
  std::map<FoodEnum, std::shared_ptr<const eng::Template>> myFood;  // food templates by kind
  // Food combinations: the ingredients (in this order) and what they make.
  std::map<std::vector<FoodEnum>, FoodEnum> compoundTarget{
      {{FoodEnum::hamburger_Piece, FoodEnum::hamburger_Bread}, FoodEnum::stackFood}};
  // The places the characters left in each floor at its last switch; they live while the game runs.
  std::map<SceneNameType, std::vector<eng::Ref<CharacterPoint>>> characterPoints;
  std::vector<SceneNameType> hideBanshiScenes;     // scenes without the character panel
  std::vector<SceneNameType> hideBackBtnScenes;    // scenes without the back button
  std::vector<SceneNameType> unUseDayLightScenes;  // scenes the night shade never darkens

  // The shared effect templates, each loaded from "Effect/..." on first read and kept; null (and a
  // debug line once) when the content has no such template.
  std::shared_ptr<const eng::Template> Smoke_Food();            // eating, drinking, combining, the bin
  std::shared_ptr<const eng::Template> ChangeClothes_Effect();  // a change of clothes
  std::shared_ptr<const eng::Template> HotSmoke_Effect();       // the barbecue cooking
  std::shared_ptr<const eng::Template> SmokeChara_Effect();     // a character or item appearing
  std::shared_ptr<const eng::Template> Smoke_HuaZhuang();       // makeup put on
  std::shared_ptr<const eng::Template> Drop_Effect();           // an item touching down on a floor
  // Takes a puff of the template from the pool at a world point, under the active scene root (it
  // returns to the pool by itself); nothing without a template.
  void ShowEffect(const std::shared_ptr<const eng::Template>& tpl, glm::vec3 position);

  // The root in sceneObj named like ActiveScene_Enum, or null.
  eng::Node* ActiveScene_Tf() const;
  // The scene named by the first active root of sceneObj whose name is a scene name; Nothing if none.
  SceneNameType InitSceneEnum() const;
  // Moves the camera down (positive) or back up for the character panel.
  void MoveY(bool positive, float duration);
  // The point pulled into the scene's playable area: x between "Left" and "Right", y no lower than
  // "Right". A missing marker leaves its side open.
  glm::vec2 Fit_InScene(glm::vec2 point) const;

  // The z a held item is carried at: ondragZPos, nearer the viewer than anything lying in the scene,
  // but never nearer the main camera than its near plane (plus a margin), or the item would not be
  // drawn while held.
  float DragZ() const;

  // The camera x a scene is shown at: where it was left, else with the screen's left edge on "Left",
  // else 0.
  float CameraXFor(SceneNameType scene) const;

  static void describe(eng::FieldTable<MyGlobal>& t);

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  // The game's own main camera: the main one among this scene's roots.
  eng::Camera* SceneCamera() const;
  eng::Routine StartUp();
  std::shared_ptr<const eng::Template> EffectTemplate(const std::string& name);

  std::map<std::string, std::shared_ptr<const eng::Template>> effects_;  // loaded effect templates
  void OnLoadSceneDone(SceneNameType scene);
  void PlaceCamera(SceneNameType scene);
};

}  // namespace game
