#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/render/Graphics.h"
#include "platform/sdl/MixerAudioOutput.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlScreenshots.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextService.h"

namespace platform {

namespace {
// A frame longer than this (a breakpoint, a dragged window) counts as this long, so nothing jumps.
constexpr float kLongestFrameSeconds = 0.1f;
// The window's icon: drawn from the content's SVG at a size window managers show well.
constexpr int kIconPixels = 128;

std::optional<ArgbImage> loadIcon(const std::filesystem::path& file, eng::Log& log) {
  std::string error;
  auto svg = SvgDocument::open(file, error);
  if (!svg) {
    log.error("the window has no icon: " + error);
    return std::nullopt;
  }
  glm::ivec2 size(kIconPixels);
  return svg->render(size, glm::ivec2(0), size);
}

// glibc gives each thread that allocates its own heap arena, up to eight per core, and an arena keeps
// what was freed in it. The raster workers and the GL driver's threads made a dozen or more, each
// holding megabytes between pictures: two arenas hold the same work in about 35 MB less.
constexpr int kHeapArenas = 2;
}  // namespace

SdlBackend::SdlBackend(Options options) : options_(options) {
  // Before the backend starts any thread, so that no arena is made beyond the limit.
  mallopt(M_ARENA_MAX, kHeapArenas);
}

std::string_view SdlBackend::title(std::string_view language) {
  return language == "zh" ? "电梯小屋" : "Lift House";
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::attach(eng::Runtime& rt) {
  SdlWindow::Options windowOptions;
  windowOptions.fullscreen = options_.fullscreen;
  if (options_.size) windowOptions.size = *options_.size;
  windowOptions.title = std::string(title(rt.device().language()));
  windowOptions.icon = loadIcon(std::filesystem::path(rt.config().contentDir) / "dollhouse.svg", rt.log());
  window_ = std::make_unique<SdlWindow>(windowOptions);
  renderer_ = std::make_unique<SdlRenderer>(*window_, rt, rt.graphics());
  rt.log().debug(std::string("renderer: ") + std::string(renderer_->driverName()));
  try {
    text_ = std::make_unique<TextService>(rt, rt.graphics());
  } catch (const std::exception& e) {
    rt.log().error(std::string("texts are not drawn: ") + e.what());
  }

  std::string error;
  if (auto mixer = MixerAudioOutput::open({}, error)) {
    rt.audio().setOutput(std::move(mixer));
  } else {
    // The game plays on without sound; sounds still end after their length on the virtual clock.
    rt.log().error("no sound device (" + error + "); playing without sound");
  }

  // The game keeps its design screen and the window letterboxes it, whatever shape the window takes.
  input_ = std::make_unique<SdlInput>(
      [this, &rt] { return ScreenMapping::ofWindow(window_->handle(), rt.device().screenSize()); },
      SdlInput::Options{.screenFollowsWindow = false});
  screenshots_ = std::make_unique<SdlScreenshots>(*renderer_);
  rt.onDraw.add([this] { renderer_->drawFrame(); });
}

void SdlBackend::detach(eng::Runtime& rt) {
  rt.onDraw.clear();
  rt.audio().setOutput(rt.audio().makeVirtualOutput());
  screenshots_.reset();
  input_.reset();
  text_.reset();
  renderer_.reset();
  window_.reset();
}

bool SdlBackend::pollEvents(eng::Runtime& rt) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    if (window_->handleEvent(event)) continue;
    input_->handle(event, rt);
  }
  return open && !rt.quitRequested();
}

float SdlBackend::nextFrameDelta() {
  auto now = Clock::now();
  if (lastFrame_) {
    auto due = *lastFrame_ +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds));
    if (now < due) {
      std::this_thread::sleep_until(due);
      now = Clock::now();
    }
  }
  float delta = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : 1.0f / 60.0f;
  lastFrame_ = now;
  return std::clamp(delta, 0.0f, kLongestFrameSeconds);
}

std::optional<double> SdlBackend::lastRenderMs() const {
  if (!renderer_) return std::nullopt;
  return renderer_->lastFrameMs();
}

std::optional<double> SdlBackend::lastPresentMs() const {
  if (!renderer_) return std::nullopt;
  return renderer_->lastPresentMs();
}

ScreenshotProvider* SdlBackend::screenshots() { return screenshots_.get(); }

}  // namespace platform
