/*
 * Draws a text's picture once and hands the same one to whoever asks with an equal key.
 * TextPictureSlot compares keys first, so an unchanged text does not reach the shared cache, where
 * TextPictures looks the key up and rasterizes on a miss.
 */
#include "engine/text/TextPictures.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace eng {

std::string TextRequest::key() const {
  // Fields are separated by a byte that UTF-8 text and font names never hold.
  std::string k = font;
  auto add = [&](const std::string& part) {
    k.push_back('\x1f');
    k += part;
  };
  // Alpha is forced to 1, so a fading text keeps its key and is not drawn again.
  Pixel c = Texture2D::toPixel(Color(glm::vec3(color), 1));
  add(std::to_string(pixelSize));
  add(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z));
  add(std::to_string(static_cast<int>(alignment)));
  add(std::to_string(maxWidth));
  add(std::to_string(lineSpacing));
  add(text);
  return k;
}

std::shared_ptr<const Sprite> TextPictures::get(const TextRequest& request) {
  std::string key = request.key();
  if (auto it = byKey_.find(key); it != byKey_.end()) {
    // Splicing moves the entry to the front without invalidating the iterator held in byKey_.
    recent_.splice(recent_.begin(), recent_, it->second);
    return it->second->picture;
  }
  ++rasterized_;
  std::shared_ptr<const Sprite> picture;
  if (auto texture = rasterizer_.rasterize(request)) {
    texture->name = "text:" + request.text;
    picture = Sprite::ofTexture(std::move(texture));
  }
  // A null picture is kept too, so a request that draws nothing is not tried again while it stays
  // here.
  recent_.push_front({key, picture});
  byKey_[key] = recent_.begin();
  if (recent_.size() > kKept) {
    // The map entry goes first, as its key is read from the list entry removed next.
    byKey_.erase(recent_.back().key);
    recent_.pop_back();
  }
  return picture;
}

const std::shared_ptr<const Sprite>& TextPictureSlot::update(TextPictures* pictures,
                                                             const TextRequest& request) {
  if (!pictures) {
    picture_.reset();
    key_.clear();
    from_ = nullptr;
    return picture_;
  }
  std::string key = request.key();
  if (pictures != from_ || key != key_) {
    picture_ = request.text.empty() ? nullptr : pictures->get(request);
    key_ = std::move(key);
    from_ = pictures;
  }
  return picture_;
}

float textRasterDensity(float designPixelsPerUnit) {
  float d = std::abs(designPixelsPerUnit);
  if (d <= 1.25f) return 1;
  if (d <= 2.5f) return 2;
  return 4;
}

}  // namespace eng
