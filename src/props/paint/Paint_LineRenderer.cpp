/*
 * Turns finger events into line objects below the board. Each finger has a Stroke in strokes_ with
 * its line, points and last point; presses and drags change that stroke and then call Show, which
 * sends the points to the line and copies the stroke into the public fields. Releasing a finger or
 * disabling the board drops the strokes but leaves the drawn lines.
 */
#include "props/paint/Paint_LineRenderer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "input/SceneProperty.h"

namespace game {

ENG_REGISTER_COMPONENT(Paint_LineRenderer)

void Paint_LineRenderer::describe(eng::FieldTable<Paint_LineRenderer>& t) {
  t.field("canDraw", &Paint_LineRenderer::canDraw)
      .field("brushSize", &Paint_LineRenderer::brushSize)
      .field("choosedColor", &Paint_LineRenderer::choosedColor)
      .field("paintPos", &Paint_LineRenderer::paintPos)
      .field("ren", &Paint_LineRenderer::ren)
      .field("lastPos", &Paint_LineRenderer::lastPos)
      .field("material", &Paint_LineRenderer::material)
      .field("thisColl", &Paint_LineRenderer::thisColl)
      .field("lineSortingOrder", &Paint_LineRenderer::lineSortingOrder)
      .field("maxLines", &Paint_LineRenderer::maxLines)
      .field("maxPoints", &Paint_LineRenderer::maxPoints)
      .field("lines", &Paint_LineRenderer::lines);
}

void Paint_LineRenderer::onStart() {
  if (!thisColl.live()) thisColl = getComponent<eng::Collider2D>();
  eng::EventSystem::ensure(runtime());
}

void Paint_LineRenderer::onDisable() { EndAll(); }

glm::vec3 Paint_LineRenderer::GetMousePos(glm::vec2 screen) const {
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  glm::vec3 p = cam ? cam->screenToWorldPoint(glm::vec3(screen, 0)) : glm::vec3(0);
  // Only x and y come from the camera; the depth is the board's own, so the points lie in its
  // plane.
  return {p.x, p.y, node().position().z};
}

eng::LineRenderer& Paint_LineRenderer::CreateANewLine() {
  std::erase_if(lines, [](const eng::Ref<eng::LineRenderer>& l) { return !l.live(); });
  // The oldest lines go first: a board drawn on for an hour holds no more than a board drawn on for a minute.
  while (int(lines.size()) >= std::max(1, maxLines)) {
    // Room is made before the new line is added: with maxLines 64 and 64 held, one goes and the
    // new one is the 64th. A limit below 1 counts as 1.
    if (eng::LineRenderer* old = lines.front().live()) runtime().destroy(old->node());
    lines.erase(lines.begin());
  }
  eng::Node& n = node().addChild("Line");
  auto& line = n.addComponent<eng::LineRenderer>();
  line.material = material;
  line.setColor(choosedColor);
  line.setWidth(brushSize);
  line.numCapVertices = 2;
  line.numCornerVertices = 2;
  line.sortingOrder = lineSortingOrder;
  lines.push_back(&line);
  ren = &line;
  return line;
}

void Paint_LineRenderer::Show(Stroke& s) {
  if (eng::LineRenderer* line = s.line.live()) line->setPositions(s.points);
  paintPos = s.points;
  ren = s.line;
  lastPos = s.last;
}

void Paint_LineRenderer::onPointerDown(eng::PointerEventData& data) {
  if (!canDraw) return;
  Stroke& s = strokes_.Down(runtime(), data.fingerId);
  s.line = &CreateANewLine();
  s.last = GetMousePos(data.position);
  s.points = {s.last};
  Show(s);
}

void Paint_LineRenderer::onDrag(eng::PointerEventData& data) {
  Stroke* stroke = strokes_.Find(data.fingerId);
  if (!canDraw || !stroke) return;
  Stroke& s = *stroke;
  const glm::vec3 p = GetMousePos(data.position);
  eng::Collider2D* coll = thisColl.live();
  bool inside = true;
  if (coll) {
    eng::Bounds b = coll->bounds();
    // The centre's own z is put in, so only x and y decide. Without a collider the board has no
    // edge.
    inside = b.contains({p.x, p.y, b.center.z});
  }
  if (!inside) {
    // The stroke ends at the edge; a new one begins when the finger comes back.
    s.points.clear();
    // The finger keeps its entry in strokes_, so panning stays off and its next drag inside finds
    // a stroke to go on with.
    s.line = nullptr;
    Show(s);
    return;
  }
  if (!s.line.live()) {
    s.line = &CreateANewLine();
    s.points = {p};
    s.last = p;
  } else if (glm::distance(glm::vec2(p), glm::vec2(s.last)) > kMinStep) {
    // With maxPoints 400, the next point after the 400th opens a line holding the 400th again and
    // the new one, which leaves no gap.
    if (int(s.points.size()) >= std::max(2, maxPoints)) {
      // A very long stroke goes on as a new line from its last point.
      glm::vec3 from = s.points.back();
      s.line = &CreateANewLine();
      s.points = {from};
    }
    s.points.push_back(p);
    // Moves only when a point is taken, so small drags add up: in steps of 0.04 the third, at
    // 0.12, takes one.
    s.last = p;
  }
  Show(s);
}

void Paint_LineRenderer::onPointerUp(eng::PointerEventData& data) {
  if (!strokes_.Up(runtime(), data.fingerId)) return;
  // Cleared even while other fingers draw; the next drag of one of them fills both again through
  // Show.
  paintPos.clear();
  ren = nullptr;
}

void Paint_LineRenderer::EndAll() {
  if (!strokes_.EndAll(runtime())) return;
  paintPos.clear();
  ren = nullptr;
}

}  // namespace game
