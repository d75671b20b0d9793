#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenSightings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/PngIo.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// The draw list's vertices go to SDL as they are.
static_assert(sizeof(eng::DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(eng::DrawVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(eng::DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(eng::DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

const SDL_Vertex* sdlVertices(const eng::DrawVertex* v) { return reinterpret_cast<const SDL_Vertex*>(v); }

SDL_Rect sdlRect(const eng::PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// A corner of a triangle being cut to a tile, with everything interpolated as floats.
struct Corner {
  glm::vec2 position;
  glm::vec4 color;
  glm::vec2 uv;
};

// Keeps the part of a convex polygon where sign * (uv[axis] - edge) >= 0.
void clipUv(std::vector<Corner>& poly, int axis, float edge, float sign, std::vector<Corner>& scratch) {
  scratch.clear();
  for (size_t i = 0; i < poly.size(); ++i) {
    const Corner& a = poly[i];
    const Corner& b = poly[(i + 1) % poly.size()];
    float da = sign * (a.uv[axis] - edge), db = sign * (b.uv[axis] - edge);
    if (da >= 0) scratch.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      float t = da / (da - db);
      scratch.push_back(
          {glm::mix(a.position, b.position, t), glm::mix(a.color, b.color, t), glm::mix(a.uv, b.uv, t)});
    }
  }
  poly.swap(scratch);
}

// When every triangle shows its picture one texel per output pixel, unturned (flips allowed), the
// shift (under half a pixel) that puts texel edges on pixel edges: then nearest sampling draws what
// linear filtering would, only sharper and cheaper. Nothing otherwise.
std::optional<glm::vec2> pixelSnap(const eng::DrawVertex* v, uint32_t count, glm::vec2 rasterSize) {
  if (count < 3) return std::nullopt;
  glm::vec2 shift(0);
  for (uint32_t t = 0; t + 3 <= count; t += 3) {
    glm::mat2 uv(v[t + 1].uv - v[t].uv, v[t + 2].uv - v[t].uv);
    float det = glm::determinant(uv);
    if (std::abs(det) < 1e-12f) return std::nullopt;
    glm::mat2 px(v[t + 1].position - v[t].position, v[t + 2].position - v[t].position);
    glm::mat2 perUv = px * glm::inverse(uv);  // columns: pixels per unit of u, of v
    glm::vec2 perTexelU = perUv[0] / rasterSize.x, perTexelV = perUv[1] / rasterSize.y;
    constexpr float kSlack = 0.004f;
    if (std::abs(std::abs(perTexelU.x) - 1) > kSlack || std::abs(perTexelU.y) > kSlack ||
        std::abs(std::abs(perTexelV.y) - 1) > kSlack || std::abs(perTexelV.x) > kSlack)
      return std::nullopt;
    if (t == 0) {
      glm::vec2 corner = v[0].position - perUv * v[0].uv;  // where the picture's top-left corner lands
      shift = glm::round(corner) - corner;
    }
  }
  return shift;
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, eng::Runtime& runtime, eng::Graphics& graphics, Options options)
    : window_(window), runtime_(runtime), graphics_(graphics), builder_(runtime, graphics.sprites()) {
  builder_.setAheadViews(options.aheadViews);
  // Linear filtering must be chosen before textures are made, or turned and scaled sprites look jagged.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Uint32 vsync = options.vsync && !window.offscreen() ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.software) {
    // Asking for the accelerated renderer never falls back by itself.
    renderer_ = SDL_CreateRenderer(window.handle(), -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!renderer_) {
      std::string line = std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software";
      runtime_.log().debug(line);
      SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "%s", line.c_str());
    }
  }
  if (!renderer_)
    renderer_ = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  driver_ = info.name;
  accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  pictures_ = std::make_unique<PictureCache>(renderer_, runtime_.log(), options.textureBudgetBytes,
                                             RasterCache(options.rasterCacheFolder), options.rasterThreads);
  scale_.setEnabled(options.autoScale);
  graphics_.setDevice(this);
}

SdlRenderer::~SdlRenderer() {
  if (graphics_.device() == this) graphics_.setDevice(nullptr);
  for (eng::RenderTexture* t : bound_) t->bindDevice(nullptr);
  pictures_.reset();
  if (scaled_) SDL_DestroyTexture(scaled_);
  SDL_DestroyRenderer(renderer_);
}

eng::TargetMapping SdlRenderer::screenMapping() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return SdlWindow::letterbox(runtime_.device().screenSize(), {w, h});
}

glm::vec2 SdlRenderer::windowToScreen(glm::vec2 windowPoint) const {
  // Mouse coordinates are window points; the output may have more pixels on a high-density display.
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_.handle(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  glm::vec2 density(ww > 0 ? float(ow) / ww : 1.0f, wh > 0 ? float(oh) / wh : 1.0f);
  return SdlWindow::outputToScreen(windowPoint * density, screenMapping());
}

SDL_Texture* SdlRenderer::scaledTarget(glm::ivec2 size) {
  if (scaled_ && scaledSize_ == size) return scaled_;
  if (scaled_) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  scaledSize_ = scaled_ ? size : glm::ivec2(0);
  if (scaled_) {
    SDL_SetTextureBlendMode(scaled_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  }
  return scaled_;
}

void SdlRenderer::render() {
  auto start = std::chrono::steady_clock::now();
  eng::TargetMapping screen = screenMapping();
  // Pictures are rasterised so that one design pixel of the screen is as many output pixels as it shows
  // (at the full resolution: a lowered render scale comes and goes, the pictures stay).
  pictures_->setRasterScale(screen.scale * float(screen.size.y) / 1080.0f);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // A lowered render scale: the screen is drawn into a smaller texture, scaled up into the window after.
  screenTarget_ = nullptr;
  screenScale_ = 1;
  if (scale_.scale() >= 1 && scaled_) {
    // Back at the full resolution: the smaller screen is not kept (a lowered scale makes it again).
    SDL_DestroyTexture(scaled_);
    scaled_ = nullptr;
    scaledSize_ = glm::ivec2(0);
  }
  if (float s = scale_.scale(); s < 1 && w > 0 && h > 0) {
    glm::ivec2 size(std::max(1, int(std::lround(w * s))), std::max(1, int(std::lround(h * s))));
    if ((screenTarget_ = scaledTarget(size))) {
      screenScale_ = float(size.x) / float(w);
      screen.offset *= screenScale_;
      screen.scale *= screenScale_;
      w = size.x, h = size.y;
    }
  }
  eng::DrawList list = builder_.build(screen);
  prepare(list);
  // The bars around the screen, unless a camera clears the whole window anyway.
  bool covered = std::any_of(list.passes.begin(), list.passes.end(), [&](const eng::DrawPass& p) {
    return !p.target && (p.clear || p.covered) && p.viewport == eng::PixelRect{0, 0, w, h};
  });
  SDL_SetRenderTarget(renderer_, screenTarget_);
  if (!covered) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  drawList(list);
  eng::noteSightings(graphics_, list, screen, runtime_.time().frameCount);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (screenTarget_) {
    SDL_Rect from{0, 0, w, h};
    SDL_RenderCopy(renderer_, screenTarget_, &from, nullptr);
  }
  stats_.renderScale = screenScale_;
  screenTarget_ = nullptr;
  SDL_RenderFlush(renderer_);
  pictures_->endFrame();
  stats_.textureBytes = pictures_->bytes();
  stats_.textures = pictures_->textureCount();
  stats_.pictures = pictures_->pictureCount();
  stats_.pending = pictures_->pendingCount();
  lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SdlRenderer::prepare(const eng::DrawList& list) {
  // What this frame draws first, so that the workers start on it while this thread draws; then the
  // rest of the shown scenes (a floor behind the loading screen, the rooms out of view).
  std::vector<std::shared_ptr<const eng::Sprite>> drawn;
  for (const eng::DrawPass& pass : list.passes)
    for (const eng::DrawItem& item : pass.items)
      if (item.picture && item.picture->isFile()) drawn.push_back(item.picture);
  pictures_->want(drawn, true);
  pictures_->want(list.scenePictures, false);
  pictures_->collect(kUploadBudgetMs);
  // Scenes came or went: the pictures of what they hide go to the disk cache on the side.
  std::vector<const eng::Scene*> scenes;
  for (eng::Scene* scene : runtime_.scenes()) scenes.push_back(scene);
  if (scenes != knownScenes_) {
    knownScenes_ = scenes;
    pictures_->warm(builder_.inactivePictures());
  }
}

void SdlRenderer::drawFrame() {
  // The render scale goes by the time from one frame to the next: a rasteriser that works behind the
  // present (llvmpipe) makes the next frame wait, not this one.
  auto start = std::chrono::steady_clock::now();
  if (lastDrawStart_) {
    double period = std::chrono::duration<double, std::milli>(start - *lastDrawStart_).count();
    // A pause (a dragged window, a breakpoint, the game not drawing for a while) says nothing.
    if (period < 250) scale_.frameTook(period);
  }
  lastDrawStart_ = start;
  render();
  auto drawn = std::chrono::steady_clock::now();
  SDL_RenderPresent(renderer_);
  lastPresentMs_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawn).count();
}

void SdlRenderer::drawList(const eng::DrawList& list) {
  stats_ = {};
  for (const eng::DrawPass& pass : list.passes) {
    eng::DrawPass copy = pass;
    drawPass(copy);
  }
}

SdlRenderer::Binding SdlRenderer::resolve(const eng::DrawItem& item, const eng::RenderTexture* drawingInto) {
  Binding b;
  const eng::Sprite* picture = item.picture.get();
  if (!picture) return b;  // flat colour
  if (picture->renderTexture) {
    // A target cannot show itself while it is being drawn.
    if (picture->renderTexture.get() != drawingInto) b.texture = pictures_->target(*picture->renderTexture);
    b.skip = !b.texture;
    return b;
  }
  b.picture = pictures_->find(*picture);
  if (b.picture && b.picture->tiles.size() > 1) return b;  // drawn tile by tile
  b.tile = b.picture ? pictures_->texture(*b.picture, 0) : nullptr;
  b.texture = b.tile ? b.tile->texture : nullptr;
  b.skip = !b.texture;  // a missing or unreadable picture: nothing to show
  return b;
}

void SdlRenderer::drawPass(eng::DrawPass& pass) {
  SDL_Texture* target = nullptr;
  if (pass.target) {
    target = pictures_->target(*pass.target);
    if (!target) return;
    bind(*pass.target);
  }
  SDL_SetRenderTarget(renderer_, target ? target : screenTarget_);
  SDL_Rect viewport = sdlRect(pass.viewport);
  if (viewport.w <= 0 || viewport.h <= 0) return;
  ++stats_.passes;
  SDL_RenderSetClipRect(renderer_, &viewport);
  if (pass.clear) {
    glm::u8vec4 c = eng::Texture2D::toPixel(pass.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.x, c.y, c.z, c.w);
    SDL_RenderFillRect(renderer_, &viewport);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // flat-colour triangles blend too

  // Items drawn the same way (texture, filter, blending) share a batch key, so that batching brings
  // them together: pictures on one atlas page draw in one call. Each item's picture coordinates move
  // into its texture's.
  static const BatchKey kSkip{}, kTiled{};
  std::map<std::tuple<SDL_Texture*, bool, bool>, BatchKey> keys;
  for (eng::DrawItem& item : pass.items) {
    Binding b = resolve(item, pass.target);
    if (b.skip) {
      item.batchKey = &kSkip;
      continue;
    }
    if (b.picture && !b.tile) {
      item.batchKey = &kTiled;
      continue;
    }
    // Pointer arithmetic, not operator[]: an item without vertices may start just past the last one.
    eng::DrawVertex* v = pass.vertices.data() + item.firstVertex;
    // Drawn texel for pixel, nearest sampling shows the picture as sharp and costs far less than
    // linear filtering on a software rasteriser; anything turned or scaled is filtered.
    // At a lowered render scale a picture shown at its own size is drawn smaller than its texels: still
    // sampled nearest (cheap, which is what the lowered scale is for), without snapping.
    float drawnScale = pass.target ? 1.0f : screenScale_;
    std::optional<glm::vec2> snap;
    if (b.picture) snap = pixelSnap(v, item.vertexCount, glm::vec2(b.picture->rasterSize) * drawnScale);
    if (snap && drawnScale == 1)
      for (uint32_t k = 0; k < item.vertexCount; ++k) v[k].position += *snap;
    bool nearest = snap.has_value();
    // A whole opaque texture drawn at full opacity needs no blending (backgrounds). Atlas pages hold
    // pictures of both kinds and keep blending, to stay in one batch.
    bool opaque =
        b.tile && b.tile->opaque && b.tile->page < 0 &&
        std::all_of(v, v + item.vertexCount, [](const eng::DrawVertex& x) { return x.color.w == 255; });
    BatchKey& key = keys[{b.texture, nearest, opaque}];
    key = {b.texture, nearest, opaque};
    item.batchKey = &key;
    if (b.tile && b.tile->textureUv != glm::vec4(0, 0, 1, 1)) {
      glm::vec2 at(b.tile->textureUv.x, b.tile->textureUv.y);
      glm::vec2 span(b.tile->textureUv.z - at.x, b.tile->textureUv.w - at.y);
      for (uint32_t k = 0; k < item.vertexCount; ++k) {
        glm::vec2& uv = pass.vertices[item.firstVertex + k].uv;
        uv = at + uv * span;
      }
    }
  }
  pass.batch();

  const auto& items = pass.items;
  stats_.items += items.size();
  for (size_t i = 0; i < items.size();) {
    const eng::DrawItem& item = items[i];
    const auto* key = static_cast<const BatchKey*>(item.batchKey);
    if (key == &kSkip) {
      ++i;
      continue;
    }
    if (key == &kTiled) {
      if (PictureCache::Picture* p = pictures_->find(*item.picture)) drawTiled(pass, item, *p);
      ++i;
      continue;
    }
    // Following items of the same key join this call: their vertices are contiguous.
    size_t end = i;
    uint32_t count = 0;
    for (; end < items.size() && items[end].batchKey == item.batchKey; ++end) count += items[end].vertexCount;
    drawTriangles(*key, pass.vertices.data() + item.firstVertex, count);
    i = end;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::bind(eng::RenderTexture& target) {
  if (target.device() == this) return;
  target.bindDevice(this);
  bound_.push_back(&target);
}

void SdlRenderer::drawTiled(const eng::DrawPass& pass, const eng::DrawItem& item,
                            PictureCache::Picture& picture) {
  // Each triangle is cut along the tile borders in picture coordinates; a tile none of whose pieces
  // reaches the viewport is never rasterised.
  const eng::PixelRect& vp = pass.viewport;
  std::vector<std::vector<SDL_Vertex>> perTile(picture.tiles.size());
  std::vector<Corner> poly, scratch;
  for (uint32_t t = 0; t + 3 <= item.vertexCount; t += 3) {
    const eng::DrawVertex* tri = &pass.vertices[item.firstVertex + t];
    glm::vec2 uvLo = glm::min(glm::min(tri[0].uv, tri[1].uv), tri[2].uv);
    glm::vec2 uvHi = glm::max(glm::max(tri[0].uv, tri[1].uv), tri[2].uv);
    for (size_t k = 0; k < picture.tiles.size(); ++k) {
      const glm::vec4& uv = picture.tiles[k].uv;
      if (uvHi.x <= uv.x || uvLo.x >= uv.z || uvHi.y <= uv.y || uvLo.y >= uv.w) continue;
      poly.clear();
      for (int c = 0; c < 3; ++c) poly.push_back({tri[c].position, glm::vec4(tri[c].color), tri[c].uv});
      clipUv(poly, 0, uv.x, 1, scratch);
      clipUv(poly, 0, uv.z, -1, scratch);
      clipUv(poly, 1, uv.y, 1, scratch);
      clipUv(poly, 1, uv.w, -1, scratch);
      if (poly.size() < 3) continue;
      glm::vec2 lo(INFINITY), hi(-INFINITY);
      for (const Corner& c : poly) lo = glm::min(lo, c.position), hi = glm::max(hi, c.position);
      if (hi.x < vp.x || hi.y < vp.y || lo.x > vp.x + vp.w || lo.y > vp.y + vp.h) continue;
      glm::vec2 scale(1 / (uv.z - uv.x), 1 / (uv.w - uv.y));
      auto vertex = [&](const Corner& c) {
        // Tiles have textures of their own: their part of the picture spans the whole texture.
        glm::vec2 local = glm::clamp((c.uv - glm::vec2(uv.x, uv.y)) * scale, glm::vec2(0), glm::vec2(1));
        glm::u8vec4 col(glm::round(glm::clamp(c.color, glm::vec4(0), glm::vec4(255))));
        return SDL_Vertex{{c.position.x, c.position.y}, {col.x, col.y, col.z, col.w}, {local.x, local.y}};
      };
      for (size_t c = 1; c + 1 < poly.size(); ++c) {
        perTile[k].push_back(vertex(poly[0]));
        perTile[k].push_back(vertex(poly[c]));
        perTile[k].push_back(vertex(poly[c + 1]));
      }
    }
  }
  for (size_t k = 0; k < perTile.size(); ++k) {
    if (perTile[k].empty()) continue;
    const PictureCache::Tile* tile = pictures_->texture(picture, k);
    if (!tile) continue;
    const auto* vertices = reinterpret_cast<const eng::DrawVertex*>(perTile[k].data());
    uint32_t count = uint32_t(perTile[k].size());
    bool opaque = tile->opaque && std::all_of(vertices, vertices + count,
                                              [](const eng::DrawVertex& v) { return v.color.w == 255; });
    drawTriangles({tile->texture, false, opaque}, vertices, count);
  }
}

void SdlRenderer::drawTriangles(const BatchKey& key, const eng::DrawVertex* vertices, uint32_t count) {
  if (key.texture) {
    // Skipping the blend saves reading the target, which counts on a software rasteriser.
    SDL_SetTextureBlendMode(key.texture, key.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL applies a texture's sampling at once, not with the queued draws: draws already queued with
    // this texture must go out first, or they would take the new sampling too.
    SDL_ScaleMode want = key.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear, have = want;
    SDL_GetTextureScaleMode(key.texture, &have);
    if (have != want) {
      SDL_RenderFlush(renderer_);
      SDL_SetTextureScaleMode(key.texture, want);
    }
  }
  SDL_RenderGeometry(renderer_, key.texture, sdlVertices(vertices), int(count), nullptr, 0);
  ++stats_.drawCalls;
  stats_.triangles += count / 3;
}

eng::Texture2D SdlRenderer::capture() {
  render();
  eng::TargetMapping m = screenMapping();
  SDL_Rect area{int(m.offset.x), int(m.offset.y), int(std::lround(m.size.x * m.scale)),
                int(std::lround(m.size.y * m.scale))};
  eng::Texture2D picture(area.w, area.h);
  std::vector<eng::Pixel> rows(size_t(area.w) * size_t(area.h));
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, rows.data(), area.w * 4) != 0) {
    runtime_.log().debug(std::string("cannot read the screen back: ") + SDL_GetError());
    return picture;
  }
  auto out = picture.pixels();
  for (int y = 0; y < area.h; ++y)
    std::memcpy(&out[size_t(area.h - 1 - y) * area.w], &rows[size_t(y) * area.w],
                size_t(area.w) * sizeof(eng::Pixel));
  return picture;
}

bool SdlRenderer::screenshot(const std::string& pngPath) {
  std::string error;
  if (savePng(capture(), pngPath, &error)) return true;
  runtime_.log().debug("screenshot " + pngPath + " not written: " + error);
  return false;
}

void SdlRenderer::renderCamera(const eng::Camera& camera, eng::RenderTexture& target) {
  builder_.gather();
  eng::CameraView view = eng::CameraView::of(camera);
  view.target = &target;
  eng::DrawPass pass = builder_.buildPass(view, eng::TargetMapping::identity(target.size()));
  std::vector<glm::vec4> inFront;
  pass.cullHidden(inFront);
  drawPass(pass);
  SDL_SetRenderTarget(renderer_, nullptr);
}

eng::Texture2D SdlRenderer::readPixels(const eng::RenderTexture& target) {
  eng::Texture2D picture(target.width(), target.height());
  SDL_Texture* texture = pictures_->target(target);
  if (!texture) return picture;
  std::vector<eng::Pixel> rows(size_t(target.width()) * size_t(target.height()));
  SDL_SetRenderTarget(renderer_, texture);
  int ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), target.width() * 4);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (ok != 0) {
    runtime_.log().debug(std::string("cannot read a render texture back: ") + SDL_GetError());
    return picture;
  }
  auto out = picture.pixels();
  int w = target.width(), h = target.height();
  for (int y = 0; y < h; ++y)
    std::memcpy(&out[size_t(h - 1 - y) * w], &rows[size_t(y) * w], size_t(w) * sizeof(eng::Pixel));
  return picture;
}

void SdlRenderer::release(const eng::RenderTexture& target) {
  pictures_->releaseTarget(target);
  std::erase(bound_, &target);
}

}  // namespace platform
