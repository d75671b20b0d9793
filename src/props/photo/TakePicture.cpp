#include "props/photo/TakePicture.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/NodePool.h"
#include "foundation/RoutineUtils.h"
#include "props/photo/ScreenShot.h"
#include "scenes/MyGlobal.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(TakePicture)

void TakePicture::describe(eng::FieldTable<TakePicture>& t) {
  t.field("takePictureCam", &TakePicture::takePictureCam)
      .field("screenShot", &TakePicture::screenShot)
      .field("picture", &TakePicture::picture)
      .field("start_Tf", &TakePicture::start_Tf)
      .field("flashLight", &TakePicture::flashLight)
      .field("texWidth", &TakePicture::texWidth)
      .field("texHeight", &TakePicture::texHeight)
      .field("maxPhotos", &TakePicture::maxPhotos)
      .field("photos", &TakePicture::photos)
      .method("TakeAPicture", &TakePicture::TakeAPicture);
}

// Not a carried item: only the touch hooks of an item, not its container and start place.
void TakePicture::onStart() {
  TouchItem::onStart();
  if (!node().children().empty()) start_Tf = node().child(0);
  if (eng::Node* flash = node().find("FlashLight")) flashLight = flash->getComponent<eng::SpriteRenderer>();
  tex_ = std::make_shared<eng::RenderTexture>(std::max(1, texWidth), std::max(1, texHeight));
  tex_->name = "photo camera";
  if (eng::Camera* cam = takePictureCam.live()) cam->targetTexture = tex_;
  MyOnTouchClick.add(*this, [this] { TakeAPicture(); });
}

void TakePicture::TakeAPicture() {
  // The flash answers the tap even when no photo can be printed.
  if (eng::SpriteRenderer* flash = flashLight.live()) {
    runtime().tweens().killTweensOf(*flash);
    flash->color = eng::Color(1, 1, 1, 0);
    flash->node().setActive(true);
    runtime()
        .tweens()
        .tweenTo<eng::Color>([flash] { return flash->color; }, [flash](eng::Color c) { flash->color = c; },
                             eng::Color(1), kFlashFadeSeconds)
        .setTarget(*flash);
    if (flash_) stopRoutine(flash_);  // a quick second tap flashes its full time
    flash_ = startRoutine(HideFlash());
  }
  eng::Node* start = start_Tf.live();
  if (!template_ && !templateMissing_) {
    template_ = runtime().resources().loadTemplate(picture);
    templateMissing_ = !template_ || !start;
    if (templateMissing_)  // said once
      runtime().log().warning(
          node().name() + " prints no photo: " + (template_ ? "no start point" : "no template " + picture));
  }
  if (!template_ || !start) return;
  MakeRoom();
  eng::Node& photo = NodePool::Instance(runtime()).CreateObject(
      "picture", *template_, start->position(), glm::quat(1, 0, 0, 0),
      MyGlobal::Instance(runtime()).ActiveScene_Tf());
  // A photo taken from the pool again may have faded out: it shows whole, with the new picture, and
  // can be picked up again.
  if (Goods* item = photo.getComponent<Goods>()) item->SetCanDrag(true);
  for (eng::SpriteRenderer* sr : photo.getComponentsInChildren<eng::SpriteRenderer>(true)) {
    runtime().tweens().killTweensOf(*sr);
    sr->color.w = 1;
  }
  eng::SpriteRenderer* shot = nullptr;
  if (eng::Node* n = photo.find("Pic/Shot")) shot = n->getComponent<eng::SpriteRenderer>();
  eng::Camera* cam = takePictureCam.live();
  if (shot && cam && screenShot.live()) {
    eng::Rect rect{0, 0, float(tex_->width()), float(tex_->height())};
    if (std::shared_ptr<eng::Texture2D> taken = screenShot->CaptureCamera(*cam, rect))
      shot->setPicture(eng::Sprite::ofTexture(std::move(taken)));
    else
      shot->sprite.clear();  // blank, rather than the photo this one was before
  }

  std::uniform_real_distribution<float> endX(kEndXMin, kEndXMax);
  runtime().tweens().moveXTo(photo, endX(runtime().random()), kSlideSeconds);
  if (cam) cam->targetTexture = tex_;
  photos.push_back(&photo);
}

eng::Routine TakePicture::HideFlash() {
  co_await eng::WaitSeconds{kFlashSeconds};
  if (eng::SpriteRenderer* flash = flashLight.live()) flash->node().setActive(false);
}

void TakePicture::MakeRoom() {
  // Photos the pool took back, or that someone destroyed, no longer count.
  std::erase_if(photos, [](const eng::Ref<eng::Node>& p) { return !p.live() || !p->activeSelf(); });
  int lying = int(photos.size());
  for (auto it = photos.begin(); it != photos.end() && lying >= std::max(1, maxPhotos);) {
    eng::Node* old = it->live();
    Goods* item = old->getComponent<Goods>();
    if (item && item->IsHeld()) {
      ++it;
      continue;
    }
    --lying;
    // Untouchable while it fades. It stays where the child put it (a seat, a hand) until it has faded,
    // then leaves that container and goes back to the pool in the same frame, so that no container
    // keeps counting a photo the pool has taken back. The end runs on the shared routine host, which
    // goes on when the floor is left meanwhile.
    if (item) item->SetCanDrag(false);
    for (eng::SpriteRenderer* sr : old->getComponentsInChildren<eng::SpriteRenderer>(true))
      runtime()
          .tweens()
          .tweenTo<float>([sr] { return sr->color.w; }, [sr](float a) { sr->color.w = a; }, 0.0f,
                          kFadeOutSeconds)
          .setTarget(*sr);
    eng::Runtime& rt = runtime();
    eng::Ref<eng::Node> photo = old;
    RoutineUtils::StartRoutine_z(rt, DelayToInvoke::DelayToInvokeDo(
                                         [&rt, photo] {
                                           eng::Node* n = photo.live();
                                           if (!n) return;
                                           if (auto* g = n->getComponent<Goods>();
                                               g && g->parentVessel.live())
                                             g->OutVessel();
                                           NodePool::Instance(rt).MyDestory(*n);
                                         },
                                         kFadeOutSeconds));
    it = photos.erase(it);
  }
}

}  // namespace game
