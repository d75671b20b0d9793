/*
 * Carries out scene switches by turning scene roots on and off, and keeps what must outlast a
 * scene. LoadSceneFakeAsync checks a request, works out the target from the scene stack, records
 * where the old scene was left and then reaches ShowLoading, directly or after an interstitial.
 * With a loading root, ShowLoading only shows and announces it; without one it finishes the switch
 * itself. switching_ guards the whole span, from the accepted request to SwitchDone.
 */
#include "scenes/DontDestory.h"

#include <algorithm>
#include <random>

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "foundation/MyEvent.h"
#include "input/SceneProperty.h"
#include "scenes/MyGlobal.h"
#include "scenes/OutsideServices.h"
#include "scenes/PicSaveRead.h"
#include "scenes/SaveReadInfo.h"

namespace game {

ENG_REGISTER_COMPONENT(DontDestory)

void DontDestory::describe(eng::FieldTable<DontDestory>& t) {
  t.field("isDay", &DontDestory::isDay)
      .field("AllCharaVesselDic", &DontDestory::AllCharaVesselDic)
      .field("AllFoodTitleColl", &DontDestory::AllFoodTitleColl)
      .field("lastSceneName", &DontDestory::lastSceneName)
      .field("nextSceneName", &DontDestory::nextSceneName)
      .field("sceneNameLayer", &DontDestory::sceneNameLayer)
      .field("sceneCamPos", &DontDestory::sceneCamPos)
      .field("switching", &DontDestory::switching_)
      .method("AsyncLoad", &DontDestory::AsyncLoad)
      .method("ShowLoading", &DontDestory::ShowLoading)
      .method("DisableAllScene", &DontDestory::DisableAllScene)
      .method("EnableScene", &DontDestory::EnableScene)
      .method("PlayClickSound", &DontDestory::PlayClickSound);
}

// The keeper lives for the whole game, whether placed in "Start" or made on first use: it moves to the
// persistent scene on start. (Whether debug lines are kept is the program's choice at start, so a run
// that asks for the log keeps it.)
void DontDestory::onStart() {
  runtime().markPersistent(node());
  // The saved-state keeper placed beside this one stays for the whole game too (it does so when first
  // asked for, and nothing else on the start screen asks).
  SaveReadInfo::Instance(runtime());
}

std::string DontDestory::MyLanguage() {
  if (!myLanguage) myLanguage = runtime().device().language();
  return *myLanguage;
}

bool DontDestory::Iszh() {
  if (!iszh) iszh = MyLanguage() == "zh";
  return *iszh;
}

float DontDestory::HalfScreenWidth_World() {
  return SceneProperty::Instance(runtime()).HalfScreenWidth_World();
}

// The refusals come before anything is changed, so a refused request leaves the stack, the mask
// and switching_ as they were. Only going in asks CanEnter; going out is refused only when no
// target is named and the stack is empty.
void DontDestory::LoadSceneFakeAsync(SceneNameType next, bool inOrOut) {
  auto name = [](SceneNameType s) { return std::string(eng::enumName(s)); };
  if (switching_) {
    runtime().log().debug("a scene switch is on screen: the switch to " + name(next) + " is ignored");
    return;
  }
  if (inOrOut && !MyGlobal::Instance(runtime()).CanEnter(next)) {
    runtime().log().debug(name(next) + " cannot be entered: its file could not be read");
    return;
  }
  if (!inOrOut && next == SceneNameType::Nothing && sceneNameLayer.empty()) {
    runtime().log().debug("going back with nowhere to go back to: staying");
    return;
  }
  switching_ = true;
  MyGlobal& global = MyGlobal::Instance(runtime());
  lastSceneName = global.ActiveScene_Enum;
  if (eng::BoxCollider* mask = global.LoadingMask.get()) mask->node().setActive(true);

  // Going from Floor1 into Floor2 pushes Floor1; going out with Nothing then takes Floor1 off
  // again as the target. Going out to a named scene also drops the top entry, whatever it is, so
  // the stack does not keep a level that was left.
  if (inOrOut) {
    nextSceneName = next;
    sceneNameLayer.push_back(global.ActiveScene_Enum);
  } else if (next != SceneNameType::Nothing) {
    if (!sceneNameLayer.empty()) sceneNameLayer.pop_back();
    nextSceneName = next;
  } else {
    // An empty stack was refused above, so back() has an element here.
    nextSceneName = sceneNameLayer.back();
    sceneNameLayer.pop_back();
  }

  // Stored under the old scene, which works only while ActiveScene_Enum has not yet been changed
  // by EnableScene.
  if (eng::Camera* cam = eng::Camera::main(runtime()))
    sceneCamPos[global.ActiveScene_Enum] = cam->node().position().x;
  // The floor's window in the building shows the room as it is now, before the loading screen covers it.
  if (global.ActiveScene_Enum >= SceneNameType::Floor1 && global.ActiveScene_Enum <= SceneNameType::Floor6)
    PicSaveRead::Instance(runtime()).Capture();

  // The wait counts from the request, not from the end of the interstitial below.
  startRoutine(GetMyDataLater());

  if (SaveReadInfo::Instance(runtime()).DataInfo().firstInGame) {
    ShowLoading();
  } else {
    // The callback may come after this object is gone, so it holds a Ref and checks it instead of
    // capturing this. On this path the loading screen appears only once the callback runs.
    eng::Ref<DontDestory> self(this);
    OutsideServices::Instance(runtime()).ShowInterstitial([self] {
      if (DontDestory* d = self.live()) d->ShowLoading();
    });
  }
}

eng::Routine DontDestory::GetMyDataLater() {
  co_await eng::WaitSeconds{kGetMyDataSeconds};
  MyEvent::Instance(runtime())._GetMyData();
}

// Sets only the target: the scene stack and switching_ are not touched, unlike in
// LoadSceneFakeAsync.
void DontDestory::AsyncLoad(SceneNameType nextName) {
  nextSceneName = nextName;
  runtime().sceneManager().loadSceneAsync("Loading", eng::LoadMode::Single);
}

void DontDestory::ShowLoading() {
  MyGlobal& global = MyGlobal::Instance(runtime());
  auto it = global.allSceneObj.find(SceneNameType::Loading);
  eng::Node* loadingRoot = it == global.allSceneObj.end() ? nullptr : it->second.live();
  if (loadingRoot) {
    loadingRoot->setActive(true);
    MyEvent::Instance(runtime())._StartLoadingScene();
    return;
  }
  // Without a loading screen the scene changes at once, announced as usual.
  runtime().log().debug("no \"Loading\" scene root: the scene changes without a loading screen");
  // The order matters: the new root is active before listeners hear LoadSceneDone, and SwitchDone
  // comes last, so a switch that a listener asks for during these events is still ignored.
  MyEvent& hub = MyEvent::Instance(runtime());
  hub._StartLoadingScene();
  EnableScene(nextSceneName);
  hub._LoadSceneDone(nextSceneName);
  if (eng::BoxCollider* mask = global.LoadingMask.get()) mask->node().setActive(false);
  hub._CloseLoading(nextSceneName);
  SwitchDone();
}

void DontDestory::DisableAllScene() {
  for (auto& [scene, root] : MyGlobal::Instance(runtime()).allSceneObj)
    if (eng::Node* n = root.live(); n && scene != SceneNameType::Loading) n->setActive(false);
}

// The other roots go off first, so that two scenes are not active together. A scene without a live
// root still becomes ActiveScene_Enum, with no root shown for it.
void DontDestory::EnableScene(SceneNameType sceneName) {
  DisableAllScene();
  MyGlobal& global = MyGlobal::Instance(runtime());
  global.ActiveScene_Enum = sceneName;
  auto it = global.allSceneObj.find(sceneName);
  if (eng::Node* n = it == global.allSceneObj.end() ? nullptr : it->second.live()) n->setActive(true);
}

void DontDestory::PlayClickSound() {
  std::uniform_int_distribution<int> pick(0, 3);
  // Both ends of the range are included, so a pick of 2 gives click3. This relies on click1 to
  // click4 having consecutive values in SoundType.
  auto click = static_cast<SoundType>(static_cast<int>(SoundType::click1) + pick(runtime().random()));
  AudioManager& audio = AudioManager::Instance(runtime());
  audio.KeepOverSwitch(audio.PlaySound(click));
}

bool DontDestory::IsPointerHitUI(eng::Runtime& rt, glm::vec2 screen) {
  return IsPointerHitUI(rt, screen, {});
}

// Goes through the hits until one counts, so an ignored element does not hide a panel that was hit
// along with it. With a panel in the ignore list, a hit on its child is skipped, while a hit on a
// button outside it returns true. Null entries in the list match nothing, and without an event
// system the answer is false.
bool DontDestory::IsPointerHitUI(eng::Runtime& rt, glm::vec2 screen,
                                 std::span<const eng::Node* const> ignore) {
  eng::EventSystem* events = eng::EventSystem::current(rt);
  if (!events) return false;
  for (const eng::UiHit& hit : events->raycastUI(screen)) {
    if (!hit.node || hit.node->name().find("IgnoreUI") != std::string::npos) continue;
    bool ignored = std::any_of(ignore.begin(), ignore.end(), [&](const eng::Node* n) {
      return n && (hit.node == n || hit.node->isChildOf(*n));
    });
    if (!ignored) return true;
  }
  return false;
}

}  // namespace game
