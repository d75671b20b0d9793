#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Resources;
class Log;
struct Sprite;
class TextPictures;

// Sprites by resource path ("Floor1/sofa" is content/resources/Floor1/sofa.svg or .png), each made once:
// its size read from the file's header and its pivot from a sidecar "<stem>.sprite.json" holding
// {"pivot": [x, y]} (0..1 from the bottom-left; the centre without one). No pixels are decoded here.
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
