/*
 * Reparents a node, using no parent when the active root is the node itself or its descendant,
 * since that would make a cycle.
 */
#include "vessels/ActiveScene.h"

#include "engine/scene/Node.h"
#include "scenes/MyGlobal.h"

namespace game {

void MoveToActiveScene(eng::Node& node) {
  eng::Node* root = MyGlobal::Instance(node.runtime()).ActiveScene_Tf();
  if (root == &node || (root && root->isChildOf(node))) root = nullptr;
  node.setParent(root, true);
}

}  // namespace game
