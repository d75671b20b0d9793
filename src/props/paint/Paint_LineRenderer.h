#pragma once
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "props/paint/BoardFingers.h"

namespace eng {
class Collider2D;
class LineRenderer;
}  // namespace eng

namespace game {

// A board the child draws lines on with a finger (a light board): each finger's stroke is a line, a child
// of the board, that follows the finger while it stays on the board; a finger that leaves the board ends
// its stroke there and starts a new one when it comes back. Lines stay until the board has maxLines of
// them, when the oldest goes; a stroke longer than maxPoints points goes on as a new line. While any
// finger draws, the camera does not pan.
class Paint_LineRenderer : public eng::Component,
                           public eng::PointerDownHandler,
                           public eng::DragHandler,
                           public eng::PointerUpHandler {
  ENG_COMPONENT(Paint_LineRenderer, eng::Component)

 public:
  static constexpr float kMinStep = 0.1f;  // world units a finger moves before its line takes a point

  bool canDraw = true;
  float brushSize = 0.1f;  // line width, world units
  eng::Color choosedColor{1};
  std::vector<glm::vec3> paintPos;  // the points of the latest finger's stroke
  eng::Ref<eng::LineRenderer> ren;  // the latest finger's line, or none
  glm::vec3 lastPos{0};
  std::string material;  // the lines' material (scene content)
  eng::Ref<eng::Collider2D> thisColl;
  int lineSortingOrder = 0;  // where the lines are drawn
  int maxLines = 64;
  int maxPoints = 400;
  std::vector<eng::Ref<eng::LineRenderer>> lines;  // drawn, oldest first

  static void describe(eng::FieldTable<Paint_LineRenderer>& t);

  // A new line in the chosen colour and width, as a child of the board; it becomes `ren`.
  eng::LineRenderer& CreateANewLine();
  // The world point under a screen point, at the board's depth.
  glm::vec3 GetMousePos(glm::vec2 screen) const;
  int FingerCount() const { return strokes_.count(); }

  void onPointerDown(eng::PointerEventData& data) override;
  void onDrag(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;

 protected:
  void onStart() override;
  void onDisable() override;

 private:
  struct Stroke {
    eng::Ref<eng::LineRenderer> line;
    std::vector<glm::vec3> points;
    glm::vec3 last{0};
  };
  void Show(Stroke& s);
  void EndAll();

  BoardFingers<Stroke> strokes_;
};

}  // namespace game
