#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace eng {

// Finding and calling pointer handlers (PointerHandlers.h) on nodes.

// The enabled components on an active node that implement the handler interface H, in component order.
template <class H>
std::vector<H*> handlersOn(const Node& node) {
  std::vector<H*> out;
  if (!node.activeInHierarchy() || node.isDestroyed()) return out;
  for (auto& c : node.components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
  return out;
}

// The node itself or its nearest ancestor with a handler of type H, or nullptr.
template <class H>
Node* findHandlerNode(Node* start) {
  for (Node* n = start; n; n = n->parent())
    if (!handlersOn<H>(*n).empty()) return n;
  return nullptr;
}

// Calls fn(H&) on every handler of type H on the node. A handler may switch off or destroy the others:
// each one is checked again just before its call.
template <class H, class Fn>
void sendTo(Node& node, Fn&& fn) {
  std::vector<Ref<Component>> targets;
  for (H* h : handlersOn<H>(node)) targets.emplace_back(dynamic_cast<Component*>(h));
  for (auto& ref : targets) {
    Component* c = ref.live();
    if (c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
  }
}

// Sends to the handlers of the nearest node from start upward that has any; returns that node or nullptr.
template <class H, class Fn>
Node* sendToAncestors(Node& start, Fn&& fn) {
  Node* target = findHandlerNode<H>(&start);
  if (target) sendTo<H>(*target, fn);
  return target;
}

}  // namespace eng
