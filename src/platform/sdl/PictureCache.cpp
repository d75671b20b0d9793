/*
 * Turns sprites into SDL textures and frees old ones when their bytes pass a budget. A file sprite
 * gets an entry in files_, whose tiles are submitted to the workers by want or texture; collect or
 * texture takes the result, and finish puts its pixels in an atlas page or a texture of its own.
 * Painted sprites are copied straight from their pixels by texture. The frame counter ties this
 * together: find, want and texture stamp it on what they use, and endFrame compares the stamps to
 * choose what to release.
 */
#include "platform/sdl/PictureCache.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace platform {

namespace {

// Four bytes a pixel, as in the ARGB8888 that makeTexture asks for; a null texture counts 0.
size_t bytesOf(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return size_t(w) * size_t(h) * 4;
}

// Cuts a raster into tiles of at most kTileSize, or keeps it whole when it is small enough.
std::vector<PictureCache::Tile> layOut(glm::ivec2 size) {
  std::vector<PictureCache::Tile> tiles;
  // A length of 4096 gives the cuts 0 and 4096, one piece; 5000 gives 0, 2048, 4096 and 5000, so
  // pieces of 2048, 2048 and 904. No later piece is larger than the first, which is why fileEntry
  // need check only the front tile.
  auto cuts = [](int length) {
    std::vector<int> at{0};
    if (length > PictureCache::kTileThreshold)
      for (int x = PictureCache::kTileSize; x < length; x += PictureCache::kTileSize) at.push_back(x);
    at.push_back(length);
    return at;
  };
  std::vector<int> xs = cuts(size.x), ys = cuts(size.y);
  for (size_t j = 0; j + 1 < ys.size(); ++j)
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      PictureCache::Tile t;
      t.rect = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      t.uv = {float(xs[i]) / size.x, float(ys[j]) / size.y, float(xs[i + 1]) / size.x,
              float(ys[j + 1]) / size.y};
      tiles.push_back(t);
    }
  return tiles;
}

// The image with its edge pixels repeated once all round, so that filtering at the picture's border
// inside an atlas page never reads its neighbour's pixels.
ArgbImage withBorder(const ArgbImage& image) {
  ArgbImage out;
  out.width = image.width + 2;
  out.height = image.height + 2;
  out.pixels.resize(size_t(out.width) * size_t(out.height));
  for (int y = 0; y < out.height; ++y) {
    // For a height of 2, y = 0, 1, 2, 3 read rows 0, 0, 1, 1. The image must have at least one
    // pixel each way.
    int sy = std::clamp(y - 1, 0, image.height - 1);
    const uint32_t* src = &image.pixels[size_t(sy) * image.width];
    uint32_t* dst = &out.pixels[size_t(y) * out.width];
    dst[0] = src[0];
    std::memcpy(dst + 1, src, size_t(image.width) * 4);
    dst[out.width - 1] = src[image.width - 1];
  }
  return out;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, eng::Log& log, size_t budgetBytes, RasterCache disk,
                           unsigned threads)
    : renderer_(renderer),
      log_(log),
      budget_(budgetBytes),
      workers_(std::make_unique<RasterWorkers>(std::move(disk), threads)) {
  // When the renderer cannot be queried or reports a width of 0, the default of 4096 stands.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    maxTexture_ = {info.max_texture_width, info.max_texture_height};
}

PictureCache::~PictureCache() {
  dropFiles();
  for (auto& [_, p] : painted_)
    for (Tile& t : p.tiles) destroy(t.texture);
  for (auto& [_, tex] : targets_) destroy(tex);
}

size_t PictureCache::pageCount() const {
  return size_t(
      std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

size_t PictureCache::pictureCount() const {
  return size_t(std::count_if(files_.begin(), files_.end(), [](const auto& entry) {
    const auto& tiles = entry.second.tiles;
    return std::any_of(tiles.begin(), tiles.end(), [](const Tile& t) { return t.texture != nullptr; });
  }));
}

// Textures are created only here and freed only in destroy, which keeps bytes_ and textures_ in
// step with what is held. A failure returns null and changes neither count.
SDL_Texture* PictureCache::makeTexture(int w, int h, int access) {
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, w, h);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  bytes_ += bytesOf(tex);
  ++textures_;
  return tex;
}

SDL_Texture* PictureCache::upload(const ArgbImage& image) {
  SDL_Texture* tex = makeTexture(image.width, image.height, SDL_TEXTUREACCESS_STATIC);
  if (tex) SDL_UpdateTexture(tex, nullptr, image.pixels.data(), image.width * 4);
  return tex;
}

void PictureCache::destroy(SDL_Texture*& texture) {
  if (!texture) return;
  // The size is asked for while the texture still exists; the min keeps the unsigned count from
  // wrapping below 0.
  bytes_ -= std::min(bytes_, bytesOf(texture));
  --textures_;
  SDL_DestroyTexture(texture);
  texture = nullptr;
}

// A tile owns its texture only while its page is -1; otherwise the page owns it and the tile is
// one of the pictures counted there. The last picture to leave frees the page, but its slot stays,
// so the indices other tiles hold remain right. The tiles keep their old page number, so callers
// must drop the entry afterwards.
void PictureCache::releaseFile(Picture& p) {
  for (Tile& t : p.tiles) {
    if (t.pending) workers_->cancel(t.pending);
    t.pending.reset();
    if (t.page < 0) {
      destroy(t.texture);
    } else if (t.texture && --pages_[size_t(t.page)].pictures <= 0) {
      destroy(pages_[size_t(t.page)].texture);
      pages_[size_t(t.page)] = Page();
    }
    t.texture = nullptr;
  }
}

void PictureCache::forget(const std::string& file) {
  auto it = files_.find(file);
  if (it == files_.end()) return;
  releaseFile(it->second);
  files_.erase(it);
  // Otherwise the file, asked for again, could have two entries for one tile, and pendingCount
  // would be too high.
  std::erase_if(inFlight_, [&](const auto& f) { return f.first == file; });
}

void PictureCache::releasePage(size_t index) {
  // Its pictures go with it; they are rasterised into another page when next drawn.
  std::vector<std::string> onPage;
  // Names are gathered first because forget erases from files_, which would upset this loop.
  for (auto& [file, p] : files_)
    if (std::any_of(p.tiles.begin(), p.tiles.end(), [&](const Tile& t) { return t.page == int(index); }))
      onPage.push_back(file);
  for (const std::string& file : onPage) forget(file);
  destroy(pages_[index].texture);
  pages_[index] = Page();
}

void PictureCache::dropFiles() {
  // releaseFile looks into pages_, so the pages are cleared only after the files.
  for (auto& [_, p] : files_) releaseFile(p);
  files_.clear();
  inFlight_.clear();
  for (Page& page : pages_) destroy(page.texture);
  pages_.clear();
}

void PictureCache::setRasterScale(float scale) {
  // The floor keeps filesScale_, which takes this value and is divided by below, from being 0.
  scale_ = std::max(scale, 1e-3f);
  if (files_.empty()) filesScale_ = scale_;
  // Compared with the scale the pictures were made at, not the last one set, so small steps add
  // up: from 1.0, a change to 1.2 keeps them and a further one to 1.3 drops them.
  float ratio = scale_ / filesScale_;
  if (ratio > 1.25f || ratio < 0.8f) {
    dropFiles();
    filesScale_ = scale_;
  }
}

PictureCache::Picture* PictureCache::find(const eng::Sprite& sprite) {
  Picture* p = nullptr;
  if (sprite.isFile())
    p = fileEntry(sprite);
  else if (sprite.texture)
    p = paintedEntry(sprite);
  if (p && !p->failed) {
    p->lastDrawn = frame_;
    return p;
  }
  return nullptr;
}

PictureCache::Picture* PictureCache::fileEntry(const eng::Sprite& sprite) {
  const std::string& key = sprite.file.native();
  auto it = files_.find(key);
  if (it != files_.end()) return &it->second;
  if (files_.empty()) filesScale_ = scale_;
  Picture& p = files_[key];
  p.file = key;
  // A sprite of 101x60 at scale 1.25 is rasterised at 126x75; a tiny one still gets one pixel each
  // way.
  p.rasterSize = glm::max(glm::ivec2(1), glm::ivec2(glm::round(sprite.pixelSize * filesScale_)));
  p.tiles = layOut(p.rasterSize);
  if (p.tiles.front().rect.w > maxTexture_.x || p.tiles.front().rect.h > maxTexture_.y) {
    log_.warning("picture too large for a texture: " + key);
    // The entry stays in files_, so the next call finds it and does not log again, and find
    // returns null for it.
    p.failed = true;
    return &p;
  }
  return &p;
}

PictureCache::Picture* PictureCache::paintedEntry(const eng::Sprite& sprite) {
  const eng::Texture2D* key = sprite.texture.get();
  Picture& p = painted_[key];
  if (p.painted.expired() || p.painted.lock() != sprite.texture) {  // new, or a new picture at an old address
    // A Tile does not free its texture, so this comes before the entry is overwritten. The fresh
    // Picture also clears the failed mark and the uploaded version.
    for (Tile& t : p.tiles) destroy(t.texture);
    p = Picture();
    p.painted = sprite.texture;
    p.rasterSize = sprite.texture->size();
    Tile whole;
    whole.rect = {0, 0, p.rasterSize.x, p.rasterSize.y};
    whole.uv = {0, 0, 1, 1};
    p.tiles.push_back(whole);
  }
  return &p;
}

bool PictureCache::placeInAtlas(const ArgbImage& image, Tile& tile) {
  ArgbImage bordered = withBorder(image);
  int w = bordered.width, h = bordered.height;
  // A shelf as tall as the picture or a little taller, else a new shelf, else a new page.
  for (size_t i = 0; i <= pages_.size(); ++i) {
    // Reached when no page had room. The slot of a released page is used before a new one is
    // added, then i moves to it and the code below places the picture there. If the texture cannot
    // be made, the slot stays free for a later try.
    if (i == pages_.size()) {
      auto free = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; });
      size_t at = free != pages_.end() ? size_t(free - pages_.begin()) : pages_.size();
      if (at == pages_.size()) pages_.emplace_back();
      pages_[at].texture = makeTexture(kPageSize, kPageSize, SDL_TEXTUREACCESS_STATIC);
      if (!pages_[at].texture) return false;
      i = at;
    }
    // Taken only now, since emplace_back may have moved the pages.
    Page& page = pages_[i];
    if (!page.texture) continue;
    Shelf* shelf = nullptr;
    // For h = 40, a shelf of 40 to 54 rows will do: a lower one cannot hold the picture, a taller
    // one wastes rows.
    for (Shelf& s : page.shelves)
      if (s.height >= h && s.height <= h + h / 4 + 4 && kPageSize - s.used >= w) {
        shelf = &s;
        break;
      }
    if (!shelf && kPageSize - page.top >= h) {
      page.shelves.push_back({page.top, h, 0});
      page.top += h;
      shelf = &page.shelves.back();
    }
    if (!shelf) continue;
    SDL_Rect r{shelf->used, shelf->y, w, h};
    shelf->used += w;
    SDL_UpdateTexture(page.texture, &r, bordered.pixels.data(), w * 4);
    tile.texture = page.texture;
    tile.page = int(i);
    ++page.pictures;
    // The border is left out: a 30x20 picture placed at 0, 0 takes 32x22 pixels, and its textureUv
    // runs from 1/1024 to 31/1024 across and to 21/1024 down.
    float s = 1.0f / kPageSize;
    tile.textureUv = {(r.x + 1) * s, (r.y + 1) * s, (r.x + 1 + image.width) * s,
                      (r.y + 1 + image.height) * s};
    page.lastDrawn = frame_;
    return true;
  }
  return false;
}

// Uses filesScale_ rather than scale_, so that tiles made after a small scale change still match
// the rest of their picture.
RasterJob PictureCache::jobOf(const Picture& p, const Tile& t) const {
  return {p.file, p.rasterSize, {t.rect.x, t.rect.y}, {t.rect.w, t.rect.h}, filesScale_};
}

// The tile must be an element of p.tiles, as its index is worked out from its address. A tile has
// at most one rasterisation pending; asking again can only hurry it.
void PictureCache::submit(Picture& p, Tile& tile, bool urgent) {
  if (tile.pending) {
    if (urgent) workers_->hurry(tile.pending);
    return;
  }
  tile.pending = workers_->submit(jobOf(p, tile), urgent);
  inFlight_.emplace_back(p.file, size_t(&tile - p.tiles.data()));
}

bool PictureCache::finish(Picture& p, Tile& t, RasterResult result) {
  if (!result.image) {
    // Reported once for the picture, though each of its tiles fails.
    if (std::none_of(p.tiles.begin(), p.tiles.end(), [](const Tile& other) { return other.failed; }))
      log_.warning("cannot read picture " + p.file + ": " + result.error);
    t.failed = true;
    // A picture in one piece has nothing left to draw; one in several tiles goes on with the
    // others.
    if (p.tiles.size() == 1) p.failed = true;
    return false;
  }
  const ArgbImage& image = *result.image;
  t.opaque = result.opaque;
  // When no atlas page can be made, the picture falls through to a texture of its own.
  if (p.tiles.size() == 1 && image.width <= kAtlasMaxSide && image.height <= kAtlasMaxSide &&
      placeInAtlas(image, t))
    return true;
  t.texture = upload(image);
  t.textureUv = {0, 0, 1, 1};
  return t.texture != nullptr;
}

void PictureCache::want(const std::vector<std::shared_ptr<const eng::Sprite>>& sprites, bool urgent) {
  // Near the budget only what is drawn now is made, or pictures made ahead would push out the shown.
  if (!urgent && bytes_ > budget_ * 9 / 10) return;
  for (const auto& sprite : sprites) {
    if (!sprite || !sprite->isFile()) continue;
    Picture* p = fileEntry(*sprite);
    if (p->failed) continue;
    // Stamped even when the tiles are all made, because endFrame keeps a picture by it.
    p->lastWanted = frame_;
    for (Tile& t : p->tiles)
      // Tiles of large pictures are made when they come into view.
      if (!t.texture && !t.failed && (p->tiles.size() == 1 || t.pending)) submit(*p, t, urgent);
  }
}

void PictureCache::warm(const std::vector<std::shared_ptr<const eng::Sprite>>& sprites) {
  for (const auto& sprite : sprites) {
    if (!sprite || !sprite->isFile() || files_.count(sprite->file.native())) continue;
    if (!warmed_.insert(sprite->file.native()).second) continue;
    // A throwaway Picture, only to work out the same tiles and jobs as fileEntry would; it never
    // enters files_ and holds no texture.
    Picture p;
    p.file = sprite->file.native();
    p.rasterSize = glm::max(glm::ivec2(1), glm::ivec2(glm::round(sprite->pixelSize * filesScale_)));
    p.tiles = layOut(p.rasterSize);
    for (const Tile& t : p.tiles) workers_->warm(jobOf(p, t));
  }
}

void PictureCache::collect(double budgetMs) {
  auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < inFlight_.size();) {
    // A copy, since the entry is erased below before the name and index are done with.
    auto [file, index] = inFlight_[i];
    auto it = files_.find(file);
    Tile* t = it != files_.end() && index < it->second.tiles.size() ? &it->second.tiles[index] : nullptr;
    // Unfinished work is stepped over, not waited for. After an erase the next entry moves to i,
    // so i stays as it is.
    if (t && t->pending && !workers_->ready(t->pending)) {
      ++i;
      continue;
    }
    inFlight_.erase(inFlight_.begin() + std::ptrdiff_t(i));
    if (!t || !t->pending) continue;
    RasterResult result = workers_->take(t->pending);
    t->pending.reset();
    finish(it->second, *t, std::move(result));
    // Checked after a result is finished, so even a budget of 0 lets one through.
    if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >
        budgetMs)
      break;
  }
}

bool PictureCache::uploadPainted(Picture& p, Tile& tile) {
  // Rows bottom first become texture rows top first.
  auto painted = p.painted.lock();
  if (!painted) return false;
  if (!tile.texture) {
    tile.texture = makeTexture(painted->width(), painted->height(), SDL_TEXTUREACCESS_STREAMING);
    if (!tile.texture) return false;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tile.texture, nullptr, &pixels, &pitch) == 0) {
    auto rows = painted->pixels();
    int w = painted->width(), h = painted->height();
    for (int y = 0; y < h; ++y) {
      // The pitch is in bytes and may exceed w * 4, so each row is found from it. A pixel with x,
      // y, z, w of 16, 32, 48, 255 becomes 0xFF102030.
      auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
      const eng::Pixel* src = &rows[size_t(h - 1 - y) * w];
      for (int x = 0; x < w; ++x)
        dst[x] = uint32_t(src[x].w) << 24 | uint32_t(src[x].x) << 16 | uint32_t(src[x].y) << 8 | src[x].z;
    }
    SDL_UnlockTexture(tile.texture);
  }
  tile.opaque = std::all_of(painted->pixels().begin(), painted->pixels().end(),
                            [](eng::Pixel px) { return px.w == 255; });
  p.uploadedVersion = painted->version();
  return true;
}

const PictureCache::Tile* PictureCache::texture(Picture& p, size_t index) {
  Tile& tile = p.tiles[index];
  if (tile.failed || p.failed) return nullptr;
  if (!p.file.empty()) {
    if (!tile.texture) {
      // Starts the work, or hurries it if want already asked; take then gives the result for this
      // very frame.
      submit(p, tile, true);
      RasterResult result = workers_->take(tile.pending);
      tile.pending.reset();
      // The result has been taken, so collect must not look for it and pendingCount must not
      // include it.
      std::erase_if(inFlight_, [&](const auto& f) { return f.first == p.file && f.second == index; });
      if (!finish(p, tile, std::move(result))) {
        tile.failed = true;
        return nullptr;
      }
    }
  } else {
    auto painted = p.painted.lock();
    if (!painted) return nullptr;
    if ((!tile.texture || p.uploadedVersion != painted->version()) && !uploadPainted(p, tile)) {
      tile.failed = true;
      return nullptr;
    }
  }
  // Keeps the whole page from being released in this frame's endFrame.
  if (tile.page >= 0) pages_[size_t(tile.page)].lastDrawn = frame_;
  return &tile;
}

SDL_Texture* PictureCache::target(const eng::RenderTexture& rt) {
  // A failed attempt stays in the map as null, so it is neither retried nor logged again until
  // releaseTarget.
  auto [it, made] = targets_.try_emplace(&rt, nullptr);
  if (made) {
    it->second = makeTexture(rt.width(), rt.height(), SDL_TEXTUREACCESS_TARGET);
    if (!it->second)
      log_.debug("cannot make a render texture of " + std::to_string(rt.width()) + "x" +
                 std::to_string(rt.height()) + ": " + SDL_GetError());
  }
  return it->second;
}

// Targets are keyed by address, so one left behind would be handed to a later render texture at
// the same address.
void PictureCache::releaseTarget(const eng::RenderTexture& rt) {
  auto it = targets_.find(&rt);
  if (it == targets_.end()) return;
  destroy(it->second);
  targets_.erase(it);
}

void PictureCache::endFrame() {
  for (auto it = painted_.begin(); it != painted_.end();) {
    if (!it->second.painted.expired()) {
      ++it;
      continue;
    }
    for (Tile& t : it->second.tiles) destroy(t.texture);
    it = painted_.erase(it);
  }
  // Pictures of scenes no longer shown.
  std::vector<std::string> unused;
  // A picture last used in frame 10 goes at the end of frame 101, the first for which 10 + 90 is
  // less.
  for (auto& [file, p] : files_)
    if (std::max(p.lastWanted, p.lastDrawn) + kKeepFrames < frame_) unused.push_back(file);
  for (const std::string& file : unused) forget(file);
  // The driver frees a texture's pixels into the heap; handing the free pages back to the system is
  // what makes leaving a floor lower the memory held.
  if (!unused.empty()) malloc_trim(0);
  if (bytes_ > budget_) {
    // Least recently drawn first; what this frame drew stays. A page counts as one.
    struct Candidate {
      uint64_t lastDrawn;
      int page;
      std::string file;
    };
    std::vector<Candidate> old;
    for (auto& [key, p] : files_) {
      // Pictures on atlas pages are left out here, as their memory comes back only with the page,
      // listed below.
      bool own =
          std::any_of(p.tiles.begin(), p.tiles.end(), [](const Tile& t) { return t.texture && t.page < 0; });
      if (own && p.lastDrawn < frame_) old.push_back({p.lastDrawn, -1, key});
    }
    for (size_t i = 0; i < pages_.size(); ++i)
      if (pages_[i].texture && pages_[i].lastDrawn < frame_) old.push_back({pages_[i].lastDrawn, int(i), {}});
    std::sort(old.begin(), old.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastDrawn < b.lastDrawn; });
    for (const Candidate& c : old) {
      // Stops at nine tenths, not at the budget itself, so that the next small picture does not
      // set off another round; want stops making pictures ahead above the same mark.
      if (bytes_ <= budget_ * 9 / 10) break;
      if (c.page >= 0) {
        releasePage(size_t(c.page));
      } else {
        forget(c.file);
      }
    }
  }
  // Last, because the comparisons above need the number that this frame's drawing stamped.
  ++frame_;
}

}  // namespace platform
