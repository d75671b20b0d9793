#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/sdl/SvgRaster.h"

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
// - A file picture is rasterised the first time it is drawn, at the raster scale (output pixels per
//   design pixel), straight alpha, linear filtering.
// - Small pictures share atlas pages, so that sprites of different pictures still draw in one call:
//   every texture switch breaks a batch.
// - A picture wider or taller than kTileThreshold pixels is cut into tiles, each rasterised when it
//   first comes into view.
// - Painted pictures (Texture2D) are uploaded again when their version changes; render textures get a
//   target texture each.
// When the textures pass the budget, file pictures and atlas pages not drawn in the current frame are
// released, least recently drawn first; they are rasterised again when next seen.
class PictureCache {
 public:
  static constexpr int kTileThreshold = 4096;
  static constexpr int kTileSize = 2048;
  static constexpr int kPageSize = 2048;
  static constexpr int kAtlasMaxSide = 512;  // larger pictures get textures of their own

  struct Tile {
    eng::PixelRect rect;  // raster pixels of the whole picture
    glm::vec4 uv{0};      // u0, v0, u1, v1: its part of the picture
    SDL_Texture* texture = nullptr;
    glm::vec4 textureUv{0, 0, 1, 1};  // where it lies in its texture (an atlas page holds many)
    bool opaque = false;              // every pixel fully opaque: may be drawn without blending
    bool failed = false;
    int page = -1;  // index in pages_ when it lives in an atlas page
  };
  struct Picture {
    std::vector<Tile> tiles;
    glm::ivec2 rasterSize{0};
    uint64_t lastDrawn = 0;
    bool failed = false;
    // File pictures: the file, and its parsed SVG while tiles remain to be rasterised.
    std::string file;
    std::unique_ptr<SvgDocument> svg;
    // Painted pictures.
    std::weak_ptr<eng::Texture2D> painted;
    uint64_t uploadedVersion = 0;
  };

  PictureCache(SDL_Renderer* renderer, eng::Log& log, size_t budgetBytes);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Output pixels per design pixel. A change by more than a quarter drops the file pictures, so that
  // they are rasterised again sharp; smaller changes are left to filtering.
  void setRasterScale(float scale);
  float rasterScale() const { return scale_; }

  // The picture's tiles for drawing now, or null when it cannot be drawn (a debug line said why, once).
  Picture* find(const eng::Sprite& sprite);
  // A tile with its texture, rasterised now when it is not yet; null when that failed.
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

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int top = 0;  // rows below the last shelf are free
    uint64_t lastDrawn = 0;
  };

  Picture* fileEntry(const eng::Sprite& sprite);
  Picture* paintedEntry(const eng::Sprite& sprite);
  bool rasteriseFile(Picture& picture, Tile& tile);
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
};

}  // namespace platform
