#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class Goods;
class Vessel;

// A machine that fills the cup put into its container: after half a second its stream runs down, the
// cup fills, the stream stops. A cup taken out early stays empty and the machine comes back to rest.
// The kinds of machine say which picture is the stream, which drink child fills, and what else moves.
class CupFiller : public eng::Component {
  ENG_COMPONENT(CupFiller, eng::Component)

 public:
  static constexpr float kWaitSeconds = 0.5f;
  static constexpr float kStreamSeconds = 0.3f;
  static constexpr float kRunSeconds = 0.4f;
  static constexpr float kFullSeconds = 0.2f;

  eng::TweenHandle tween_bar;     // the lever's movement
  eng::TweenHandle tween_coffee;  // the stream's
  eng::RoutineHandle addCoff;     // the running fill

  static void describe(eng::FieldTable<CupFiller>& t);

  // The stream picture, its local y scale 0 while nothing pours.
  virtual eng::Node* Stream() { return nullptr; }
  // The name of the cup's child that shows the drink this machine gives.
  virtual std::string DrinkChildName() const { return {}; }

 protected:
  void onStart() override;
  // The stream starts running (a lever goes down, a sound plays).
  virtual void OnStreamStart() {}
  // The cup is full, or was taken out: back to rest.
  virtual void OnRest() {}

 private:
  void CupIn(Goods* goods);
  void CupOut();
  void HideStream();
  eng::Routine Fill(eng::Ref<eng::Node> cupNode);
};

}  // namespace game
