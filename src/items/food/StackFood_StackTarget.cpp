/*
 * Builds up a stack on a food and takes it down again. nextFoodY is the running height: ToStack
 * puts the new picture there, moves the top part and then raises it by the piece's own height,
 * while the collider grows along. onStart must run before the first piece, since it records the
 * values that ClearStack restores and makes the parent for the pictures.
 */
#include "items/food/StackFood_StackTarget.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/FindHelper.h"
#include "foundation/NodePool.h"
#include "items/food/StackFood_FoodItem.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(StackFood_StackTarget)

namespace {
constexpr int kStackSorting = 5;  // the stacked pictures' group inside the target
}

void StackFood_StackTarget::describe(eng::FieldTable<StackFood_StackTarget>& t) {
  t.field("nextFoodY", &StackFood_StackTarget::nextFoodY)
      .field("nowStackCount", &StackFood_StackTarget::nowStackCount)
      .field("FoodUpItem", &StackFood_StackTarget::FoodUpItem)
      .field("stackedFoodPar", &StackFood_StackTarget::stackedFoodPar)
      .field("foodUpStartLocalY", &StackFood_StackTarget::foodUpStartLocalY)
      .field("startNextFoodY", &StackFood_StackTarget::startNextFoodY)
      .field("thisCollStartCenter", &StackFood_StackTarget::thisCollStartCenter)
      .field("thisCollStartSize", &StackFood_StackTarget::thisCollStartSize);
}

void StackFood_StackTarget::onStart() {
  // Must come first: it fills compoundTarget, from which entries are removed next.
  Food::onStart();
  // A target takes pieces; it never combines into a new item.
  std::erase_if(compoundTarget, [](const auto& entry) { return entry.second == FoodEnum::stackFood; });
  FoodUpItem = FindHelper::FindChild(node(), "UpFood");
  if (eng::Node* up = FoodUpItem.get()) foodUpStartLocalY = up->localPosition().y;
  // The first height may be set in the scene, so it is remembered and not taken to be 0.
  startNextFoodY = nextFoodY;
  if (eng::BoxCollider* box = thisColl()) {
    thisCollStartCenter = box->center;
    thisCollStartSize = box->size;
  }
  // A parent set in the scene is used as it is and gets no sorting group here.
  if (!stackedFoodPar.get()) {
    eng::Node& par = node().addChild("StackedFoodPar");
    par.setLocalPosition(glm::vec3(0));
    par.addComponent<eng::SortingGroup>().sortingOrder = kStackSorting;
    stackedFoodPar = &par;
  }
}

void StackFood_StackTarget::ToStack(StackFood_FoodItem& foodItem,
                                    const std::shared_ptr<const eng::Template>& foodEffect) {
  // Raised before use, so the first piece is "Food1" with sorting order 1 and each later piece
  // draws over the ones before.
  ++nowStackCount;
  eng::Node* par = stackedFoodPar.get();
  eng::Node* picture = nullptr;
  if (par) {
    eng::Node& pic = par->addChild("Food" + std::to_string(nowStackCount));
    pic.setLocalPosition({0, nextFoodY, 0});
    auto& sr = pic.addComponent<eng::SpriteRenderer>();
    sr.sprite = foodItem.stackedFoodSpr;
    sr.sortingOrder = nowStackCount;
    picture = &pic;
  }
  if (eng::Node* up = FoodUpItem.get()) {
    glm::vec3 p = up->localPosition();
    // Uses the height before this piece is added. With nextFoodY 0.2, a start height of 0.5 and
    // stackedMoveY 0.3, the picture sits at 0.2, the top part at 0.7, and the next picture goes to
    // 0.5.
    p.y = nextFoodY + foodUpStartLocalY;
    up->setLocalPosition(p);
  }
  nextFoodY += foodItem.stackedMoveY;
  if (eng::BoxCollider* box = thisColl()) {
    // Half the growth goes to the centre, so the lower edge stays put: centre 0 and size 1 grown
    // by 0.4 give 0.2 and 1.4, with the bottom still at -0.5.
    box->center.y += foodItem.stackedMoveY / 2;
    box->size.y += foodItem.stackedMoveY;
  }
  if (foodEffect && picture) {
    MyGlobal& global = MyGlobal::Instance(runtime());
    NodePool::Instance(runtime()).CreateObject(NodePool::TemplateName(*foodEffect), *foodEffect,
                                               picture->position(), glm::quat(1, 0, 0, 0),
                                               global.ActiveScene_Tf());
  }
  // Last, after the piece's picture and height have been used.
  foodItem.RebuildAndInVessel();
}

void StackFood_StackTarget::ClearStack() {
  // The index runs up over the child list, so this relies on destroy not taking the child out of
  // it at once.
  if (eng::Node* par = stackedFoodPar.get())
    for (size_t i = 0; i < par->childCount(); ++i) runtime().destroy(*par->child(i));
  if (eng::Node* up = FoodUpItem.get()) {
    glm::vec3 p = up->localPosition();
    p.y = foodUpStartLocalY;
    up->setLocalPosition(p);
  }
  nextFoodY = startNextFoodY;
  nowStackCount = 0;
  // Before onStart the saved centre and size are still zero and would shrink the box to nothing.
  if (eng::BoxCollider* box = thisColl(); box && hasStarted()) {
    box->center = thisCollStartCenter;
    box->size = thisCollStartSize;
  }
}

void StackFood_StackTarget::RebuildAndInVessel() {
  Food::RebuildAndInVessel();
  ClearStack();
}

}  // namespace game
