#pragma once
#include <string>

#include "characters/ICharaVessel_LoadScene.h"
#include "engine/core/Types.h"
#include "vessels/Vessel.h"

namespace game {

// A water surface: a dropped item moves onto the surface line, then sinks below it and bobs there (a
// character only sinks, deeper). What lies under the surface is drawn with the water material, tinted
// and faded below the line.
class WaterVessel : public Vessel, public ICharaVessel_LoadScene {
  ENG_COMPONENT(WaterVessel, Vessel)

 public:
  static constexpr float kCharacterSink = 0.8f;  // a character sinks this far below the surface
  static constexpr float kMaxSink = 0.8f;        // any other item at most this far...
  static constexpr float kSinkPerHeight = 0.6f;  // ...or by this share of its height
  static constexpr float kMaxBob = 0.1f;         // and bobs by at most this...
  static constexpr float kBobPerHeight = 0.1f;   // ...or this share of its height
  static constexpr float kSinkSeconds = 0.5f;
  static constexpr float kBobSeconds = 1.0f;

  WaterVessel();

  eng::Color maskColor{1};
  float blendAlpha = 0.5f;
  std::string spriteDefaultMat;  // the plain sprite material; the class-wide one when empty

  static void describe(eng::FieldTable<WaterVessel>& t);

  // The material of whatever lies in water, and the plain sprite material.
  static const std::string& WaterMat();
  static const std::string& SpriteDefaultMat();

  void HowDoInVessel(Goods& goods, glm::vec3 dropPos) override;
  // The sink (and, for anything but a character, the bob) once the item is on the surface.
  virtual void InWaterGoodsMove(Goods& goods, glm::vec3 endLocalPos);
  // The character leaves for the panel at a floor switch, and is put back as the floor is shown.
  void BackBan(Character& character) override;
  void BackScene(Character& character) override;

  // Every sprite of the subtree drawn as in this water, tinted below the world height `surfaceY`.
  void SetWaterMaterial(eng::Node& item, float surfaceY) const;
  // Every sprite of the subtree that has the water material gets the plain one back.
  static void SetPlainMaterial(eng::Node& item);
};

}  // namespace game
