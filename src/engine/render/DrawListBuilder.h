#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace eng {

class DrawContext;
class Node;
class Renderer;
class Runtime;
class SortingGroup;
class SpriteCache;

// How a target's pixels land on the pixels a backend draws: the design screen may be shown scaled and
// letterboxed inside a window of another size.
struct TargetMapping {
  glm::ivec2 size{1920, 1080};  // the target as cameras see it: screen pixels, or a render texture's
  glm::vec2 offset{0};          // where its top-left lands, output pixels
  float scale = 1;              // output pixels per target pixel

  static TargetMapping identity(glm::ivec2 size) { return {size, glm::vec2(0), 1.0f}; }
};

// Builds the frame's draw list from the live renderers: per camera, the renderers on layers its
// culling mask draws, inside its view and between its clip planes (by their node's depth along the
// view), back to front. Order: sorting order (higher in front), then
// depth (larger z farther, drawn first), then scene-tree order; an enabled SortingGroup makes its
// node's subtree one unit at the group's order and the node's depth, sorted inside by the same rules.
// Knows no backend, so the order is testable without a window.
class DrawListBuilder {
 public:
  DrawListBuilder(Runtime& runtime, SpriteCache& sprites) : runtime_(runtime), sprites_(sprites) {}

  // Reads the scenes: the live renderers and sorting groups in tree order. Call once per frame,
  // before the passes.
  void gather();
  // One camera's pass into a target.
  DrawPass buildPass(const CameraView& view, const TargetMapping& target);
  // gather(), then every live camera's pass: cameras with a render texture at its size (first), the
  // others on the screen; what opaque pictures drawn later hide wholly is left out (DrawList::cullHidden).
  DrawList build(const TargetMapping& screen);

  // The pictures of sprite renderers on inactive nodes of the loaded scenes (the floors not shown):
  // what a backend may prepare on the side. Each once. Walks every node: not for every frame.
  std::vector<std::shared_ptr<const Sprite>> inactivePictures();

  // The renderers gathered, in tree order (for tests and counts).
  size_t gatheredCount() const { return entries_.size(); }

  // How far around the cameras' views DrawList::scenePictures reaches, in views (a view wider on each
  // side, and as much higher and lower): pictures further away, such as the rooms at the far end of a
  // long floor, are not prepared nor kept until the view comes near. Negative: every picture of the
  // shown scenes, wherever it is.
  void setAheadViews(float views) { aheadViews_ = views; }
  float aheadViews() const { return aheadViews_; }
  // Off: every item in view is drawn, also those that opaque items in front hide (to hold the culling
  // to the same picture).
  void setCullHidden(bool on) { cullHidden_ = on; }

 private:
  struct Entry {
    Renderer* renderer;
    int group;  // index in groups_, -1 for none
    uint32_t tree;
  };
  struct Group {
    int parent;
    uint32_t tree;
    int order;
    float z;
  };
  // One thing to place in a group's order: a renderer or a nested group.
  struct Unit {
    int order;
    float z;
    uint32_t tree;
    int index;  // entry index, or group index when isGroup
    bool isGroup;
  };

  void walk(Node& node, int group);
  void walkInactive(Node& node, bool inactive, std::vector<std::shared_ptr<const Sprite>>& out);
  void emitGroup(int list, std::vector<std::vector<Unit>>& lists, DrawContext& ctx);

  Runtime& runtime_;
  SpriteCache& sprites_;
  std::vector<Entry> entries_;
  std::vector<Group> groups_;
  uint32_t tree_ = 0;
  float aheadViews_ = 1;
  bool cullHidden_ = true;
};

}  // namespace eng
