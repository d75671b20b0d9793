#pragma once
#include <glm/glm.hpp>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources;
class Log;
struct Sprite;
class TextPictures;

// What a sprite's sidecar file says; problem names what could not be read (empty when all was).
// "opaque": true states that every pixel of the picture is fully opaque; {"except": [[x, y, w, h], ...]}
// that every pixel outside those rectangles is (design pixels from the picture's top-left: a wall
// with window holes).
struct SpriteSidecar {
  std::optional<glm::vec2> pivot;
  bool opaque = false;
  std::vector<glm::vec4> holes;  // x, y, w, h in design pixels; only with opaque
  std::string problem;

  // The holes in picture coordinates, for a picture of that size (see Sprite::holes).
  std::vector<glm::vec4> holesOf(glm::vec2 pixelSize) const;
};
SpriteSidecar readSpriteSidecar(std::istream& in);

// Sprites by resource path ("Floor1/sofa" is content/resources/Floor1/sofa.svg or .png), each made once:
// its size read from the file's header, and from a sidecar "<stem>.sprite.json" its pivot
// {"pivot": [x, y]} (0..1 from the bottom-left; the centre without one) and where it is opaque (see
// SpriteSidecar). No pixels are decoded here.
class SpriteCache {
 public:
  static constexpr std::string_view kExtensions[] = {".svg", ".png"};

  SpriteCache(Resources& resources, Log& log) : resources_(resources), log_(log) {}

  // The sprite, or null for a path with no readable picture (one debug line names the path, once).
  std::shared_ptr<const Sprite> get(std::string_view path);
  // Forgets every sprite (the next get reads the files again).
  void clear() { sprites_.clear(); }
  size_t size() const { return sprites_.size(); }

  // Where texts become pictures: set by the backend that has fonts; null while none can (headless).
  TextPictures* text() const { return text_; }
  void setText(TextPictures* text) { text_ = text; }

 private:
  std::shared_ptr<const Sprite> load(std::string_view path);

  Resources& resources_;
  Log& log_;
  // A null entry remembers a path without a picture.
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
  TextPictures* text_ = nullptr;  // not owned
};

}  // namespace eng
