#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/sdl/RasterWorkers.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
class Log;
class RenderTexture;
class Texture2D;
struct Sprite;
}  // namespace eng

namespace platform {

// The SDL textures behind sprites, for one renderer.
// - File pictures are rasterised on worker threads, at the raster scale (output pixels per design
//   pixel), straight alpha, linear filtering, and kept in the disk cache between runs. The pictures of
//   every shown sprite are asked for ahead (want), so that a floor's pictures are made while the
//   loading screen covers it; one drawn before its pixels are ready is waited for.
// - Small pictures share atlas pages, so that sprites of different pictures still draw in one call:
//   every texture switch breaks a batch.
// - A picture wider or taller than kTileThreshold pixels is cut into tiles, each rasterised when it
//   first comes into view.
// - Painted pictures (Texture2D) are uploaded again when their version changes; render textures get a
//   target texture each.
// File pictures no shown sprite has used for a while are released (the scenes not shown); when the
// textures pass the budget, file pictures and atlas pages not drawn in the current frame go too, least
// recently drawn first. The disk cache brings them back fast.
class PictureCache {
 public:
  static constexpr int kTileThreshold = 4096;
  static constexpr int kTileSize = 2048;
  // Atlas pages are small, so that a scene with few small pictures holds little: more pages come when
  // needed.
  static constexpr int kPageSize = 1024;
  // A file picture that no shown sprite has used for this many frames is released.
  static constexpr uint64_t kKeepFrames = 90;
  static constexpr int kAtlasMaxSide = 512;  // larger pictures get textures of their own

  struct Tile {
    eng::PixelRect rect;  // raster pixels of the whole picture
    glm::vec4 uv{0};      // u0, v0, u1, v1: its part of the picture
    SDL_Texture* texture = nullptr;
    glm::vec4 textureUv{0, 0, 1, 1};  // where it lies in its texture (an atlas page holds many)
    bool opaque = false;              // every pixel fully opaque: may be drawn without blending
    bool failed = false;
    int page = -1;                  // index in pages_ when it lives in an atlas page
    RasterWorkers::Ticket pending;  // being rasterised
  };
  struct Picture {
    std::vector<Tile> tiles;
    glm::ivec2 rasterSize{0};
    uint64_t lastDrawn = 0;
    uint64_t lastWanted = 0;  // file pictures: the last frame a shown sprite used it
    bool failed = false;
    std::string file;  // file pictures
    // Painted pictures.
    std::weak_ptr<eng::Texture2D> painted;
    uint64_t uploadedVersion = 0;
  };

  // threads: raster workers (0: every picture is rasterised on the drawing thread when drawn).
  PictureCache(SDL_Renderer* renderer, eng::Log& log, size_t budgetBytes, RasterCache disk, unsigned threads);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Output pixels per design pixel. A change by more than a quarter drops the file pictures, so that
  // they are rasterised again sharp; smaller changes are left to filtering.
  void setRasterScale(float scale);
  float rasterScale() const { return scale_; }

  // The pictures of shown sprites, asked for ahead: their tiles not yet made go to the workers (urgent:
  // wanted for this frame, before the others), and they are kept while wanted.
  void want(const std::vector<std::shared_ptr<const eng::Sprite>>& sprites, bool urgent);
  // Pictures that may be shown later (scenes loaded but hidden): rasterised into the disk cache when
  // the workers have nothing else to do, once per run, so that showing them later reads the cache.
  void warm(const std::vector<std::shared_ptr<const eng::Sprite>>& sprites);
  // Turns finished rasterisations into textures, for about the given time (at least one).
  void collect(double budgetMs);

  // The picture's tiles for drawing now, or null when it cannot be drawn (a debug line said why, once).
  Picture* find(const eng::Sprite& sprite);
  // A tile with its texture, waited for (or rasterised here) when it is not yet; null when that failed.
  const Tile* texture(Picture& picture, size_t tile);
  // The target texture a render texture is drawn into, made on first use.
  SDL_Texture* target(const eng::RenderTexture& target);
  void releaseTarget(const eng::RenderTexture& target);

  // Called once per frame, after drawing: releases pictures over the budget and forgotten paintings.
  void endFrame();
  size_t bytes() const { return bytes_; }
  size_t textureCount() const { return textures_; }
  size_t pageCount() const;
  // File pictures rasterised and held now.
  size_t pictureCount() const;
  // Rasterisations asked for and not yet made into textures.
  size_t pendingCount() const { return inFlight_.size(); }

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int top = 0;  // rows below the last shelf are free
    uint64_t lastDrawn = 0;
    int pictures = 0;  // held pictures on it: a page with none is released
  };

  Picture* fileEntry(const eng::Sprite& sprite);
  Picture* paintedEntry(const eng::Sprite& sprite);
  RasterJob jobOf(const Picture& picture, const Tile& tile) const;
  void submit(Picture& picture, Tile& tile, bool urgent);
  // A rasterisation's pixels into the tile's texture; false when there are none.
  bool finish(Picture& picture, Tile& tile, RasterResult result);
  void forget(const std::string& file);
  bool uploadPainted(Picture& picture, Tile& tile);
  bool placeInAtlas(const ArgbImage& image, Tile& tile);
  SDL_Texture* makeTexture(int w, int h, int access);
  SDL_Texture* upload(const ArgbImage& image);
  void destroy(SDL_Texture*& texture);
  void releaseFile(Picture& picture);
  void releasePage(size_t page);
  void dropFiles();

  SDL_Renderer* renderer_;
  eng::Log& log_;
  size_t budget_;
  glm::ivec2 maxTexture_{4096};
  float scale_ = 1;
  float filesScale_ = 1;  // the scale the file pictures in files_ were rasterised at
  uint64_t frame_ = 1;
  size_t bytes_ = 0, textures_ = 0;
  std::map<std::string, Picture, std::less<>> files_;
  std::vector<Page> pages_;  // a released page keeps its slot, texture null
  std::map<const eng::Texture2D*, Picture> painted_;
  std::map<const eng::RenderTexture*, SDL_Texture*> targets_;
  std::vector<std::pair<std::string, size_t>> inFlight_;
  std::set<std::string, std::less<>> warmed_;  // file and tile of each pending rasterisation
  // Last: its threads stop before what their results would go into.
  std::unique_ptr<RasterWorkers> workers_;
};

}  // namespace platform
