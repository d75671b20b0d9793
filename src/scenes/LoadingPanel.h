#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}  // namespace eng

namespace game {

// A white cover over a loading screen that fades from opaque to clear in a second, then goes.
class LoadingPanel : public eng::Component {
  ENG_COMPONENT(LoadingPanel, eng::Component)

 public:
  eng::Ref<eng::Image> image;  // the node's image, taken on creation
  float value = 1;             // the cover's opacity

  static void describe(eng::FieldTable<LoadingPanel>& t);

 protected:
  void onCreate() override;
  void onUpdate() override;
};

}  // namespace game
