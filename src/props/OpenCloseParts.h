#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace eng {
class Component;
class Node;
}  // namespace eng

namespace game {

// The first node named `name` below `root` (depth-first, the root itself left out), or null.
eng::Node* FindDescendant(const eng::Node& root, std::string_view name);

// The two pictures of a thing that opens: "Opened" shows only while open, "Closed" only while closed.
// A picture the scene left out is named in the log once, and the thing goes on answering taps.
struct OpenClosePictures {
  eng::Ref<eng::Node> opened;
  eng::Ref<eng::Node> closed;

  // Fills in the pictures not set yet from the owner's descendants.
  void Find(const eng::Component& owner);
  void Show(bool open) const;
  // Calls `toggle` on a tap of the owner's own button, or else of a button on each of the two
  // pictures; an owner with neither is named in the log.
  void ListenToButtons(const eng::Component& owner, std::function<void()> toggle) const;
};

}  // namespace game
