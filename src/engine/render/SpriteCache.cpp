/*
 * Turns a resource path into a shared sprite and remembers the outcome, failures included. On the
 * first request get calls load, which finds the picture file, reads its size and then applies the
 * sidecar if there is one. The size has to be known before the sidecar's holes can be converted to
 * picture coordinates. A faulty sidecar costs only a warning and the facts it got wrong, while a
 * picture without a usable size gives no sprite.
 */
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resource/Resources.h"

namespace eng {

namespace {

constexpr std::string_view kSidecarExtensions[] = {".sprite.json"};

}  // namespace

SpriteSidecar readSpriteSidecar(std::istream& in) {
  SpriteSidecar facts;
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so ends in the check below.
  auto data = nlohmann::json::parse(in, nullptr, false);
  if (!data.is_object()) {
    facts.problem = "not a JSON object";
    return facts;
  }
  if (auto pivot = data.find("pivot"); pivot != data.end()) {
    if (pivot->is_array() && pivot->size() == 2 && (*pivot)[0].is_number() && (*pivot)[1].is_number())
      facts.pivot = glm::vec2((*pivot)[0].get<float>(), (*pivot)[1].get<float>());
    else
      facts.problem = "the pivot is not [x, y]";
  }
  auto rect = [](const nlohmann::json& r) {
    return r.is_array() && r.size() == 4 &&
           std::all_of(r.begin(), r.end(), [](const nlohmann::json& x) { return x.is_number(); });
  };
  if (auto opaque = data.find("opaque"); opaque != data.end()) {
    const nlohmann::json* except =
        opaque->is_object() && opaque->contains("except") ? &(*opaque)["except"] : nullptr;
    if (opaque->is_boolean()) {
      facts.opaque = opaque->get<bool>();
    } else if (except && except->is_array() && std::all_of(except->begin(), except->end(), rect)) {
      // An empty "except" list also lands here and means opaque with no holes.
      facts.opaque = true;
      for (const auto& r : *except)
        facts.holes.emplace_back(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
    } else {
      facts.problem = "opaque is not true, false or {\"except\": [[x, y, w, h], ...]}";
    }
  }
  return facts;
}

std::vector<glm::vec4> SpriteSidecar::holesOf(glm::vec2 pixelSize) const {
  std::vector<glm::vec4> out;
  if (pixelSize.x <= 0 || pixelSize.y <= 0) return out;
  // From corner and size to two corners, as fractions: (10, 20, 30, 40) in a 100 by 200 picture
  // becomes (0.1, 0.1, 0.4, 0.3).
  for (const glm::vec4& h : holes)
    out.push_back(glm::vec4(h.x, h.y, h.x + h.z, h.y + h.w) / glm::vec4(pixelSize, pixelSize));
  return out;
}

std::shared_ptr<const Sprite> SpriteCache::get(std::string_view path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  auto sprite = load(path);
  // A null result is stored too, so a missing picture is neither searched for nor logged again
  // until clear.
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
  // Zero sizes are refused here because picture coordinates are found by dividing by the size.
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
    SpriteSidecar facts = readSpriteSidecar(in);
    if (facts.pivot) sprite->pivot = *facts.pivot;
    sprite->opaque = facts.opaque;
    sprite->holes = facts.holesOf(*size);
    if (!facts.problem.empty()) log_.warning("sprite sidecar " + sidecar->string() + ": " + facts.problem);
  }
  return sprite;
}

}  // namespace eng
