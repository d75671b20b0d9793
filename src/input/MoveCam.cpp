#include "input/MoveCam.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyEvent.h"
#include "input/SceneProperty.h"
#include "input/TouchFrame.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(MoveCam)

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kGlideFactor = 8;  // a release glides on by this many last-frame movements
constexpr float kGlideSpeed = 20;  // world units per second of glide
constexpr float kSpringBackSeconds = 0.2f;

// Clamps without assuming lo <= hi (a scene narrower than the screen): the lower bound wins.
float ClampRange(float x, float lo, float hi) { return std::max(lo, std::min(x, hi)); }

}  // namespace

void MoveCam::describe(eng::FieldTable<MoveCam>& t) {
  t.field("moveScale", &MoveCam::moveScale)
      .field("smothDis", &MoveCam::smothDis)
      .field("lastRefPos", &MoveCam::lastRefPos)
      .field("nowRefPos", &MoveCam::nowRefPos)
      .field("disBetweenFrame", &MoveCam::disBetweenFrame)
      .field("camTween", &MoveCam::camTween)
      .field("canUse", &MoveCam::canUse)
      .field("ignoreUI", &MoveCam::ignoreUI)
      .field("fingerID", &MoveCam::fingerID)
      .field("_camPath_Tf", &MoveCam::_camPath_Tf)
      .field("camPathPoints", &MoveCam::camPathPoints);
  t.method("SetCanUse", &MoveCam::SetCanUse)
      .method("SetIgnoreUI", &MoveCam::SetIgnoreUI)
      .method("HuiTan", &MoveCam::HuiTan);
}

void MoveCam::onStart() {
  MyEvent& hub = MyEvent::Instance(runtime());
  // No panning while the loading screen is up: the touch blocker hands its touches to the panner, and
  // a drag there would move the camera behind the screen, away from where the new scene puts it.
  hub.startLoadingScene.add(*this, [this] {
    loadingShown_ = true;
    SetCanUse(false);
    camTween.kill();
    camTween = {};
    fingerID = -1;
  });
  hub.LoadSceneDone.add(*this, [this](SceneNameType) {
    eng::Node* root = MyGlobal::Instance(runtime()).ActiveScene_Tf();
    setCamPath_Tf(root ? root->find("CamPath") : nullptr);
    if (!loadingShown_) SetCanUse(true);
  });
  hub.CloseLoading.add(*this, [this](SceneNameType) {
    if (!loadingShown_) return;
    loadingShown_ = false;
    SetCanUse(true);
  });
  hub.GetMyData.add(*this, [this] {
    if (eng::Camera* cam = Cam()) {
      glm::vec3 p = cam->node().position();
      cam->node().setPosition({p.x, 0, p.z});
    }
  });
}

eng::Camera* MoveCam::Cam() { return SceneProperty::Instance(runtime()).MainCam(); }

glm::vec3 MoveCam::RefWorldPoint(glm::vec2 screen) {
  eng::Camera* cam = Cam();
  eng::Camera* ref = MyGlobal::Instance(runtime()).referenceCamera.live();
  if (ref && ref != cam) return ref->screenToWorldPoint(glm::vec3(screen, 0));
  // No camera that stands still: measure from the main camera, relative to where it stands, so that
  // the panning itself does not move the finger's point.
  if (cam) return cam->screenToWorldPoint(glm::vec3(screen, 0)) - cam->node().position();
  return glm::vec3(screen, 0);
}

bool MoveCam::OverUI(glm::vec2 screen) { return DontDestory::IsPointerHitUI(runtime(), screen); }

float MoveCam::LeftLimit() {
  eng::Node* left = MyGlobal::Instance(runtime()).leftRange.live();
  return left ? left->position().x + SceneProperty::Instance(runtime()).HalfScreenWidth_World() : -kInfinity;
}

float MoveCam::RightLimit() {
  eng::Node* right = MyGlobal::Instance(runtime()).rightDownRange.live();
  return right ? right->position().x - SceneProperty::Instance(runtime()).HalfScreenWidth_World() : kInfinity;
}

void MoveCam::TouchDown(const eng::Touch& touch) {
  if (!ignoreUI && OverUI(touch.position)) return;
  if (!canUse) return;
  // While an item is held, a further finger does not take the panning over.
  if (fingerID >= 0 && TouchFrame::Instance(runtime()).fingerCount > 0) return;
  fingerID = touch.fingerId;
  camTween.kill();
  camTween = {};
  lastRefPos = nowRefPos = RefWorldPoint(touch.position);
  disBetweenFrame = 0;  // a new touch carries no swipe speed from the last one
}

void MoveCam::TouchUp(const eng::Touch& touch) {
  if (!canUse || fingerID < 0 || touch.fingerId != fingerID) return;
  LetGo();
}

void MoveCam::LetGo() {
  fingerID = -1;
  if (moveScale < 1) {  // let go while pulled beyond a limit
    HuiTan();
    moveScale = 1;
    return;
  }
  if (camTween.isActive()) return;
  eng::Camera* cam = Cam();
  if (!cam) return;
  float x = cam->node().position().x;
  float target = ClampRange(x + disBetweenFrame * kGlideFactor, LeftLimit(), RightLimit());
  if (!std::isfinite(target)) return;
  camTween = SlideCameraTo(*cam, target, std::abs(x - target) / kGlideSpeed);
}

eng::TweenHandle MoveCam::SlideCameraTo(eng::Camera& cam, float x, float seconds) {
  // The height follows the path on every step of the slide.
  eng::Ref<MoveCam> self(this);
  eng::Ref<eng::Camera> camRef(&cam);
  return runtime()
      .tweens()
      .moveXTo(cam.node(), x, seconds)
      .onUpdate([self, camRef] {
        MoveCam* panner = self.live();
        eng::Camera* c = camRef.live();
        if (!panner || !c) return;
        glm::vec3 p = c->node().position();
        c->node().setPosition({p.x, panner->GetYPosInLine(), p.z});
      })
      .setTarget(*this);
}

void MoveCam::HuiTan() {
  eng::Camera* cam = Cam();
  if (!cam) return;
  MyGlobal& global = MyGlobal::Instance(runtime());
  float half = SceneProperty::Instance(runtime()).HalfScreenWidth_World();
  eng::Node* left = global.leftRange.live();
  eng::Node* right = global.rightDownRange.live();
  float target;
  if (left && cam->viewportToWorldPoint({0, 0, 0}).x < left->position().x)
    target = left->position().x + half;
  else if (right && cam->viewportToWorldPoint({1, 0, 0}).x > right->position().x)
    target = right->position().x - half;
  else
    return;
  camTween.kill();
  camTween = SlideCameraTo(*cam, target, kSpringBackSeconds);
}

void MoveCam::onUpdate() {
  // A second copy (placed in a scene while another was registered) stays quiet: one pan step a frame.
  if (&Instance(runtime()) != this) return;
  eng::Input& input = runtime().input();
  if (input.touches().empty()) {
    // A lift the dispatcher did not pass on (picking was off): let go as if it had.
    if (fingerID >= 0 && canUse) LetGo();
    fingerID = -1;
    return;
  }
  if (fingerID < 0 || !canUse) return;
  const eng::Touch* touch = input.findTouch(fingerID);
  if (!touch || touch->phase == eng::TouchPhase::Canceled) {
    LetGo();  // the panning finger is gone or was taken away: no finger may stay panning forever
    return;
  }
  // The lift itself is the dispatcher's to pass on (TouchUp), whichever of us runs first in the frame.
  if (touch->phase == eng::TouchPhase::Ended) return;
  eng::Touch copy = *touch;
  PanStep(copy);
}

void MoveCam::PanStep(const eng::Touch& touch) {
  eng::Camera* cam = Cam();
  if (!cam) return;
  nowRefPos = RefWorldPoint(touch.position);
  // Over the UI the previous point is kept: the movement is applied once the finger leaves it.
  if (!ignoreUI && OverUI(touch.position)) return;

  float L = LeftLimit(), R = RightLimit();
  eng::Node& camNode = cam->node();
  glm::vec3 p = camNode.position();
  float moved = nowRefPos.x - lastRefPos.x;
  float newX = ClampRange(p.x - moved * moveScale, L - smothDis, R + smothDis);

  // Resistance beyond a limit, for the next frame: the further out, the less the finger moves it.
  if (newX < L) {
    float e = L - newX;
    moveScale = lastRefPos.x < nowRefPos.x ? (e > smothDis ? 0 : 0.1f / (e + smothDis)) : 1;
  } else if (newX > R) {
    float e = newX - R;
    moveScale = lastRefPos.x > nowRefPos.x ? (e > smothDis ? 0 : 0.1f / (e + smothDis)) : 1;
  }

  float y = GetYPosInLine();  // the path's height where the camera stood
  camNode.setPosition({newX, y, p.z});
  disBetweenFrame = lastRefPos.x - nowRefPos.x;
  lastRefPos = nowRefPos;
}

float MoveCam::GetYPosInLine() {
  eng::Camera* cam = Cam();
  return GetYPosInLine(cam ? cam->node().position().x : 0);
}

float MoveCam::GetYPosInLine(float x) {
  eng::Camera* cam = Cam();
  float keep = cam ? cam->node().position().y : 0;
  std::vector<glm::vec3> points;
  points.reserve(camPathPoints.size());
  for (const eng::Ref<eng::Node>& point : camPathPoints)
    if (eng::Node* n = point.live()) points.push_back(n->position());
  int segment = -1;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    if (points[i].x < x && x <= points[i + 1].x) segment = static_cast<int>(i);
  if (segment < 0) return keep;  // no path, or x off its ends
  const glm::vec3& a = points[segment];
  const glm::vec3& b = points[segment + 1];
  float t = (x - a.x) / (b.x - a.x);
  return a.y + (b.y - a.y) * t;
}

void MoveCam::SetCanUse(bool use) {
  if (!use) {
    canUse = false;
    return;
  }
  eng::Node* root = MyGlobal::Instance(runtime()).ActiveScene_Tf();
  canUse = root && root->find("Left");
}

eng::Node* MoveCam::camPath_Tf() const { return _camPath_Tf.live(); }

void MoveCam::setCamPath_Tf(eng::Node* path) {
  _camPath_Tf = path;
  camPathPoints.clear();
  if (!path) return;
  for (const auto& child : path->children()) camPathPoints.emplace_back(child.get());
}

}  // namespace game
