#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class SceneLoad;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The first loading screen: loads the main scene alongside itself, keeps it back until the screen has
// been up for a minimum time (so that it never just flickers), lets it in, and once it is up removes
// the loading screen's own top-level scene (unless the main scene has a MyGlobal, which does that
// once its first game scene is shown).
class LoadingFlow : public eng::Component {
  ENG_COMPONENT(LoadingFlow, eng::Component)

 public:
  static void describe(eng::FieldTable<LoadingFlow>& t);

  std::string nextScene = "Main";  // the top-level scene loaded alongside
  float minShowSeconds = 1.7f;     // real seconds the loading screen stays at least

  // How far the main scene has come, 0..1 (1 once it is up).
  float progress() const;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void mainSceneUp();

  std::shared_ptr<eng::SceneLoad> load_;
  float shown_ = 0;
};

}  // namespace game
