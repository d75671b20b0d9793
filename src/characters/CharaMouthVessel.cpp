/*
 * Plays a character's reaction to eating and sets up the mouth and back slots. When onEatFood
 * fires, OnEat picks a sound, starts a timed chain of faces and shows a puff at the mouth.
 * CanInVessel refuses whatever is offered to either slot.
 */
#include "characters/CharaMouthVessel.h"

#include <random>

#include "audio/AudioManager.h"
#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "scenes/MyGlobal.h"
#include "vessels/CantEatTitle.h"

namespace game {

ENG_REGISTER_COMPONENT(CharaMouthVessel)
ENG_REGISTER_COMPONENT(CharaWingVessel)

CharaMouthVessel::CharaMouthVessel() {
  Mytitle = _MyTitleEnum::character_Mouth;
  onlyInclude = true;
}

void CharaMouthVessel::describe(eng::FieldTable<CharaMouthVessel>& t) {
  t.field("cantEatTitle", &CharaMouthVessel::cantEatTitle);
}

void CharaMouthVessel::onStart() {
  Vessel::onStart();
  if (!cantEatTitle.get()) cantEatTitle = node().getComponent<CantEatTitle>();
  // A mouth with no Character above it at this point does not subscribe, so eating there brings no
  // sound, face or puff.
  if (Chara()) onEatFood.add(*this, [this](Goods*) { OnEat(); });
}

void CharaMouthVessel::OnEat() {
  const bool first = std::bernoulli_distribution(0.5)(runtime().random());
  AudioManager::Instance(runtime()).PlaySound(first ? SoundType::eatFood1 : SoundType::eatFood2);
  if (Character* chara = Chara(); chara && chara->GetNowFace() != CharacterFace::shuijiao) {
    eng::Ref<Character> who(chara);
    // The faces run as a chain: chewing for 2 seconds, a smile until 3.5 seconds, then the neutral
    // face. Each step looks the character up again, since it may be gone by then.
    chara->ChangeFaceAMinites(CharacterFace::chi, kChewSeconds, [who] {
      Character* c = who.live();
      if (!c) return;
      c->ChangeFaceAMinites(CharacterFace::xiao, kSmileSeconds, [who] {
        if (Character* again = who.live()) again->ChangeFace(CharacterFace::moren);
      });
    });
  }
  MyGlobal& global = MyGlobal::Instance(runtime());
  global.ShowEffect(global.Smoke_Food(), node().position());
}

// Nothing is food yet: the mouth refuses everything until food can be eaten.
bool CharaMouthVessel::CanInVessel(Goods&) { return false; }

CharaWingVessel::CharaWingVessel() {
  Mytitle = _MyTitleEnum::characters_Wing;
  howDoWenSetFull = SetFull::useGroundLine;
  onlyInclude = true;
  maxCount = 1;
}

// Nothing is a pair of wings yet: the back refuses everything until wings can be worn.
bool CharaWingVessel::CanInVessel(Goods&) { return false; }

}  // namespace game
