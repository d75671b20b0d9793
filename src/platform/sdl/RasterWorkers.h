#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/RasterCache.h"
#include "platform/sdl/SvgRaster.h"

namespace platform {

// A part of a picture file to be rasterised: the file drawn at fullSize pixels, the part at offset.
struct RasterJob {
  std::filesystem::path file;
  glm::ivec2 fullSize{0}, offset{0}, size{0};
  float scale = 1;
};

struct RasterResult {
  std::optional<ArgbImage> image;  // none: the file could not be read (error says why)
  std::string error;
  bool opaque = false;  // every pixel fully opaque
  bool fromCache = false;
};

// Rasterises pictures on worker threads, read from the disk cache when it holds them and written to it
// when not. Only pixels are made here: SDL textures are made on the thread that draws.
class RasterWorkers {
 public:
  struct Pending;
  using Ticket = std::shared_ptr<Pending>;

  // threads 0: every job runs when it is waited for, on the waiting thread.
  RasterWorkers(RasterCache cache, unsigned threads);
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  // Queues a job; urgent ones (wanted for the frame being drawn) go before the others.
  Ticket submit(RasterJob job, bool urgent);
  // Queues a job for the disk cache only, done when no other job waits; its pixels are not kept.
  void warm(RasterJob job);
  bool ready(const Ticket& ticket) const;
  // A queued job moves to the front.
  void hurry(const Ticket& ticket);
  // A queued job leaves the queue; one already running finishes and its result is dropped.
  void cancel(const Ticket& ticket);
  // The result: at once when done, made here when no worker has started it, else when it is done.
  RasterResult take(const Ticket& ticket);

  // The work itself: the cache, else the file.
  static RasterResult run(const RasterCache& cache, const RasterJob& job);
  // A sensible number of workers for this machine: the cores this process may run on but one (the
  // drawing thread helps too), at least one, at most eight.
  static unsigned defaultThreads();

 private:
  void work();

  RasterCache cache_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Ticket> queue_;
  std::deque<RasterJob> idle_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace platform
