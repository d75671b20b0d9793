#pragma once
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneLoad;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The first loading screen: loads the main scene alongside itself and holds it back while a shown
// counter climbs to 100, at most one step a frame and never ahead of the load, so that the screen is
// up for at least 100 frames and never just flickers. Then it lets the main scene in; once that is up
// the loading screen's own top-level scene goes (the main scene's MyGlobal does that when it has one,
// once its first game scene is shown).
class AsyncLoading : public eng::Component {
  ENG_COMPONENT(AsyncLoading, eng::Component)

 public:
  static constexpr int kFull = 100;  // the counters' end, percent

  std::string nextScene = "Main";  // the top-level scene loaded alongside
  int targetValue = 0;             // how far the load has come, percent
  int showValue = 0;               // how far the screen says it has come, percent

  static void describe(eng::FieldTable<AsyncLoading>& t);

  // How far the main scene has come, 0..1 (1 once it is up).
  float progress() const;

 protected:
  void onStart() override;

 private:
  eng::Routine Load();
  void mainSceneUp();

  std::shared_ptr<eng::SceneLoad> load_;
};

}  // namespace game
