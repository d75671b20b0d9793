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

// A tap plays the prop's sound (unless its last one still plays) and puts a puff of `effect` (a template
// path, taken from the pool) at `createPoint`, or where the tap was when there is none. A missing effect
// says so in the log once, and the tap still sounds.
class ClickToCreateEffect : public MyCollButton {
  ENG_COMPONENT(ClickToCreateEffect, MyCollButton)

 public:
  std::string effect;  // resource path of the effect template ("Effect/Sparkle")
  eng::Ref<eng::Node> createPoint;
  SoundType soundType = SoundType::none;
  eng::Ref<AudioSourceItem> sourceItem;

  static void describe(eng::FieldTable<ClickToCreateEffect>& t);

  void CreateEffect();

 protected:
  void onStart() override;

 private:
  std::shared_ptr<const eng::Template> template_;
  bool missing_ = false;
};

}  // namespace game
