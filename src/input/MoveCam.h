#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/MonoSingleton.h"

namespace eng {
class Camera;
class Node;
struct Touch;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Pans the main camera sideways with a finger that picked no item. The camera's height follows the
// scene's camera path; beyond the scene's left and right limits it can be pulled a little against a
// growing resistance and springs back when let go; a quick swipe glides on.
class MoveCam : public MonoSingleton<MoveCam> {
  ENG_COMPONENT(MoveCam, MonoSingleton<MoveCam>)

 public:
  float moveScale = 1;        // factor on the finger's movement; below 1 while pulled beyond a limit
  float smothDis = 1;         // how far (world units) the camera may be pulled beyond a limit
  glm::vec3 lastRefPos{0};    // the panning finger's world point, previous frame (reference camera)
  glm::vec3 nowRefPos{0};     // ... this frame
  float disBetweenFrame = 0;  // lastRefPos.x - nowRefPos.x of the last panning frame
  eng::TweenHandle camTween;  // the running glide or spring-back
  bool canUse = true;         // panning allowed
  bool ignoreUI = false;      // false: touches over the UI do not pan
  int fingerID = -1;          // the panning finger; -1 when none
  eng::Ref<eng::Node> _camPath_Tf;
  std::vector<eng::Ref<eng::Node>> camPathPoints;  // the path's points, left to right

  static void describe(eng::FieldTable<MoveCam>& t);

  // A touch that picked no item; and every lifted touch.
  void TouchDown(const eng::Touch& touch);
  void TouchUp(const eng::Touch& touch);
  // The path's height at the main camera's x, or at x. Without a path (or off its ends): the camera's y.
  float GetYPosInLine();
  float GetYPosInLine(float x);
  // true allows panning only in a scene whose root has a "Left"; false forbids it.
  void SetCanUse(bool use);
  void SetIgnoreUI(bool ignore) { ignoreUI = ignore; }
  eng::Node* camPath_Tf() const;
  // Keeps the path node and takes its children, in order, as the path points (none for null).
  void setCamPath_Tf(eng::Node* path);
  // Springs back inside the limits after a pull beyond them.
  void HuiTan();

  // The camera x limits: the screen's left edge on "Left" and its right edge on "Right". A missing
  // marker leaves that side open.
  float LeftLimit();
  float RightLimit();

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  eng::Camera* Cam();
  // The touch's world point measured so that panning itself does not move it.
  glm::vec3 RefWorldPoint(glm::vec2 screen);
  bool OverUI(glm::vec2 screen);
  void PanStep(const eng::Touch& touch);
  // The panning finger is lifted: spring back, or glide on.
  void LetGo();
  // Tweens the camera's x, keeping its height on the path.
  eng::TweenHandle SlideCameraTo(eng::Camera& cam, float x, float seconds);

  bool loadingShown_ = false;  // between a switch's startLoadingScene and its CloseLoading
};

}  // namespace game
