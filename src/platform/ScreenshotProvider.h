#pragma once
#include <filesystem>

namespace platform {

// Saves the last drawn frame as a PNG file. Offered by a backend that draws (Backend::screenshots()).
class ScreenshotProvider {
 public:
  virtual ~ScreenshotProvider() = default;
  // Draws the frame as it stands without saving it, so that what the screen shows of each renderer
  // (its Sighting, in dumps) is of this frame.
  virtual void draw() = 0;
  // Writes the picture; throws std::runtime_error naming the file when it cannot be written.
  virtual void writePng(const std::filesystem::path& file) = 0;
};

}  // namespace platform
