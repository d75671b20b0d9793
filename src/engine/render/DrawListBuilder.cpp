/*
 * Turns the live scene trees into one back-to-front pass per camera. gather() has to run first: it
 * flattens the active nodes into entries_ and groups_, numbered by the shared tree_ counter, and
 * buildPass() reads both for each view. What passes the layer, depth and view tests is sorted in a
 * list per sorting group, and emitGroup() descends through those lists while the renderers write
 * into the pass through a DrawContext. build() runs the whole sequence; inactivePictures() walks
 * the scenes on its own and needs no gather().
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// Tree numbers are unique within a gather, so two units never tie and the sorted order is the same
// on each run.
bool frontOf(int orderA, float zA, uint32_t treeA, int orderB, float zB, uint32_t treeB) {
  if (orderA != orderB) return orderA > orderB;
  if (zA != zB) return zA < zB;  // nearer the viewer
  return treeA > treeB;
}

// Output pixels of a world point: into the camera's frame, across the view, into the viewport.
glm::mat3 worldToPixels(const CameraView& view, const glm::vec4& viewport, float halfWidth,
                        float halfHeight) {
  // The conjugate of a unit quaternion is its inverse, so this turns world axes into the camera's.
  glm::mat3 turn = glm::mat3_cast(glm::conjugate(view.rotation));
  glm::mat2 inverseTurn(turn[0][0], turn[0][1], turn[1][0], turn[1][1]);
  // Pixels per world unit, negative in y because output y runs down: a 1080 pixel high viewport
  // with halfHeight 5 gives -108.
  glm::mat2 scale(viewport.z / (2 * halfWidth), 0, 0, -viewport.w / (2 * halfHeight));
  glm::mat2 a = scale * inverseTurn;
  glm::vec2 centre(viewport.x + viewport.z / 2, viewport.y + viewport.w / 2);
  // Chosen so that the camera's own position lands on the viewport's centre.
  glm::vec2 b = centre - a * glm::vec2(view.position);
  return glm::mat3(glm::vec3(a[0], 0), glm::vec3(a[1], 0), glm::vec3(b, 1));
}

}  // namespace

void DrawListBuilder::gather() {
  entries_.clear();
  groups_.clear();
  tree_ = 0;
  for (auto& root : runtime_.persistentScene().roots()) walk(*root, -1);
  for (Scene* scene : runtime_.scenes())
    for (auto& root : scene->roots()) walk(*root, -1);
}

// The group is looked for before the renderers, so those on the group's own node sort inside it.
// `group` is a copy, so the change reaches this node's children but not its siblings.
void DrawListBuilder::walk(Node& node, int group) {
  if (!node.activeInHierarchy() || node.isDestroyed()) return;
  const auto& components = node.components();
  for (auto& c : components)
    if (auto* g = dynamic_cast<SortingGroup*>(c.get()); g && g->enabled() && !g->isDestroyed()) {
      // `group` still names the enclosing group here, which becomes the parent.
      groups_.push_back({group, tree_++, g->sortingOrder, node.position().z});
      group = int(groups_.size()) - 1;
      break;
    }
  for (auto& c : components)
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled() && !r->isDestroyed())
      entries_.push_back({r, group, tree_++});
  for (auto& child : node.children()) walk(*child, group);
}

std::vector<std::shared_ptr<const Sprite>> DrawListBuilder::inactivePictures() {
  std::vector<std::shared_ptr<const Sprite>> out;
  for (auto& root : runtime_.persistentScene().roots()) walkInactive(*root, false, out);
  for (Scene* scene : runtime_.scenes())
    for (auto& root : scene->roots()) walkInactive(*root, false, out);
  // Sorting by pointer brings duplicates together for unique(); the resulting order has no
  // meaning.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void DrawListBuilder::walkInactive(Node& node, bool inactive,
                                   std::vector<std::shared_ptr<const Sprite>>& out) {
  if (node.isDestroyed()) return;
  // Inactivity carries down, so an active child of an inactive node counts as inactive too.
  inactive = inactive || !node.activeSelf();
  if (inactive)
    for (auto& c : node.components())
      if (auto* r = dynamic_cast<SpriteRenderer*>(c.get()); r && !r->isDestroyed())
        if (const auto& picture = r->picture(sprites_)) out.push_back(picture);
  for (auto& child : node.children()) walkInactive(*child, inactive, out);
}

DrawPass DrawListBuilder::buildPass(const CameraView& view, const TargetMapping& target) {
  DrawPass pass;
  pass.camera = view.camera;
  pass.target = view.target;
  pass.clearColor = view.clearColor;
  // A render texture starts each picture afresh; on the screen a camera with a see-through clear colour
  // draws over the cameras before it.
  pass.clear = view.target || view.clearColor.w > 0;

  glm::vec2 size(target.size);
  Rect px = view.pixelRect(size);
  // pixelRect() counts y from the bottom and output from the top: in a target 1080 high, a rect at
  // y 0 and 540 high starts at output y 540 (scale 1, no offset).
  glm::vec4 out(target.offset.x + px.x * target.scale,
                target.offset.y + (size.y - px.y - px.height) * target.scale, px.width * target.scale,
                px.height * target.scale);
  // Rounds the edges, not the width, so viewports that share an edge leave no gap: x 10.4 and
  // width 20.4 give 10 to 31, and a neighbour at 30.8 starts at 31.
  pass.viewport = {int(std::lround(out.x)), int(std::lround(out.y)),
                   int(std::lround(out.x + out.z)) - int(std::lround(out.x)),
                   int(std::lround(out.y + out.w)) - int(std::lround(out.y))};
  // Returns before the division by px.height below; the pass keeps its clear settings but has no
  // items.
  if (px.width <= 0 || px.height <= 0 || view.orthographicSize <= 0) return pass;

  float halfHeight = view.orthographicSize, halfWidth = halfHeight * px.width / px.height;
  Bounds seen = view.worldRect(size);
  glm::vec2 seenLo(seen.min()), seenHi(seen.max());
  glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);

  // Sort lists: index 0 is the top level, index g + 1 the inside of group g.
  std::vector<std::vector<Unit>> lists(groups_.size() + 1);
  std::vector<bool> groupShown(groups_.size(), false);
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    const Node& node = e.renderer->node();
    if ((view.cullingMask & layerBit(node.layer())) == 0) continue;
    float depth = glm::dot(node.position() - view.position, forward);
    if (depth < view.nearClipPlane || depth > view.farClipPlane) continue;
    // A renderer without bounds can't be tested against the view and is kept.
    if (auto b = e.renderer->cullBounds(sprites_)) {
      glm::vec2 lo(b->min()), hi(b->max());
      if (hi.x < seenLo.x || lo.x > seenHi.x || hi.y < seenLo.y || lo.y > seenHi.y) continue;
    }
    lists[size_t(e.group + 1)].push_back(
        {e.renderer->sortingOrder, node.position().z, e.tree, int(i), false});
    // Places each enclosing group once, on its first visible renderer. The climb can stop at a
    // group already shown, since its ancestors were placed with it.
    for (int g = e.group; g >= 0 && !groupShown[size_t(g)]; g = groups_[size_t(g)].parent) {
      groupShown[size_t(g)] = true;
      const Group& group = groups_[size_t(g)];
      lists[size_t(group.parent + 1)].push_back({group.order, group.z, group.tree, g, true});
    }
  }
  for (auto& list : lists)
    std::sort(list.begin(), list.end(), [](const Unit& a, const Unit& b) {
      // The arguments are swapped, so what is in front sorts last and is drawn over the rest.
      return frontOf(b.order, b.z, b.tree, a.order, a.z, a.tree);  // back to front
    });

  DrawContext ctx(sprites_, view, worldToPixels(view, out, halfWidth, halfHeight), pass);
  emitGroup(0, lists, ctx);
  return pass;
}

// List 0 is the top level; group g's contents are in list g + 1, emitted in full at the group's
// place.
void DrawListBuilder::emitGroup(int list, std::vector<std::vector<Unit>>& lists, DrawContext& ctx) {
  for (const Unit& u : lists[size_t(list)]) {
    if (u.isGroup) {
      emitGroup(u.index + 1, lists, ctx);
      continue;
    }
    Renderer* r = entries_[size_t(u.index)].renderer;
    ctx.setSource(r);
    r->emit(ctx);
  }
}

DrawList DrawListBuilder::build(const TargetMapping& screen) {
  gather();
  DrawList list;
  std::vector<Bounds> ahead;  // around each camera's view
  for (const CameraView& view : liveCameraViews(runtime_)) {
    TargetMapping target = view.target ? TargetMapping::identity(view.target->size()) : screen;
    list.passes.push_back(buildPass(view, target));
    if (view.orthographicSize > 0) {
      Bounds seen = view.worldRect(glm::vec2(target.size));
      // Extents are half sizes: with aheadViews_ at 1, a view 16 wide goes from 8 to 24, one whole
      // view more on each side.
      seen.extents += glm::vec3(glm::vec2(seen.size()) * aheadViews_, 0);
      // Depth must not exclude a picture here, only its place in x and y.
      seen.extents.z = INFINITY;
      ahead.push_back(seen);
    }
  }
  if (cullHidden_) list.cullHidden();
  auto near = [&](Renderer& r) {
    if (aheadViews_ < 0) return true;
    auto b = r.cullBounds(sprites_);
    if (!b) return true;
    Bounds flat = *b;
    flat.center.z = 0, flat.extents.z = 0;
    return std::any_of(ahead.begin(), ahead.end(), [&](const Bounds& a) { return a.intersects(flat); });
  };
  // Reads entries_ and not the passes, so pictures of items culled above are still listed.
  for (const Entry& e : entries_)
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(e.renderer); sprite && near(*sprite))
      if (const auto& picture = sprite->picture(sprites_)) list.scenePictures.push_back(picture);
  std::sort(list.scenePictures.begin(), list.scenePictures.end());
  list.scenePictures.erase(std::unique(list.scenePictures.begin(), list.scenePictures.end()),
                           list.scenePictures.end());
  return list;
}

}  // namespace eng
