#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"

namespace eng {
class Node;
class RectTransform;
}  // namespace eng

namespace game {

// The list of one catalog tab. Its node holds a section "tong" (pieces offered on every floor) and one
// section per floor theme; the shown floor's own section comes first and the "tong" block follows it.
class Banshi_Furniture_Content : public eng::Component {
  ENG_COMPONENT(Banshi_Furniture_Content, eng::Component)

 public:
  static constexpr float kTopGap = 20, kBlockGap = 50, kBottomGap = 40;

  eng::Ref<eng::RectTransform> tfRect;
  eng::Ref<eng::RectTransform> tongTfRect;
  eng::Ref<eng::RectTransform> tongLastChildTfRect;
  float tongHeight = 0;
  eng::Ref<eng::Node> nowRoomFurniturePar;

  static void describe(eng::FieldTable<Banshi_Furniture_Content>& t);

  // The section name of a floor ("ins" for Floor1 ...), or empty for other scenes.
  static const char* SectionOf(SceneNameType scene);

  void Init();
  void SwitchRoomFurniture(SceneNameType scene);
  void SetContentHeight();

 private:
  bool listening_ = false;
};

}  // namespace game
