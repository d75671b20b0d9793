#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/TextRasterizer.h"

namespace eng {

struct Sprite;

// The pictures of drawn texts, shared by every text that asks for the same thing, and made again only
// when what decides their pixels changes. The most recently asked-for pictures stay cached (a clock
// switching between two faces every half second does not draw them again); older ones live on only while
// a text still shows them. Reached through SpriteCache::text() by the text components; set up by the
// backend that owns the rasterizer.
class TextPictures {
 public:
  static constexpr size_t kKept = 64;

  explicit TextPictures(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

  // The picture of the request (a sprite over a painted texture, pixelsPerUnit 100, pivot at the
  // centre), or null when the rasterizer draws nothing for it.
  std::shared_ptr<const Sprite> get(const TextRequest& request);

  // How many pictures were drawn so far (for tests of the caching).
  uint64_t rasterized() const { return rasterized_; }
  size_t size() const { return byKey_.size(); }

 private:
  struct Kept {
    std::string key;
    std::shared_ptr<const Sprite> picture;
  };
  TextRasterizer& rasterizer_;
  std::list<Kept> recent_;  // most recent first
  std::unordered_map<std::string, std::list<Kept>::iterator> byKey_;
  uint64_t rasterized_ = 0;
};

// What one text component shows: the picture of its last request, asked for again only when the
// request changes.
class TextPictureSlot {
 public:
  // The picture for the request; null without text pictures (headless) or when nothing is drawn.
  const std::shared_ptr<const Sprite>& update(TextPictures* pictures, const TextRequest& request);
  const std::shared_ptr<const Sprite>& picture() const { return picture_; }

 private:
  std::shared_ptr<const Sprite> picture_;
  std::string key_;
  const TextPictures* from_ = nullptr;
};

// The pixel density a text is rasterised at for a given number of design pixels per unit of its node
// (1 on the 1920x1080 screen at scale 1): 1, 2 or 4, in steps, so that a text that grows smoothly (a
// button's press) is not drawn again every frame, yet a text shown large stays sharp.
float textRasterDensity(float designPixelsPerUnit);

}  // namespace eng
