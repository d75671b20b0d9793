#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng
namespace platform {
class Services;
}

namespace game {

// The game's one way to the outside services (adverts, rating prompt, analytics). It lives for the
// whole game, like the services themselves.
class OutsideServices : public MonoSingleton<OutsideServices> {
  ENG_COMPONENT(OutsideServices, MonoSingleton<OutsideServices>)

 public:
  OutsideServices();
  ~OutsideServices() override;

  // Asks for an interstitial; `done` runs exactly once, when it is over (or when none is shown).
  void ShowInterstitial(std::function<void()> done);
  // The splash advert as the game opens; `done` runs exactly once, when it is over (or when none is shown).
  void ShowSplash(std::function<void()> done);
  void StartPrivacyConsent();
  void ShowRatingPrompt();
  // Analytics: a floor was entered or left (Floor1..Floor6 only; other scenes are not counted).
  void FloorEntered(SceneNameType floor);
  void FloorLeft(SceneNameType floor);
  // Analytics: the start button was used.
  void StartButtonUsed();

  platform::Services& services();

  static void describe(eng::FieldTable<OutsideServices>& t);

 protected:
  void onStart() override;

 private:
  std::unique_ptr<platform::Services> services_;
};

}  // namespace game
