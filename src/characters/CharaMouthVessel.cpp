#include "characters/CharaMouthVessel.h"

#include <algorithm>
#include <memory>
#include <random>

#include "audio/AudioManager.h"
#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "items/food/Food.h"
#include "items/food/FoodTitle.h"
#include "scenes/MyGlobal.h"
#include "vessels/CantEatTitle.h"

namespace game {

ENG_REGISTER_COMPONENT(CharaMouthVessel)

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
  if (Chara()) onEatFood.add(*this, [this](Goods*) { OnEat(); });
}

bool CharaMouthVessel::CanEatFood(Food& food) {
  if (Character* c = Chara()) {
    const CharacterFace face = c->GetNowFace();
    if (face == CharacterFace::shuijiao || face == CharacterFace::huazhuang) return false;
  }
  if (CantEatTitle* cant = cantEatTitle.get()) {
    FoodTitle* title = food.node().getComponent<FoodTitle>();
    const FoodEnum kind = title ? title->foodType : FoodEnum::other;
    if (std::find(cant->CantEat.begin(), cant->CantEat.end(), kind) != cant->CantEat.end()) return false;
  }
  return true;
}

bool CharaMouthVessel::CanInVessel(Goods& goods) {
  Food* food = dynamic_cast<Food*>(&goods);
  return food && SharedCanIn(goods) && CanEatFood(*food);
}

void CharaMouthVessel::PutInVessel(Goods& goods) {
  Food* food = dynamic_cast<Food*>(&goods);
  if (!food) return;
  eng::TweenManager& tweens = runtime().tweens();
  if (eng::BoxCollider* box = food->thisColl()) box->setEnabled(false);
  food->move_Tween.kill();
  food->move_Tween = tweens.moveTo(food->node(), node().position(), kSwallowSeconds);
  onEatFood(food);
  food->EatFoodCall(*this);

  eng::Ref<Food> ref(food);
  auto swallowed = std::make_shared<bool>(false);
  food->scaleTween.kill();
  food->scaleTween = tweens.scaleTo(food->node(), 0.f, kSwallowSeconds).onComplete([ref, swallowed] {
    *swallowed = true;
    if (Food* f = ref.live(); f && f->canRebuild_Trash_Eat) f->RebuildAndInVessel();
  });
  startRoutine(WatchSwallow(ref, food->scaleTween, swallowed));
}

eng::Routine CharaMouthVessel::WatchSwallow(eng::Ref<Food> food, eng::TweenHandle shrink,
                                            std::shared_ptr<bool> swallowed) {
  // A swallow cut short (the tween killed) must not leave the food out of play.
  while (food.live() && shrink.isActive()) co_await eng::WaitFrames{1};
  if (*swallowed) co_return;
  if (Food* f = food.live(); f && f->canRebuild_Trash_Eat) f->RebuildAndInVessel();
}

void CharaMouthVessel::OnEat() {
  eng::Runtime& rt = runtime();
  const bool first = std::bernoulli_distribution(0.5)(rt.random());
  AudioManager::Instance(rt).PlaySound(first ? SoundType::eatFood1 : SoundType::eatFood2);
  if (Character* c = Chara(); c && c->GetNowFace() != CharacterFace::shuijiao) {
    eng::Ref<Character> who(c);
    c->ChangeFaceAMinites(CharacterFace::chi, kChewSeconds, [who] {
      Character* chewing = who.live();
      if (!chewing) return;
      chewing->ChangeFaceAMinites(CharacterFace::xiao, kSmileSeconds, [who] {
        if (Character* smiling = who.live()) smiling->ChangeFace(CharacterFace::moren);
      });
    });
  }
  MyGlobal& global = MyGlobal::Instance(rt);
  global.ShowEffect(global.Smoke_Food(), node().position());
}

}  // namespace game
