/*
 * Resolves a sprite name to a picture, fits it into the rectangle and passes it on to be drawn
 * with the masks applied. The resolved picture is kept with the name it came from, so the cache is
 * asked again only after the name changes.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Image)

void Image::describe(FieldTable<Image>& t) {
  t.field("sprite", &Image::sprite).field("preserveAspect", &Image::preserveAspect);
}

const std::shared_ptr<const Sprite>& Image::picture(SpriteCache& sprites) {
  // A failed lookup is remembered too and is not repeated until the name changes.
  if (!isResolved_ || resolved_ != sprite) {
    picture_ = sprite.empty() ? nullptr : sprites.get(sprite);
    resolved_ = sprite;
    isResolved_ = true;
  }
  return picture_;
}

void Image::setPicture(std::shared_ptr<const Sprite> picture) {
  picture_ = std::move(picture);
  sprite = picture_ ? picture_->path : std::string();
  // Marks the name as resolved, so picture() keeps this picture instead of looking its path up.
  resolved_ = sprite;
  isResolved_ = true;
}

Rect Image::drawRect(const Sprite* picture) const {
  RectTransform* r = rectTransform();
  if (!r) return {};
  Rect box = r->rect();
  if (!preserveAspect || !picture || picture->pixelSize.x <= 0 || picture->pixelSize.y <= 0 ||
      box.height <= 0)
    return box;
  float pictureAspect = picture->pixelSize.x / picture->pixelSize.y;
  glm::vec2 fitted(box.width, box.height);
  // A square picture in a 200x100 box becomes 100 wide; pivot 0.5 then shifts it by 50.
  if (box.width / box.height > pictureAspect)
    fitted.x = box.height * pictureAspect;
  else
    fitted.y = box.width / pictureAspect;
  glm::vec2 pivot = r->pivot;
  return {box.x + (box.width - fitted.x) * pivot.x, box.y + (box.height - fitted.y) * pivot.y, fitted.x,
          fitted.y};
}

void Image::emit(DrawContext& ctx) {
  if (auto* mask = getComponent<Mask>(); mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic) return;
  const auto& pic = picture(ctx.sprites());
  if (!sprite.empty() && !pic) return;  // a picture that cannot be found draws nothing, not a white box
  emitRect(ctx, drawRect(pic.get()), pic);
}

}  // namespace eng
