#pragma once

namespace game {

class Character;

// A container that does something to a character it holds when the floor switches: the character
// leaves for the panel (BackBan) and comes back to its place (BackScene). The water bobs its guests.
class ICharaVessel_LoadScene {
 public:
  virtual ~ICharaVessel_LoadScene() = default;
  virtual void BackBan(Character& chara) = 0;
  virtual void BackScene(Character& chara) = 0;
};

}  // namespace game
