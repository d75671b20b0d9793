#include "engine/tween/TweenManager.h"
namespace eng {
TweenManager::~TweenManager() = default;
void TweenManager::tick(float, float) {}
}  // namespace eng
