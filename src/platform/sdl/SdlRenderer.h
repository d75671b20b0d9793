#pragma once
#include <chrono>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/RenderScale.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
class Graphics;
class Runtime;
class Scene;
}  // namespace eng

namespace platform {

class SdlWindow;

// Draws a runtime's cameras into its window with SDL's renderer: the accelerated one when it can be
// made, else the software one (with a log line). Pictures are rasterised on worker threads ahead of
// their first draw and kept in a PictureCache (small ones share atlas pages). Each camera's draw list, culled
// and sorted by the engine, is batched by texture and drawn with SDL_RenderGeometry: upright pictures at
// their own size are snapped to whole pixels and sampled nearest (sharp, and cheap on a software rasteriser),
// turned or scaled ones filtered linearly. Also the runtime's GraphicsDevice: render textures, read-back.
class SdlRenderer : public eng::GraphicsDevice {
 public:
  struct Options {
    bool vsync = true;
    bool software = false;                   // skip the accelerated renderer
    size_t textureBudgetBytes = 128u << 20;  // file pictures beyond this are released when not drawn
    // Rasterised pictures kept between runs (empty: none); the XDG cache folder by default.
    std::filesystem::path rasterCacheFolder = RasterCache::defaultFolder().value_or(std::filesystem::path());
    unsigned rasterThreads = RasterWorkers::defaultThreads();
    // Frames that run over their time are drawn at a lower resolution and scaled up (RenderScale).
    bool autoScale = true;
    // Pictures are prepared and kept this many views around the cameras' views (negative: every
    // picture of the shown scenes); see eng::DrawListBuilder::setAheadViews.
    float aheadViews = 1;
  };
  struct Stats {
    size_t passes = 0, items = 0, drawCalls = 0, triangles = 0;
    size_t textureBytes = 0, textures = 0;
    size_t pictures = 0;    // file pictures rasterised and held
    size_t pending = 0;     // rasterisations asked for and not yet textures
    float renderScale = 1;  // share of the window's resolution the screen was drawn at
  };

  // Registers itself as the graphics' device. Throws std::runtime_error when no renderer can be made.
  SdlRenderer(SdlWindow& window, eng::Runtime& runtime, eng::Graphics& graphics, Options options);
  SdlRenderer(SdlWindow& window, eng::Runtime& runtime, eng::Graphics& graphics)
      : SdlRenderer(window, runtime, graphics, Options{}) {}
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  SDL_Renderer* handle() const { return renderer_; }
  // SDL's name of the renderer in use ("opengl", "software", ...).
  std::string_view driverName() const { return driver_; }
  bool accelerated() const { return accelerated_; }

  // See eng::DrawListBuilder::setCullHidden: on unless a test compares the pictures.
  void setCullHidden(bool on) { builder_.setCullHidden(on); }

  // Draws every live camera and shows the frame. Hook it to the runtime's onDraw.
  void drawFrame();
  // Draws the frame into the window's back buffer without showing it.
  void render();
  // Milliseconds the last frame took to build its draw list and hand it to SDL (not waiting for the GPU
  // to finish, nor for the screen's refresh).
  double lastFrameMs() const { return lastFrameMs_; }
  // Milliseconds the last drawFrame spent showing the frame: where a software rasteriser does its work
  // (and where vsync waits).
  double lastPresentMs() const { return lastPresentMs_; }
  RenderScale& renderScale() { return scale_; }
  const Stats& lastStats() const { return stats_; }

  // The frame as it stands (drawn afresh), the screen's part of the window, rows bottom first.
  eng::Texture2D capture();
  // capture() written as a PNG file; false, with a debug line naming the file, when it cannot be written.
  bool screenshot(const std::string& pngPath);

  // Where the game's screen lies in the window's pixels now, and window points as screen points.
  eng::TargetMapping screenMapping() const;
  glm::vec2 windowToScreen(glm::vec2 windowPoint) const;

  // ---- eng::GraphicsDevice
  void renderCamera(const eng::Camera& camera, eng::RenderTexture& target) override;
  eng::Texture2D readPixels(const eng::RenderTexture& target) override;
  void release(const eng::RenderTexture& target) override;

 private:
  // How a run of items is drawn.
  struct BatchKey {
    SDL_Texture* texture = nullptr;  // null: flat colour
    bool nearest = false;            // nearest sampling instead of linear filtering
    bool opaque = false;             // drawn without blending
  };
  // What an item is drawn with.
  struct Binding {
    SDL_Texture* texture = nullptr;            // null: flat colour (or nothing, when skip)
    PictureCache::Picture* picture = nullptr;  // file or painted pictures
    const PictureCache::Tile* tile = nullptr;  // single-texture pictures; null for tiled ones
    bool skip = false;                         // nothing to draw
  };
  // Milliseconds a frame spends at most turning finished rasterisations into textures.
  static constexpr double kUploadBudgetMs = 4;

  // Asks for the pictures of the frame and of the scenes shown, and takes in the finished ones.
  void prepare(const eng::DrawList& list);
  Binding resolve(const eng::DrawItem& item, const eng::RenderTexture* drawingInto);
  void drawList(const eng::DrawList& list);
  void drawPass(eng::DrawPass& pass);
  void drawTiled(const eng::DrawPass& pass, const eng::DrawItem& item, PictureCache::Picture& picture);
  void drawTriangles(const BatchKey& key, const eng::DrawVertex* vertices, uint32_t count);
  void bind(eng::RenderTexture& target);
  // The texture a lowered render scale draws the screen into, made at the given size.
  SDL_Texture* scaledTarget(glm::ivec2 size);

  SdlWindow& window_;
  eng::Runtime& runtime_;
  eng::Graphics& graphics_;
  SDL_Renderer* renderer_ = nullptr;
  std::string driver_;
  bool accelerated_ = false;
  std::unique_ptr<PictureCache> pictures_;
  eng::DrawListBuilder builder_;
  std::vector<eng::RenderTexture*> bound_;  // targets that read back through this renderer
  double lastFrameMs_ = 0, lastPresentMs_ = 0;
  Stats stats_;
  RenderScale scale_;
  std::vector<const eng::Scene*> knownScenes_;  // the loaded scenes when their hidden pictures were warmed
  std::optional<std::chrono::steady_clock::time_point> lastDrawStart_;
  SDL_Texture* scaled_ = nullptr;
  glm::ivec2 scaledSize_{0};
  // While a frame is drawn at a lowered scale: the texture the screen's passes go into, and the scale.
  SDL_Texture* screenTarget_ = nullptr;
  float screenScale_ = 1;
};

}  // namespace platform
