/*
 * Turns finger events into pixels of one picture held in memory. A press paints a dab and a drag
 * paints from the finger's previous screen point; both go through ScreenToPicture, are shifted to
 * coordinates centred on the board, and end with apply() on tex_. Nothing is painted until
 * MakePicture has made tex_, which needs a live uiTex. The entries in fingers_ decide whose drags
 * and releases count, and the last release ends the rubbing sound.
 */
#include "props/paint/Paint.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "input/SceneProperty.h"

namespace game {

ENG_REGISTER_COMPONENT(Paint)

void Paint::describe(eng::FieldTable<Paint>& t) {
  t.field("canDraw", &Paint::canDraw)
      .field("uiTex", &Paint::uiTex)
      .field("pixelsPerUnit", &Paint::pixelsPerUnit)
      .field("mWidth", &Paint::mWidth)
      .field("mHeight", &Paint::mHeight)
      .field("brushSize", &Paint::brushSize)
      .field("_brushLerpSize", &Paint::_brushLerpSize)
      .field("choosedColor", &Paint::choosedColor)
      .field("sourceItem", &Paint::sourceItem)
      .field("startDraw", &Paint::startDraw)
      .field("lastPos", &Paint::lastPos);
}

void Paint::onCreate() { MakePicture(); }

void Paint::MakePicture() {
  eng::SpriteRenderer* shown = uiTex.live();
  // Both onCreate and onStart come here: the second call does nothing once tex_ exists, and is
  // another try if uiTex was not live at the first.
  if (!shown || tex_) return;
  glm::vec2 size = shown->size;
  if (size.x <= 0 || size.y <= 0) size = shown->drawSize();
  // A board of 4 by 3 units at 100 pixels per unit gets a 400 by 300 picture.
  mWidth = std::max(1, int(std::lround(size.x * pixelsPerUnit)));
  mHeight = std::max(1, int(std::lround(size.y * pixelsPerUnit)));
  // The picture is fixed for the board's life: an hour of painting holds no more memory than a minute.
  tex_ = std::make_shared<eng::Texture2D>(mWidth, mHeight);
  tex_->name = node().name() + " painting";
  shown->size = size;
  shown->setPicture(eng::Sprite::ofTexture(tex_, glm::vec2(0.5f), pixelsPerUnit));
}

void Paint::onStart() {
  MakePicture();
  if (!tex_) runtime().log().warning(node().name() + " has no picture to paint on");
  eng::EventSystem::ensure(runtime());  // the fingers come from it
}

void Paint::onDisable() {
  StopRubbing();
  EndPainting();
}

bool Paint::IsErasing() const {
  // Compared as pixels, not floats: what counts is whether a dab would write the eraser's pixel.
  return eng::Texture2D::toPixel(choosedColor) == eng::Texture2D::toPixel(kEraser);
}

glm::vec2 Paint::ScreenToPicture(glm::vec2 screen) const {
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  eng::SpriteRenderer* shown = uiTex.live();
  // A point far off the board, which CheckPoint's bounds test and PaintStroke's clipping both turn
  // down.
  if (!cam || !shown) return glm::vec2(-1e9f);
  glm::vec3 world = cam->screenToWorldPoint(glm::vec3(screen, 0));
  glm::vec3 local = shown->node().inverseTransformPoint(world);
  // The sprite's pivot is its middle, so local zero is the centre: with 400 pixels at 100 per
  // unit, local x -2 gives 0 and 0 gives 200.
  return glm::vec2(local) * pixelsPerUnit + glm::vec2(float(mWidth / 2), float(mHeight / 2));
}

void Paint::onPointerDown(eng::PointerEventData& data) {
  if (!tex_) return;
  // Fingers share one rubbing sound, so a second finger starts none while the first one's is live.
  if (canDraw && IsErasing() && !sourceItem.live())
    sourceItem = AudioManager::Instance(runtime()).PlaySound(SoundType::eraser, true);
  if (!canDraw) return;
  fingers_.Down(runtime(), data.fingerId) = data.position;
  lastPos = data.position;
  startDraw = true;
  CheckPoint(data.position);
}

void Paint::onDrag(eng::PointerEventData& data) {
  glm::vec2* last = fingers_.Find(data.fingerId);
  if (!canDraw || !tex_ || !last) return;
  const glm::vec2 from = *last;
  if (glm::distance(from, data.position) > _brushLerpSize)
    PaintStroke(from, data.position);
  else
    CheckPoint(data.position);
  *last = data.position;
  lastPos = data.position;
}

void Paint::onPointerUp(eng::PointerEventData& data) {
  // canDraw is not asked here: a finger whose board stopped painting in mid-stroke must still be
  // released, or the panning would stay off.
  if (!fingers_.Up(runtime(), data.fingerId)) return;
  if (fingers_.empty()) {
    StopRubbing();
    startDraw = false;
  }
}

void Paint::StopRubbing() {
  AudioSourceItem* rubbing = sourceItem.live();
  // An item that no longer carries the eraser's name is let go of without being stopped.
  if (rubbing && rubbing->audioname == "eraser") AudioManager::Instance(runtime()).StopSound(rubbing);
  sourceItem = nullptr;
}

// With no finger down EndAll changes nothing, so disabling an idle board does not switch panning
// on while another board is being painted.
void Paint::EndPainting() {
  // A board left while a finger was still on it gives the panning back too.
  fingers_.EndAll(runtime());
  startDraw = false;
}

void Paint::CheckPoint(glm::vec2 screen) {
  if (!tex_) return;
  glm::vec2 p = ScreenToPicture(screen) - glm::vec2(float(mWidth / 2), float(mHeight / 2));
  const float hw = float(mWidth / 2), hh = float(mHeight / 2);
  if (!(p.x > -hw && p.x < hw && p.y > -hh && p.y < hh)) return;
  Dab(p);
  tex_->apply();
}

void Paint::Dab(glm::vec2 c) {
  const int r = brushSize, hw = mWidth / 2, hh = mHeight / 2;
  const float r2 = float(r) * float(r);
  const eng::Pixel colour = eng::Texture2D::toPixel(choosedColor);
  for (int j = int(c.y) - r; j < int(c.y) + r; ++j) {
    if (j + hh < 0 || j + hh >= mHeight) continue;
    const float dy = float(j) - c.y;
    for (int i = std::max(int(c.x) - r, -hw); i < int(c.x) + r && i + hw < mWidth; ++i) {
      const float dx = float(i) - c.x;
      if (dx * dx + dy * dy <= r2) tex_->setPixel(i + hw, j + hh, colour);
    }
  }
}

void Paint::PaintStroke(glm::vec2 fromScreen, glm::vec2 toScreen) {
  if (!tex_) return;
  const glm::vec2 half(float(mWidth / 2), float(mHeight / 2));
  glm::vec2 a = ScreenToPicture(fromScreen) - half, b = ScreenToPicture(toScreen) - half;
  // Dabs are laid only where their centre is on the board: keep the part of the way inside it
  // (Liang-Barsky clipping against the open rectangle).
  float t0 = 0, t1 = 1;
  const glm::vec2 d = b - a;
  // Each call narrows t0..t1 against one edge, and false means the whole way lies outside it. With
  // half.x 200, a way from x -300 to 100 has d.x 400; the left edge gives t of about 0.25, so the
  // trail starts near -200.
  auto clip = [&](float p, float q) {
    if (p == 0) return q > 0;
    float t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  // Keeps the clipped ends just inside the edges, as CheckPoint also takes no centre lying on one.
  const float eps = 1e-3f;
  if (clip(-d.x, a.x + half.x - eps) && clip(d.x, half.x - eps - a.x) && clip(-d.y, a.y + half.y - eps) &&
      clip(d.y, half.y - eps - a.y) && t0 <= t1)
    Capsule(a + d * t0, a + d * t1);
  tex_->apply();
}

// Every pixel within brushSize of the segment: the trail of dabs laid densely along it, each pixel
// painted once however slowly or fast the finger went. The shape is convex, so each row of it is one
// run of pixels, found from where the row meets the two end circles and the two sides.
void Paint::Capsule(glm::vec2 a, glm::vec2 b) {
  const int hw = mWidth / 2, hh = mHeight / 2;
  const float r = float(brushSize);
  const eng::Pixel colour = eng::Texture2D::toPixel(choosedColor);
  const glm::vec2 d = b - a;
  const float len = glm::length(d);
  // The offset from the middle line to a side, brushSize long: d (30, 40) with r 50 gives (-40,
  // 30). A finger that did not move has no direction, and the shape is then a plain disc.
  const glm::vec2 n = len > 0 ? glm::vec2(-d.y, d.x) / len * r : glm::vec2(0);
  const int y0 = std::max(int(std::ceil(std::min(a.y, b.y) - r)), -hh);
  const int y1 = std::min(int(std::floor(std::max(a.y, b.y) + r)), mHeight - 1 - hh);
  std::span<eng::Pixel> pixels = tex_->pixels();
  for (int j = y0; j <= y1; ++j) {
    const float y = float(j);
    float lo = INFINITY, hi = -INFINITY;
    auto take = [&](float x) {
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    };
    for (glm::vec2 c : {a, b})
      if (float dy = y - c.y; dy * dy <= r * r) {
        float w = std::sqrt(r * r - dy * dy);
        take(c.x - w);
        take(c.x + w);
      }
    if (d.y != 0)
      for (glm::vec2 side : {n, -n}) {
        // How far along the side this row crosses it. For a (0, 0), b (0, 100), r 50 and row 50, t
        // is 0.5 and the sides give x -50 and 50.
        float t = (y - (a.y + side.y)) / d.y;
        if (t >= 0 && t <= 1) take(a.x + side.x + t * d.x);
      }
    // Still infinite when the row met nothing; it must be skipped before the bounds are turned
    // into integers.
    if (lo > hi) continue;
    const int i0 = std::max(int(std::ceil(lo)), -hw), i1 = std::min(int(std::floor(hi)), mWidth - 1 - hw);
    if (i0 > i1) continue;
    eng::Pixel* row = &pixels[size_t(j + hh) * size_t(mWidth)];
    std::fill(row + (i0 + hw), row + (i1 + hw) + 1, colour);
  }
}

}  // namespace game
