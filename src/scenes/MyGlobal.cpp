/*
 * Keeps the table of scene roots, loads the shared templates and sprites, and sets the game up for
 * each scene it arrives in. onCreate fills the tables and subscribes to LoadSceneDone; StartUp
 * then raises that event for the starting scene, which so takes the same path through
 * OnLoadSceneDone as later arrivals. OnLoadSceneDone finds the range markers at once but leaves
 * PlaceCamera to the end of the frame, where CameraXFor reads them. ActiveScene_Enum must already
 * name the new scene when the event is raised, because the root is looked up from it and not from
 * the event's argument.
 */
#include "scenes/MyGlobal.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "characters/CharacterPoint.h"
#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/resource/Resources.h"
#include "engine/scene/LeftOut.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/FindHelper.h"
#include "foundation/MyEvent.h"
#include "foundation/NodePool.h"
#include "foundation/RoutineUtils.h"
#include "input/MoveCam.h"
#include "input/SceneProperty.h"
#include "items/food/FoodCombinationCodec.h"
#include "scenes/DontDestory.h"
#include "scenes/OutsideServices.h"
#include "scenes/SaveReadInfo.h"

namespace game {

ENG_REGISTER_COMPONENT(MyGlobal)

void MyGlobal::describe(eng::FieldTable<MyGlobal>& t) {
  t.field("ondragParent", &MyGlobal::ondragParent)
      .field("ondragZPos", &MyGlobal::ondragZPos)
      .field("leftRange", &MyGlobal::leftRange)
      .field("rightDownRange", &MyGlobal::rightDownRange)
      .field("camMoveYTween", &MyGlobal::camMoveYTween)
      .field("allClothes_Spr", &MyGlobal::allClothes_Spr)
      .field("dragedClothes_Obj", &MyGlobal::dragedClothes_Obj)
      .field("referenceCamera", &MyGlobal::referenceCamera)
      .field("floorClothes", &MyGlobal::floorClothes)
      .field("LoadingMask", &MyGlobal::LoadingMask)
      .field("ActiveScene_Enum", &MyGlobal::ActiveScene_Enum)
      .field("sceneObj", &MyGlobal::sceneObj)
      .field("allSceneObj", &MyGlobal::allSceneObj)
      .field("myFood", &MyGlobal::myFood)
      .field("compoundTarget", &MyGlobal::compoundTarget)
      .field("characterPoints", &MyGlobal::characterPoints)
      .field("hideBanshiScenes", &MyGlobal::hideBanshiScenes)
      .field("hideBackBtnScenes", &MyGlobal::hideBackBtnScenes)
      .field("unUseDayLightScenes", &MyGlobal::unUseDayLightScenes);
}

namespace {

// Relies on Floor1 to Floor6 standing next to each other in the enum: a value put between them
// would count as a floor too.
bool IsFloor(SceneNameType s) { return s >= SceneNameType::Floor1 && s <= SceneNameType::Floor6; }

// A template that is there; a missing one gives null without a line (not every build has it yet).
std::shared_ptr<const eng::Template> OptionalTemplate(eng::Runtime& rt, std::string_view path) {
  if (!rt.resources().find(path, eng::Resources::kTemplateExtensions)) return nullptr;
  return rt.resources().loadTemplate(path);
}

// The food kind a template stands for: the foodType of the first FoodTitle in its tree.
std::optional<FoodEnum> FoodTypeOf(const nlohmann::json& node) {
  // The node's own components come before its children, so a FoodTitle higher in the tree wins
  // over one nested below it.
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
    for (const auto& c : *comps) {
      if (c.value("type", "") != "FoodTitle") continue;
      auto type = c.find("foodType");
      // A FoodTitle without the member still settles the kind, as other; the search does not go on
      // to a deeper one.
      if (type == c.end()) return FoodEnum::other;
      if (type->is_number_integer()) return static_cast<FoodEnum>(type->get<int>());
      // An unknown name gives no kind for this subtree, and the caller one level up goes on with
      // the next child.
      if (type->is_string()) return eng::enumFromName<FoodEnum>(type->get<std::string>());
    }
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const auto& child : *children)
      if (auto found = FoodTypeOf(child)) return found;
  return std::nullopt;
}

}  // namespace

// Only the roots themselves are asked for a camera, so one nested deeper in the scene is reached
// through the engine's main camera, if at all.
eng::Camera* MyGlobal::SceneCamera() const {
  // While the first loading screen is still up its camera is the engine's main one; the game's is the
  // main camera among the roots of this scene.
  if (eng::Scene* scene = node().scene())
    for (auto& root : scene->roots())
      if (auto* cam = root->getComponent<eng::Camera>(); cam && cam->isMain && root->activeInHierarchy())
        return cam;
  return eng::Camera::main(runtime());
}

void MyGlobal::onCreate() {
  eng::Runtime& rt = runtime();
  SceneProperty& screen = SceneProperty::Instance(rt);
  eng::Ref<MyGlobal> self(this);
  // The function is kept by SceneProperty and may be called after this component is gone, hence
  // the Ref and the fallback to the engine's main camera.
  screen.SetMainCam_Func = [self, &rt] {
    MyGlobal* global = self.live();
    return global ? global->SceneCamera() : eng::Camera::main(rt);
  };
  screen.SetMainCam(SceneCamera());
  // The root that is active as the game starts decides the first scene; StartUp announces this
  // value.
  ActiveScene_Enum = InitSceneEnum();
  if (eng::Camera* cam = SceneCamera()) ondragParent = &cam->node();
  floorClothes = OptionalTemplate(rt, "FloorClothes");
  // Roots whose names are no scene names are left out. Should two roots share a name, the later
  // one stays here, while ActiveScene_Tf returns the earlier.
  for (auto& ref : sceneObj)
    if (eng::Node* root = ref.get())
      if (auto scene = eng::enumFromName<SceneNameType>(root->name())) allSceneObj[*scene] = root;

  for (const std::string& name : rt.resources().list("yifu")) {
    auto sprite = rt.graphics().sprites().get("yifu/" + name);
    if (!sprite) continue;
    // A sprite "a_b_c" goes to group "a". Without an underscore find gives npos, and the whole
    // name becomes the group.
    std::string group = name.substr(0, name.find('_'));
    allClothes_Spr[group][name] = std::move(sprite);
  }
  dragedClothes_Obj = OptionalTemplate(rt, "DragedClothes");
  // Keyed by kind, so of two templates with the same kind the one later in the list stays.
  for (auto& tpl : rt.resources().loadTemplates("Food")) {
    if (auto kind = FoodTypeOf(tpl->root))
      myFood[*kind] = tpl;
    else
      rt.log().error("left out the food template \"" + tpl->path +
                     "\": it names no food kind the game knows");
  }

  // Added before onStart starts the routine that raises the first event, so the starting scene is
  // not missed.
  MyEvent::Instance(rt).LoadSceneDone.add(*this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
}

void MyGlobal::onStart() { startRoutine(StartUp()); }

eng::Routine MyGlobal::StartUp() {
  eng::Runtime& rt = runtime();
  // The touch blocker hangs below the camera; without a camera or a child of that name LoadingMask
  // keeps what it had.
  if (eng::Camera* cam = SceneCamera())
    if (eng::Node* mask = FindHelper::FindChild(cam->node(), "LoadingMask"))
      LoadingMask = mask->getComponent<eng::BoxCollider>();
  // One frame's wait lets whatever subscribes during the starting frame hear the first
  // LoadSceneDone.
  co_await eng::WaitFrames{1};
  MyEvent::Instance(rt)._LoadSceneDone(ActiveScene_Enum);
  co_await eng::WaitSeconds{kCloseLoadingSeconds};
  MyEvent::Instance(rt)._CloseLoading(ActiveScene_Enum);
  // The first loading screen goes once the first game scene is up.
  if (rt.findScene("Loading")) rt.sceneManager().unloadScene("Loading");
}

std::shared_ptr<const eng::Template> MyGlobal::EffectTemplate(const std::string& name) {
  auto it = effects_.find(name);
  if (it != effects_.end()) return it->second;
  auto tpl = OptionalTemplate(runtime(), "Effect/" + name);
  if (!tpl) runtime().log().debug("no effect template Effect/" + name);
  // A null is stored as well, which is what limits the search and the debug line to one for each
  // name.
  return effects_.emplace(name, std::move(tpl)).first->second;
}

// Method and template names do not match throughout: SmokeChara_Effect reads "Effect/Smoke_Chara"
// and Drop_Effect reads "Effect/Drop_Dust".
std::shared_ptr<const eng::Template> MyGlobal::Smoke_Food() { return EffectTemplate("Smoke_Food"); }
std::shared_ptr<const eng::Template> MyGlobal::ChangeClothes_Effect() {
  return EffectTemplate("ChangeClothes");
}
std::shared_ptr<const eng::Template> MyGlobal::HotSmoke_Effect() { return EffectTemplate("HotSmoke"); }
std::shared_ptr<const eng::Template> MyGlobal::SmokeChara_Effect() { return EffectTemplate("Smoke_Chara"); }
std::shared_ptr<const eng::Template> MyGlobal::Smoke_HuaZhuang() { return EffectTemplate("Smoke_HuaZhuang"); }
std::shared_ptr<const eng::Template> MyGlobal::Drop_Effect() { return EffectTemplate("Drop_Dust"); }

void MyGlobal::ShowEffect(const std::shared_ptr<const eng::Template>& tpl, glm::vec3 position) {
  if (!tpl) return;
  // glm::quat takes w first, so this is the identity rotation. The parent is null while no scene
  // root matches ActiveScene_Enum.
  NodePool::Instance(runtime()).CreateObject(NodePool::TemplateName(*tpl), *tpl, position,
                                             glm::quat(1, 0, 0, 0), ActiveScene_Tf());
}

eng::Node* MyGlobal::ActiveScene_Tf() const {
  std::string_view name = eng::enumName(ActiveScene_Enum);
  for (auto& ref : sceneObj)
    if (eng::Node* root = ref.get(); root && root->name() == name) return root;
  return nullptr;
}

SceneNameType MyGlobal::InitSceneEnum() const {
  for (auto& ref : sceneObj) {
    eng::Node* root = ref.get();
    // Tests the node's own flag, not its parents'. If several roots are active, the order of
    // sceneObj decides.
    if (!root || !root->activeSelf()) continue;
    if (auto scene = eng::enumFromName<SceneNameType>(root->name())) return *scene;
  }
  return SceneNameType::Nothing;
}

void MyGlobal::OnLoadSceneDone(SceneNameType scene) {
  eng::Runtime& rt = runtime();
  // Music: the scene's own piece, left running when it plays already.
  std::string musicName = std::string(eng::enumName(scene)) + "_Bg";
  // Floor1 looks for "Floor1_Bg". A scene without a piece of its own gets none, which is then
  // handed to PlayMusic unless it is the current one already.
  SoundType music = SoundTypeFromName(musicName).value_or(SoundType::none);
  AudioManager& audio = AudioManager::Instance(rt);
  if (audio.GetNowMusicClipName() != SoundTypeName(music)) audio.PlayMusic(music, true);

  eng::Node* root = ActiveScene_Tf();
  // Without a root both markers become null, so the range of the scene before does not linger.
  leftRange = root ? root->find("Left") : nullptr;
  rightDownRange = root ? root->find("Right") : nullptr;

  // The camera goes to its place once everything of this frame has moved.
  eng::Ref<MyGlobal> self(this);
  // This component may be gone by the end of the frame, so the callback holds a Ref and does
  // nothing in that case.
  RoutineUtils::StartRoutine_z(rt, DelayToInvoke::DelayToInvokeDoEndFrame([self, scene] {
                                 if (MyGlobal* g = self.live()) g->PlaceCamera(scene);
                               }));

  DontDestory& keeper = DontDestory::Instance(rt);
  SaveReadInfo& save = SaveReadInfo::Instance(rt);
  MyDataInfo& data = save.DataInfo();
  if (scene == SceneNameType::SelectRoom) {
    // Counted before the save is written, so the file holds the new number.
    data.CountArrival();
    save.CreateJson();
  }
  // The rating prompt comes once: on leaving the building after reaching it the second time.
  if (keeper.lastSceneName == SceneNameType::SelectRoom && data.GetInRoom == 2) {
    OutsideServices::Instance(rt).ShowRatingPrompt();
    // The prompt asks for a count of exactly 2, so counting once more moves past it, and saving
    // keeps that for the next start.
    data.CountArrival();
    save.CreateJson();
  }
  OutsideServices& services = OutsideServices::Instance(rt);
  // lastSceneName must still name the scene just left at this point. A switch from one floor to
  // another reports the leave first, then the entry.
  if (IsFloor(keeper.lastSceneName)) services.FloorLeft(keeper.lastSceneName);
  if (IsFloor(scene)) services.FloorEntered(scene);
}

float MyGlobal::DragZ() const {
  float z = float(ondragZPos);
  eng::Camera* cam = SceneCamera();
  if (!cam) return z;
  // With ondragZPos -10, a camera at z -10 and a near plane of 0.3, the item is held at -10 + 0.3
  // + 0.5 = -9.2. With the camera at -20 the limit is -19.2 and -10 stands.
  constexpr float kMargin = 0.5f;
  // The view runs toward +z: the nearest z still drawn is the camera's plus its near plane.
  return std::max(z, cam->node().position().z + cam->nearClipPlane + kMargin);
}

// Only a root that carries LeftOut bars its scene; a scene with no known root may be entered.
bool MyGlobal::CanEnter(SceneNameType scene) const {
  auto it = allSceneObj.find(scene);
  eng::Node* root = it == allSceneObj.end() ? nullptr : it->second.get();
  return !root || !root->getComponent<eng::LeftOut>();
}

float MyGlobal::CameraXFor(SceneNameType scene) const {
  eng::Runtime& rt = runtime();
  DontDestory& keeper = DontDestory::Instance(rt);
  // A remembered position wins over the markers, so returning to a scene shows the place where it
  // was left.
  if (auto it = keeper.sceneCamPos.find(scene); it != keeper.sceneCamPos.end()) return it->second;
  eng::Node* left = leftRange.live();
  if (!left) return 0;
  // Half the screen is the world distance from pixel 0 to pixel width / 2 in whole pixels (integer
  // halving), so a first visit looks the same to the pixel on every width, odd ones included.
  eng::Camera* cam = SceneCamera();
  if (!cam) return left->position().x + keeper.HalfScreenWidth_World();
  int width = rt.device().screenSize().x;
  // Taking the difference of two world points cancels the camera's present position, which may
  // still be that of another scene. A width of 1281 uses pixel 640, not 640.5.
  float half = cam->screenToWorldPoint({float(width / 2), 0, 0}).x - cam->screenToWorldPoint({0, 0, 0}).x;
  return left->position().x + std::abs(half);
}

void MyGlobal::PlaceCamera(SceneNameType scene) {
  eng::Camera* cam = SceneCamera();
  if (!cam) return;
  glm::vec3 pos = cam->node().position();
  // x is settled first because the height is looked up from it on the camera path; z stays as it
  // was.
  pos.x = CameraXFor(scene);
  cam->node().setPosition(pos);
  pos.y = MoveCam::Instance(runtime()).GetYPosInLine(pos.x);
  cam->node().setPosition(pos);
}

void MyGlobal::MoveY(bool positive, float duration) {
  eng::Runtime& rt = runtime();
  // An earlier move is stopped first, or two tweens would pull at the same height.
  camMoveYTween.kill();
  float end = positive ? -1.3f : 0.0f;
  eng::Ease ease = positive ? eng::Ease::InQuad : eng::Ease::OutQuart;
  eng::Camera* cam = SceneCamera();
  MoveCam& mover = MoveCam::Instance(rt);
  if (eng::Node* path = mover.camPath_Tf()) {
    eng::Ref<eng::Camera> camRef(cam);
    eng::Ref<MoveCam> moverRef(&mover);
    // The path itself moves, and the camera is put back on it at each update. Its x is read afresh
    // every time, so sideways movement during the tween is kept.
    camMoveYTween = rt.tweens().moveYTo(*path, end, duration).setEase(ease).onUpdate([camRef, moverRef] {
      eng::Camera* c = camRef.get();
      MoveCam* m = moverRef.get();
      if (!c || !m) return;
      glm::vec3 p = c->node().position();
      p.y = m->GetYPosInLine(p.x);
      c->node().setPosition(p);
    });
  } else if (cam) {
    // Without a path the camera node itself goes to the same end height, -1.3 or 0.
    camMoveYTween = rt.tweens().moveYTo(cam->node(), end, duration).setEase(ease);
  }
}

// With Left at x -10 and Right at (10, -4), the point (15, -6) becomes (10, -4). Nothing limits y
// upward.
glm::vec2 MyGlobal::Fit_InScene(glm::vec2 point) const {
  if (eng::Node* left = leftRange.live()) point.x = std::max(point.x, left->position().x);
  if (eng::Node* right = rightDownRange.live()) {
    point.x = std::min(point.x, right->position().x);
    point.y = std::max(point.y, right->position().y);
  }
  return point;
}

}  // namespace game
