#pragma once

namespace game {

// Marks an item that carries several containers of its own (a character's hands, head, mouth ...).
class IHaveMultVessel {
 public:
  virtual ~IHaveMultVessel() = default;
};

}  // namespace game
