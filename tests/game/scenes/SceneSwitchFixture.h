#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "game/foundation/GameFixture.h"
#include "scenes/DontDestory.h"
#include "scenes/Loading.h"
#include "scenes/MyGlobal.h"
#include "scenes/SaveReadInfo.h"

namespace gametest {

// A small "Main": the building (shown first), Floor1 with "Left" at x 1.2 and "Right", Floor2 and
// Floor3 without markers, the in-game loading screen, and the main camera (1920x1080, half height 5.4:
// half a screen is 9.6 world units wide) with its inactive touch blocker. Once built, the start-up has
// run: the building has been announced and the first loading screen closed.
class SceneSwitchFixture : public GameFixture {
 protected:
  static constexpr float kHalfScreenWidth = 9.6f;
  using Scene = game::SceneNameType;

  SceneSwitchFixture() {
    eng::Node& cam = main().addRoot("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<eng::Camera>().isMain = true;
    eng::Node& mask = cam.addChild("LoadingMask");
    mask.addComponent<eng::BoxCollider>().size = {40, 20, 1};
    mask.setActive(false);

    std::vector<eng::Ref<eng::Node>> roots;
    for (const char* name : {"SelectRoom", "Floor1", "Floor2", "Floor3", "Loading"}) {
      eng::Node& root = main().addRoot(name);
      root.setActive(std::string(name) == "SelectRoom");
      roots.push_back(&root);
    }
    node("Floor1").addChild("Left").setLocalPosition({1.2f, 0, 0});
    node("Floor1").addChild("Right").setLocalPosition({78, -4.8f, 0});
    node("Loading").addComponent<game::Loading>();

    // The scene roots are set before MyGlobal wakes, as a scene file would.
    eng::Node& globalNode = main().addRoot("MyGlobal");
    auto global = std::make_unique<game::MyGlobal>();
    global->sceneObj = roots;
    globalNode.addComponent(std::move(global), eng::Node::Hooks::Defer);
    globalNode.runDeferredHooks();

    game::MyEvent& hub = game::MyEvent::Instance(rt());
    hub.startLoadingScene.add([this] { heard("startLoadingScene"); });
    hub.GetMyData.add([this] { heard("GetMyData"); });
    hub.LoadSceneDone.add([this](Scene s) { heard("LoadSceneDone " + name(s)); });
    hub.CloseLoading.add([this](Scene s) { heard("CloseLoading " + name(s)); });

    stepSeconds(1);
    events.clear();
  }

  struct Heard {
    std::string event;
    double time;
  };
  std::vector<Heard> events;  // hub raises after the start-up, with the game time

  static std::string name(Scene s) { return std::string(eng::enumName(s)); }
  eng::Node& node(const std::string& path) { return *main().find(path); }
  game::MyGlobal& global() { return game::MyGlobal::Instance(rt()); }
  game::DontDestory& keeper() { return game::DontDestory::Instance(rt()); }
  game::MyDataInfo& data() { return game::SaveReadInfo::Instance(rt()).DataInfo(); }
  eng::Node& camera() { return node("Main Camera"); }
  bool maskOn() { return node("Main Camera/LoadingMask").activeSelf(); }
  bool loadingOn() { return node("Loading").activeSelf(); }
  std::vector<std::string> eventNames() const {
    std::vector<std::string> out;
    for (const Heard& h : events) out.push_back(h.event);
    return out;
  }

  // A whole switch, loading screen closed.
  void switchTo(Scene target, bool inOrOut) {
    keeper().LoadSceneFakeAsync(target, inOrOut);
    stepSeconds(3.1);
  }
  // The game scene roots that are active.
  std::vector<std::string> shownRoots() {
    std::vector<std::string> out;
    for (const char* n : {"SelectRoom", "Floor1", "Floor2", "Floor3"})
      if (node(n).activeSelf()) out.push_back(n);
    return out;
  }

 private:
  void heard(std::string event) { events.push_back({std::move(event), rt().time().time}); }
};

}  // namespace gametest
