#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class AudioSourceItem;
class MyCollButton;
class Vessel;

// Beside a bathtub's container: a character getting in brings the bubbles up and turns the shower on
// (with its hiss); any character getting out turns it off. Toys in the bath leave it alone. A tap on
// the shower head turns it off or on again.
class BathTub : public eng::Component {
  ENG_COMPONENT(BathTub, eng::Component)

 public:
  eng::Ref<eng::Node> bubble_Part;       // descendant "Bubble"
  eng::Ref<eng::Node> water_Part;        // the shower's water, descendant "Waterdrops"
  eng::Ref<Vessel> vessel;               // the tub's container; the node's own when not set
  eng::Ref<AudioSourceItem> sourceItem;  // the hiss while the shower runs
  eng::Ref<MyCollButton> pentou;         // the shower head

  static void describe(eng::FieldTable<BathTub>& t);

  void OpenCloseWater(bool isOpen);
  bool WaterOn() const;
  // A character lies in the tub.
  bool HasBather() const;

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;

 private:
  void ShowBubbles(bool show);
};

}  // namespace game
