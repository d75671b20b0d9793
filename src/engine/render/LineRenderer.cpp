#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

ENG_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::describe(FieldTable<LineRenderer>& t) {
  t.field("positions", &LineRenderer::positions)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("loop", &LineRenderer::loop)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor)
      .field("numCornerVertices", &LineRenderer::numCornerVertices)
      .field("numCapVertices", &LineRenderer::numCapVertices)
      .field("material", &LineRenderer::material);
}

void LineRenderer::setPosition(int index, const glm::vec3& p) {
  if (index >= 0 && index < int(positions.size())) positions[size_t(index)] = p;
}

std::vector<glm::vec2> LineRenderer::worldPoints() const {
  std::vector<glm::vec2> out;
  out.reserve(positions.size() + 1);
  const glm::mat4* m = useWorldSpace ? nullptr : &node().localToWorld();
  for (const glm::vec3& p : positions) {
    glm::vec2 w = m ? glm::vec2(*m * glm::vec4(p, 1)) : glm::vec2(p);
    if (out.empty() || w != out.back()) out.push_back(w);  // a repeated point adds nothing
  }
  if (loop && out.size() > 2 && out.front() != out.back()) out.push_back(out.front());
  return out;
}

namespace {

// Adds a fan of triangles around `centre` from angle a0 to a1 (radians, the short way given by the sign
// of a1 - a0) at radius r, in `steps` pieces.
void addFan(std::vector<WorldVertex>& out, glm::vec2 centre, float r, float a0, float a1, int steps,
            const Color& c) {
  for (int i = 0; i < steps; ++i) {
    float u0 = a0 + (a1 - a0) * float(i) / float(steps), u1 = a0 + (a1 - a0) * float(i + 1) / float(steps);
    out.push_back({centre, {0, 0}, c});
    out.push_back({centre + r * glm::vec2(std::cos(u0), std::sin(u0)), {0, 0}, c});
    out.push_back({centre + r * glm::vec2(std::cos(u1), std::sin(u1)), {0, 0}, c});
  }
}

float angleOf(glm::vec2 v) { return std::atan2(v.y, v.x); }

}  // namespace

std::vector<WorldVertex> LineRenderer::triangles() const {
  std::vector<glm::vec2> pts = worldPoints();
  std::vector<WorldVertex> out;
  if (pts.empty()) return out;
  constexpr float kPi = 3.14159265358979f;
  int capSteps = std::max(0, numCapVertices) + 1;
  int cornerSteps = std::max(0, numCornerVertices) + 1;

  if (pts.size() == 1) {
    if (numCapVertices > 0) addFan(out, pts[0], startWidth * 0.5f, 0, 2 * kPi, 2 * capSteps + 2, startColor);
    return out;
  }

  // Where along the line each point lies, 0..1 of the whole length.
  std::vector<float> along(pts.size(), 0);
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::distance(pts[i - 1], pts[i]);
  float total = along.back();
  for (float& a : along) a = total > 0 ? a / total : 0;
  auto widthAt = [&](size_t i) { return std::max(0.0f, glm::mix(startWidth, endWidth, along[i])) * 0.5f; };
  auto colorAt = [&](size_t i) { return glm::mix(startColor, endColor, along[i]); };

  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    glm::vec2 d = glm::normalize(pts[i + 1] - pts[i]);
    glm::vec2 n(-d.y, d.x);
    float w0 = widthAt(i), w1 = widthAt(i + 1);
    Color c0 = colorAt(i), c1 = colorAt(i + 1);
    WorldVertex a{pts[i] + n * w0, {0, 0}, c0}, b{pts[i] - n * w0, {0, 0}, c0};
    WorldVertex e{pts[i + 1] + n * w1, {0, 0}, c1}, f{pts[i + 1] - n * w1, {0, 0}, c1};
    out.insert(out.end(), {a, b, f, a, f, e});
  }

  // Corners: the gap on the outer side of each turn is filled by a wedge (rounded or a bevel).
  size_t corners = pts.size() - 1;  // interior points, plus the closing point of a loop
  bool closed = loop && pts.size() > 3 && pts.front() == pts.back();
  for (size_t i = 1; i < corners + (closed ? 1 : 0); ++i) {
    size_t at = i < corners ? i : 0;
    glm::vec2 before = pts[i < corners ? i - 1 : pts.size() - 2], here = pts[at],
              after = pts[i < corners ? i + 1 : 1];
    glm::vec2 d0 = glm::normalize(here - before), d1 = glm::normalize(after - here);
    float turn = d0.x * d1.y - d0.y * d1.x;
    if (std::abs(turn) < 1e-6f && glm::dot(d0, d1) > 0) continue;  // straight on
    glm::vec2 n0(-d0.y, d0.x), n1(-d1.y, d1.x);
    // Turning left leaves the gap on the right (the -n side), and the other way round.
    glm::vec2 from = turn > 0 ? -n0 : n0, to = turn > 0 ? -n1 : n1;
    float a0 = angleOf(from), a1 = angleOf(to);
    float sweep = a1 - a0;
    while (sweep > kPi) sweep -= 2 * kPi;
    while (sweep < -kPi) sweep += 2 * kPi;
    addFan(out, here, widthAt(at), a0, a0 + sweep, cornerSteps, colorAt(at));
  }

  // Rounded ends: half discs beyond the first and the last point.
  if (numCapVertices > 0 && !closed) {
    glm::vec2 d0 = glm::normalize(pts[1] - pts[0]);
    float a = angleOf(glm::vec2(-d0.y, d0.x));
    addFan(out, pts[0], widthAt(0), a, a + kPi, capSteps + 1, colorAt(0));
    size_t last = pts.size() - 1;
    glm::vec2 d1 = glm::normalize(pts[last] - pts[last - 1]);
    float b = angleOf(glm::vec2(d1.y, -d1.x));
    addFan(out, pts[last], widthAt(last), b, b + kPi, capSteps + 1, colorAt(last));
  }
  return out;
}

std::optional<Bounds> LineRenderer::bounds() const {
  std::vector<glm::vec2> pts = worldPoints();
  if (pts.empty()) return std::nullopt;
  float r = std::max(startWidth, endWidth) * 0.5f;
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (glm::vec2 p : pts) lo = glm::min(lo, p), hi = glm::max(hi, p);
  float z = node().position().z;
  return Bounds::fromMinMax(glm::vec3(lo - r, z), glm::vec3(hi + r, z));
}

std::optional<Bounds> LineRenderer::cullBounds(SpriteCache&) {
  auto b = bounds();
  return b ? b : std::optional<Bounds>(Bounds{glm::vec3(INFINITY), glm::vec3(0)});  // nothing to draw
}

void LineRenderer::emit(DrawContext& ctx) {
  std::vector<WorldVertex> tris = triangles();
  // One item of flat colour per up to 65535 vertices (the item's indices are 16 bits).
  constexpr size_t kChunk = 65535 / 3 * 3;
  std::vector<uint16_t> indices;
  for (size_t start = 0; start < tris.size(); start += kChunk) {
    size_t n = std::min(kChunk, tris.size() - start);
    indices.resize(n);
    for (size_t i = 0; i < n; ++i) indices[i] = uint16_t(i);
    ctx.add(nullptr, std::span<const WorldVertex>(tris.data() + start, n), indices);
  }
}

}  // namespace eng
