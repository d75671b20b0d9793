#pragma once
#include <memory>
#include <string>

#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "input/MyCollButton.h"

namespace eng {
class Node;
struct Template;
}  // namespace eng

namespace game {

class AudioSourceItem;

// A tap that makes a short effect (the toilet's swirl, the camera's sparkle): the effect is taken from
// the pool at `createPoint`, or where the tap was without one, with its sound unless that still plays.
class ClickToCreateEffect : public MyCollButton {
  ENG_COMPONENT(ClickToCreateEffect, MyCollButton)

 public:
  std::string effect;  // template path ("Effect/Smoke_Food")
  eng::Ref<eng::Node> createPoint;
  SoundType soundType = SoundType::none;
  eng::Ref<AudioSourceItem> sourceItem;

  static void describe(eng::FieldTable<ClickToCreateEffect>& t);

  void CreateEffect();

 protected:
  void onStart() override;

 private:
  std::shared_ptr<const eng::Template> effect_;
};

// A tap that drops a coin effect at `createPoint` (or the tap). It asks for one of the coin sounds,
// "clickCoin1" or "clickCoin2", drawn at random; the game has no such sounds, so it stays silent.
class ClickCreateDropCoin : public MyCollButton {
  ENG_COMPONENT(ClickCreateDropCoin, MyCollButton)

 public:
  std::string effect;
  eng::Ref<eng::Node> createPoint;

  static void describe(eng::FieldTable<ClickCreateDropCoin>& t);

  void Create();

 protected:
  void onStart() override;

 private:
  std::shared_ptr<const eng::Template> effect_;
};

// The template a prop names, loaded once at start; a prop naming none or a missing one says so.
std::shared_ptr<const eng::Template> LoadPropTemplate(eng::Component& prop, const std::string& path,
                                                      const char* what);

}  // namespace game
