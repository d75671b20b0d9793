#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "input/TouchItem.h"

namespace eng {
struct Template;
}  // namespace eng

namespace game {

class Goods;

// A source the child drags new things out of (the toast basket): a touch makes a new item from the pool
// where the finger is and hands the finger to it, so the same drag carries the new item away. What it
// makes is play, not part of the floor: eaten, binned or combined it goes back to the pool instead of
// coming back at the source, and past `maxMade` about the oldest one left lying vanishes in a puff, so
// the room never fills up with them.
class DragToCreateSth : public TouchItem {
  ENG_COMPONENT(DragToCreateSth, TouchItem)

 public:
  std::string toCreate_Obj;          // template path
  eng::Ref<TouchItem> go_TouchItem;  // the last item made
  int maxMade = 3;                   // made items about at once (held ones may go past it)

  static void describe(eng::FieldTable<DragToCreateSth>& t);

  // Makes the item at the holding finger and gives it the finger; nothing without a finger or template.
  void CreateAndHandOver();
  // The items made that are still about, oldest first.
  std::vector<Goods*> MadeAbout();

 protected:
  void onStart() override;

 private:
  // Makes room for one more: the oldest item lying still goes back to the pool, with a puff.
  void SendBackOldest();

  std::shared_ptr<const eng::Template> template_;
  std::vector<eng::Ref<Goods>> made_;  // oldest first; pooled and dead entries are dropped when met
};

}  // namespace game
