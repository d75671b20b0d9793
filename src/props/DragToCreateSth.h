#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "input/TouchItem.h"

namespace eng {
struct Template;
}  // namespace eng

namespace game {

// A source the child drags new things out of (the toast basket): a touch makes a new item from the pool
// where the finger is and hands the finger to it, so the same drag carries the new item away.
class DragToCreateSth : public TouchItem {
  ENG_COMPONENT(DragToCreateSth, TouchItem)

 public:
  std::string toCreate_Obj;          // template path
  eng::Ref<TouchItem> go_TouchItem;  // the last item made

  static void describe(eng::FieldTable<DragToCreateSth>& t);

  // Makes the item at the holding finger and gives it the finger; nothing without a finger or template.
  void CreateAndHandOver();

 protected:
  void onStart() override;

 private:
  std::shared_ptr<const eng::Template> template_;
};

}  // namespace game
