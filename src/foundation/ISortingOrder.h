#pragma once

namespace game {

// Something drawn as one whole at a sorting order that containers set when they place it.
class ISortingOrder {
 public:
  virtual ~ISortingOrder() = default;
  virtual int ThisSortingOrder() const = 0;
  virtual void SetThisSortingOrder(int order) = 0;
};

}  // namespace game
