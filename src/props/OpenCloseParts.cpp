/*
 * Helpers for props that open and close: finding nodes by name, showing one of two pictures and
 * hooking a toggle to buttons. Where the pictures are not set beforehand, Find has to run before
 * Show and ListenToButtons, which pass over an absent picture silently.
 */
#include "props/OpenCloseParts.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "input/MyCollButton.h"

namespace game {

// Searches depth first, a child's whole subtree before its next sibling, so the first match in
// that order wins when names repeat. The root itself is not tested, and a destroyed child is
// skipped along with everything below it.
eng::Node* FindDescendant(const eng::Node& root, std::string_view name) {
  for (auto& child : root.children()) {
    if (child->isDestroyed()) continue;
    if (child->name() == name) return child.get();
    if (eng::Node* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

void OpenClosePictures::Find(const eng::Component& owner) {
  auto find = [&](eng::Ref<eng::Node>& slot, std::string_view name) {
    if (slot.live()) return;
    if (eng::Node* found = FindDescendant(owner.node(), name)) {
      slot = found;
      return;
    }
    owner.runtime().log().warning(std::string(owner.node().name()) + " has no \"" + std::string(name) +
                                  "\" picture");
  };
  find(opened, "Opened");
  find(closed, "Closed");
}

void OpenClosePictures::Show(bool open) const {
  if (eng::Node* n = opened.live()) n->setActive(open);
  if (eng::Node* n = closed.live()) n->setActive(!open);
}

void OpenClosePictures::ListenToButtons(const eng::Component& owner, std::function<void()> toggle) const {
  std::vector<MyCollButton*> buttons;
  // Buttons on the pictures count only when the owner has none. Both pictures' buttons then get
  // the toggle, since only one picture is active at a time after Show.
  if (MyCollButton* own = owner.getComponent<MyCollButton>())
    buttons.push_back(own);
  else
    for (eng::Node* look : {opened.live(), closed.live()})
      if (MyCollButton* b = look ? look->getComponent<MyCollButton>() : nullptr) buttons.push_back(b);
  if (buttons.empty()) owner.runtime().log().warning(owner.node().name() + " has no button to open it");
  for (MyCollButton* b : buttons) b->OnMouseClick.add(owner, toggle);
}

}  // namespace game
