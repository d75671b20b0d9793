#include "items/WaterMechine.h"

#include "audio/AudioManager.h"
#include "engine/scene/Node.h"
#include "items/Cup.h"

namespace game {

ENG_REGISTER_COMPONENT(WaterMechine)
ENG_REGISTER_COMPONENT(Floor_WaterMechine)

namespace {

// The stream set in the scene, else a descendant named like the drink. That search could find the drink
// child of a cup standing in the machine, so it passes over cups.
eng::Node* StreamNamed(const eng::Node& machine, const std::string& name) {
  for (const auto& child : machine.children()) {
    if (child->getComponent<Cup>()) continue;
    if (child->name() == name) return child.get();
    if (eng::Node* deeper = StreamNamed(*child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

void WaterMechine::describe(eng::FieldTable<WaterMechine>& t) {
  t.field("waterName", &WaterMechine::waterName).field("water_Tf", &WaterMechine::water_Tf);
}

eng::Node* WaterMechine::Stream() {
  if (!water_Tf.get()) water_Tf = StreamNamed(node(), waterName);
  return water_Tf.get();
}

void Floor_WaterMechine::describe(eng::FieldTable<Floor_WaterMechine>& t) {
  t.field("waterName", &Floor_WaterMechine::waterName).field("water_Tf", &Floor_WaterMechine::water_Tf);
}

eng::Node* Floor_WaterMechine::Stream() {
  if (!water_Tf.get()) water_Tf = StreamNamed(node(), waterName);
  return water_Tf.get();
}

std::string Floor_WaterMechine::DrinkChildName() const { return std::string(Cup::kDrinkPrefix) + waterName; }

void Floor_WaterMechine::OnStreamStart() {
  AudioManager::Instance(runtime()).PlaySound(SoundType::addCoffee);
}

}  // namespace game
