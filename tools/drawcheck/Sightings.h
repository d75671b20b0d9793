#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace drawcheck {

// What a dump says the screen showed of one renderer.
struct Seen {
  std::string path;                   // the node's dump path
  std::string type;                   // the renderer's component type
  double x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin top-left
  long long order = 0;                // drawing order in the frame, back to front
  bool holds(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

// Every renderer the dump says was drawn in its last drawn frame.
std::vector<Seen> drawnIn(const nlohmann::json& dump);
// Whether a node path is the node or lies below it.
bool within(const std::string& path, const std::string& node);

// Each check returns an empty string when it holds, else what was seen.
// The front-most drawn renderer whose rectangle holds the point belongs to `node` (or its subtree).
std::string checkFront(const nlohmann::json& dump, const std::string& node, double x, double y);
// `node` was drawn, and after every other drawn renderer whose rectangle overlaps one of its own: nothing
// covers any part of it.
std::string checkOnTop(const nlohmann::json& dump, const std::string& node);
// `node` (its subtree's renderers together) was drawn in both dumps, its rectangle within `tolerance`
// pixels on every side.
std::string checkSamePlace(const nlohmann::json& before, const std::string& nodeBefore,
                           const nlohmann::json& after, const std::string& nodeAfter, double tolerance);

}  // namespace drawcheck
