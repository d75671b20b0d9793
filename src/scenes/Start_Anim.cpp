/*
 * Plays the opening of the start screen and leads on to the loading screen. onCreate hides the
 * pieces and locks the button, then onStart chains splash, logo intro and PlayStartAnim. The
 * routine brings the pieces in step by step, and ButtonReady unlocks the button at the end. A
 * click then passes through an interstitial before the next scene loads.
 */
#include "scenes/Start_Anim.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "input/MyCollButton.h"
#include "input/SceneProperty.h"
#include "scenes/OutsideServices.h"
#include "scenes/VelinoAnim.h"

namespace game {

ENG_REGISTER_COMPONENT(Start_Anim)

namespace {

void Hide(const eng::Ref<eng::Node>& node) {
  if (eng::Node* n = node.get()) n->setActive(false);
}

}  // namespace

void Start_Anim::describe(eng::FieldTable<Start_Anim>& t) {
  t.field("tuzi", &Start_Anim::tuzi)
      .field("shizi", &Start_Anim::shizi)
      .field("gameName_Tf", &Start_Anim::gameName_Tf)
      .field("chiBang_Tf", &Start_Anim::chiBang_Tf)
      .field("startImg", &Start_Anim::startImg)
      .field("startBtn", &Start_Anim::startBtn)
      .field("UI", &Start_Anim::UI);
}

void Start_Anim::onCreate() {
  Hide(shizi);
  Hide(tuzi);
  Hide(chiBang_Tf);
  Hide(gameName_Tf);
  if (eng::Image* img = startImg.get()) img->node().setActive(false);
  // The lock holds until ButtonReady, so the click handlers can be wired while the intro still
  // runs.
  if (MyCollButton* btn = startBtn.get()) btn->canClick = false;
  Hide(UI);
}

void Start_Anim::onStart() {
  eng::Runtime& rt = runtime();
  SceneProperty::Instance(rt).SetMainCam_Func = [&rt] { return eng::Camera::main(rt); };
  // The logo intro of this screen; without one the intro starts when the splash is over.
  VelinoAnim* logo = nullptr;
  // The first root with a VelinoAnim below it wins; logo stays null when no root has one.
  if (eng::Scene* scene = node().scene())
    for (auto& root : scene->roots())
      if (!logo) logo = root->getComponentInChildren<VelinoAnim>(true);
  eng::Ref<Start_Anim> self(this);
  eng::Ref<VelinoAnim> intro(logo);
  // Subscribed before the splash is requested, so the end of the logo intro is heard however soon
  // the splash callback comes.
  if (logo) logo->animFinished.add(*this, [this] { PlayStartAnim(); });
  OutsideServices::Instance(rt).ShowSplash([self, intro] {
    if (VelinoAnim* anim = intro.live())
      anim->PlayAnim();
    else if (Start_Anim* me = self.live())
      me->PlayStartAnim();  // no logo to wait for
  });
  OutsideServices::Instance(rt).StartPrivacyConsent();
}

void Start_Anim::PlayStartAnim() {
  // Guards more than the animation: a second pass would also wire the button handlers twice, and
  // each click would then be handled twice.
  if (started_) return;
  started_ = true;
  AudioManager::Instance(runtime()).PlayMusic(SoundType::SelectRoom_Bg, true);
  startRoutine(PlayStartAnim_IEnumer());
  WireStartButton();
}

void Start_Anim::WireStartButton() {
  MyCollButton* btn = startBtn.get();
  if (!btn) return;
  btn->OnMouseDown_.add(*this, [this] {
    if (eng::Image* img = startImg.get()) img->color = {kPressedGrey, kPressedGrey, kPressedGrey, 1};
  });
  btn->OnMouseUp_.add(*this, [this] {
    if (eng::Image* img = startImg.get()) img->color = {1, 1, 1, 1};
  });
  btn->OnMouseClick.add(*this, [this] { StartButtonClicked(); });
}

void Start_Anim::StartButtonClicked() {
  MyCollButton* btn = startBtn.get();
  // One tap leads on; a second tap before the load would load the next screen twice.
  if (btn) btn->canClick = false;
  eng::Runtime& rt = runtime();
  // The callback captures the runtime and not this component, so the load does not depend on the
  // component still being there.
  OutsideServices::Instance(rt).ShowInterstitial([&rt] {
    OutsideServices::Instance(rt).StartButtonUsed();
    rt.sceneManager().loadScene("Loading", eng::LoadMode::Single);
  });
}

glm::vec2 Start_Anim::GetHalfScreenWH_W() const {
  const eng::Camera* cam = getComponent<eng::Camera>();
  if (!cam) cam = eng::Camera::main(const_cast<Start_Anim*>(this)->runtime());
  if (!cam) return {9.6f, 5.4f};
  glm::vec3 centre = cam->viewportToWorldPoint({0.5f, 0.5f, 0});
  glm::vec3 corner = cam->viewportToWorldPoint({1, 1, 0});
  return {corner.x - centre.x, corner.y - centre.y};
}

bool Start_Anim::IsReady() const {
  const MyCollButton* btn = startBtn.get();
  return btn && btn->canClick;
}

void Start_Anim::ButtonReady() {
  if (MyCollButton* btn = startBtn.get()) btn->canClick = true;
  if (eng::Image* img = startImg.get())
    runtime()
        .tweens()
        .scaleTo(img->node(), 1.2f, kSlideSeconds)
        .setEase(eng::Ease::InOutSine)
        .setLoops(-1, eng::LoopType::Yoyo);
}

eng::Routine Start_Anim::PlayStartAnim_IEnumer() {
  eng::Runtime& rt = runtime();
  glm::vec2 half = GetHalfScreenWH_W();
  if (eng::Node* ui = UI.get()) ui->setActive(true);
  // Each slides in to where the scene placed it.
  auto slideX = [&rt](eng::Node* n, float fromX) {
    if (!n) return;
    // The resting place is read before the node is moved, since it is the tween's target. The node
    // is shown only after it stands at its start, so it does not flash up at its final place.
    glm::vec3 placed = n->position();
    n->setPosition({fromX, placed.y, placed.z});
    rt.tweens().moveXTo(*n, placed.x, kSlideSeconds).setEase(eng::Ease::OutBack);
    n->setActive(true);
  };
  // With a half width of 9.6 the two start at -12.1 and 12.1, which is 2.5 units beyond either
  // edge.
  slideX(tuzi.get(), -2.5f - half.x);
  slideX(shizi.get(), half.x + 2.5f);
  // The wait of 0.8 s is shorter than the 1 s slide, so the steps overlap: the title starts at
  // about 0.8 s, the wings at 1.6 s, and the button unlocks at about 2.6 s.
  co_await eng::WaitSeconds{kStepWait};

  if (eng::Node* title = gameName_Tf.get()) {
    glm::vec3 placed = title->position();
    title->setPosition({placed.x, half.y + 2, placed.z});
    rt.tweens().moveYTo(*title, placed.y, kSlideSeconds).setEase(eng::Ease::OutBounce);
    title->setActive(true);
  }
  co_await eng::WaitSeconds{kStepWait};

  eng::Ref<Start_Anim> self(this);
  if (eng::Node* wings = chiBang_Tf.get()) {
    wings->setLocalScale(glm::vec3(0));
    wings->setActive(true);
    // Unlocking hangs on the end of the wings' tween. With no wings there is no such end, so the
    // other branch unlocks at once; otherwise the button would stay locked for good.
    rt.tweens().scaleTo(*wings, 1.0f, kSlideSeconds).setEase(eng::Ease::OutBack).onComplete([self] {
      if (Start_Anim* me = self.live()) me->ButtonReady();
    });
  } else {
    ButtonReady();
  }
  if (eng::Image* img = startImg.get()) {
    eng::Node& button = img->node();
    // The placed rotation is saved before the button is turned to 90 degrees, so the spin ends
    // where the scene put it.
    glm::vec3 placed = button.localEuler();
    button.setLocalEuler({0, 0, 90});
    rt.tweens().localRotateTo(button, placed, kSlideSeconds);
    button.setActive(true);
  }
}

}  // namespace game
