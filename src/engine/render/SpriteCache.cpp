#include "engine/render/SpriteCache.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resource/Resources.h"

namespace eng {

namespace {

constexpr std::string_view kSidecarExtensions[] = {".sprite.json"};

}  // namespace

std::shared_ptr<const Sprite> SpriteCache::get(std::string_view path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  auto sprite = load(path);
  sprites_.emplace(std::string(path), sprite);
  return sprite;
}

std::shared_ptr<const Sprite> SpriteCache::load(std::string_view path) {
  auto file = resources_.find(path, kExtensions);
  if (!file) {
    log_.debug("no sprite \"" + std::string(path) + "\"");
    return nullptr;
  }
  auto size = readPictureSize(*file);
  if (!size || size->x <= 0 || size->y <= 0) {
    log_.warning("sprite \"" + std::string(path) + "\" has no readable size: " + file->string());
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::string(path);
  sprite->file = *file;
  sprite->pixelSize = *size;

  if (auto sidecar = resources_.find(path, kSidecarExtensions)) {
    std::ifstream in(*sidecar);
    auto data = nlohmann::json::parse(in, nullptr, false);
    const auto* pivot = data.is_object() && data.contains("pivot") ? &data["pivot"] : nullptr;
    if (pivot && pivot->is_array() && pivot->size() == 2 && (*pivot)[0].is_number() &&
        (*pivot)[1].is_number())
      sprite->pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    else
      log_.warning("sprite sidecar without a pivot [x, y]: " + sidecar->string());
  }
  return sprite;
}

}  // namespace eng
