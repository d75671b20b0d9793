#include "engine/scene/SceneManager.h"
namespace eng {
SceneManager::~SceneManager() = default;
void SceneManager::tick() {}
}  // namespace eng
