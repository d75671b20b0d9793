#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "game/foundation/GameFixture.h"
#include "input/MoveCam.h"
#include "input/SceneProperty.h"
#include "input/TouchFrame.h"
#include "input/TouchItem.h"
#include "scenes/MyGlobal.h"

namespace gametest {

// A "Main" with a main camera at the origin (100 px per world unit on the 1920x1080 screen), a
// reference camera that never moves, and the dispatcher and panner in the order the game has them.
class InputFixture : public GameFixture {
 protected:
  InputFixture() { Build(); }

  // For screens of another size: set it first, then build the scene again from scratch.
  void Rebuild(glm::ivec2 screen) {
    restart();
    rt().device().setScreenSize(screen);
    Build();
  }

  eng::Camera& cam() { return *cam_; }
  eng::Node& camNode() { return cam_->node(); }
  float camX() { return camNode().position().x; }
  game::MoveCam& panner() { return game::MoveCam::Instance(rt()); }
  game::TouchFrame& frame() { return game::TouchFrame::Instance(rt()); }

  // The pixel a world point shows at now.
  glm::vec2 Screen(glm::vec2 world) { return glm::vec2(cam_->worldToScreenPoint(glm::vec3(world, 0))); }

  // A touch item with a 1x1 box at a world point; its events are written to `log` as "<name>:down" ...
  game::TouchItem& MakeItem(const std::string& name, glm::vec2 at, std::vector<std::string>* log = nullptr) {
    eng::Node& n = main().addRoot(name);
    n.setPosition(glm::vec3(at, 0));
    n.addComponent<eng::BoxCollider>();
    auto& item = n.addComponent<game::TouchItem>();
    if (log) {
      item.MyOnTouchDown.add([log, name] { log->push_back(name + ":down"); });
      item.MyOnTouchUp.add([log, name] { log->push_back(name + ":up"); });
      item.MyOnTouchClick.add([log, name] { log->push_back(name + ":click"); });
    }
    return item;
  }

  // A floor root with its range markers, announced as the shown scene the way a scene switch does;
  // the camera is placed with the screen's left edge on "Left".
  eng::Node& ShowFloor(float leftX, float rightX) {
    eng::Node& floor = main().addRoot("Floor1");
    floor.addChild("Left").setPosition({leftX, 0, 0});
    floor.addChild("Right").setPosition({rightX, -4.8f, 0});
    game::MyGlobal& global = game::MyGlobal::Instance(rt());
    global.sceneObj = {eng::Ref<eng::Node>(floor)};
    global.ActiveScene_Enum = game::SceneNameType::Floor1;
    game::MyEvent::Instance(rt())._LoadSceneDone(game::SceneNameType::Floor1);
    step();
    return floor;
  }

  void Down(int finger, glm::vec2 screen) { rt().input().fingerDown(finger, screen); }
  void Move(int finger, glm::vec2 screen) { rt().input().fingerMove(finger, screen); }
  void Up(int finger) { rt().input().fingerUp(finger); }
  void Cancel(int finger) { rt().input().fingerCancel(finger); }

 private:
  void Build() {
    eng::Node& camera = main().addRoot("Main Camera");
    camera.setPosition({0, 0, -10});
    cam_ = &camera.addComponent<eng::Camera>();
    cam_->isMain = true;
    eng::Node& reference = main().addRoot("ReferenceCamera");
    reference.setPosition({0, 0, -10});
    auto& refCam = reference.addComponent<eng::Camera>();
    refCam.cullingMask = 0;

    game::MyGlobal::Instance(rt()).referenceCamera = &refCam;
    game::TouchFrame::Instance(rt());
    game::MoveCam::Instance(rt());
    step(2);  // everything started; the bare start-up announcement is over
  }

  eng::Camera* cam_ = nullptr;
};

}  // namespace gametest
