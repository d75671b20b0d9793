#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace eng {
struct Touch;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class TouchItem;

// The one touch dispatcher: every frame a new finger picks the touch item under it (a ray from the main
// camera) or goes to the camera panner; a lifted finger releases what it held. When no finger is left
// at all, whatever is still held is let go.
class TouchFrame : public MonoSingleton<TouchFrame> {
  ENG_COMPONENT(TouchFrame, MonoSingleton<TouchFrame>)

 public:
  std::vector<eng::Ref<TouchItem>> touchItems;  // the enabled items, in the order they were enabled
  int fingerCount = 0;                          // items held by a finger now
  float left_Area_S = 0;                        // edge-pan thresholds and the screen's centre, pixels
  float right_Area_S = 0;
  float centerX_S = 0;
  int touchCount = 0;           // touches read this frame
  bool touchItemCanUse = true;  // false: nothing can be picked and held items are let go

  static void describe(eng::FieldTable<TouchFrame>& t);

  void SetTouchItemCanUse(bool canUse) { touchItemCanUse = canUse; }

  // Works the thresholds out from the screen width.
  void MeasureScreen();

 protected:
  void Init() override;
  void onStart() override;
  void onUpdate() override;

 private:
  friend class TouchItem;
  void Add(TouchItem& item);
  void Remove(TouchItem& item);
  void TouchBegan(const eng::Touch& touch);
  void TouchEnded(const eng::Touch& touch);
  void ReleaseAll();
};

}  // namespace game
