/*
 * Hands the game's requests on to one platform::Services object, which services() makes at the
 * first request and keeps until this component is destroyed.
 */
#include "scenes/OutsideServices.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "platform/services/Services.h"

namespace game {

ENG_REGISTER_COMPONENT(OutsideServices)

void OutsideServices::describe(eng::FieldTable<OutsideServices>&) {}

// Defined here, where platform::Services is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
OutsideServices::OutsideServices() = default;
OutsideServices::~OutsideServices() = default;

// Lives for the whole game, like the keeper beside it.
void OutsideServices::onStart() { runtime().markPersistent(node()); }

platform::Services& OutsideServices::services() {
  if (!services_) services_ = std::make_unique<platform::Services>(runtime().log());
  return *services_;
}

void OutsideServices::ShowInterstitial(std::function<void()> done) {
  services().ShowInterstitial(std::move(done));
}

void OutsideServices::ShowSplash(std::function<void()> done) { services().ShowSplash(std::move(done)); }

void OutsideServices::StartPrivacyConsent() { services().StartPrivacyConsent(); }

void OutsideServices::ShowRatingPrompt() { services().ShowRatingPrompt(); }

// Nothing here checks that the scene is a floor; MyGlobal does so before calling. FinishLevel
// later gets the same enum name, so both reports match.
void OutsideServices::FloorEntered(SceneNameType floor) { services().StartLevel(eng::enumName(floor)); }

void OutsideServices::FloorLeft(SceneNameType floor) { services().FinishLevel(eng::enumName(floor)); }

void OutsideServices::StartButtonUsed() { services().LogEvent("start button"); }

}  // namespace game
