#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Straight-alpha pixels as SDL's ARGB8888 format holds them (one 32-bit word per pixel, top row first).
struct ArgbImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// Turns premultiplied pixels (Cairo's ARGB32) into straight alpha, in place, and gives fully transparent
// pixels the colour of their opaque neighbours, so that linear filtering at a picture's edge blends
// towards the edge's own colour instead of towards black.
void unpremultiply(ArgbImage& image);

// An SVG file, parsed once and kept so that parts of it (tiles) can be rasterised when first needed.
class SvgDocument {
 public:
  // Null, with the reason in error, when the file cannot be read or parsed.
  static std::unique_ptr<SvgDocument> open(const std::filesystem::path& file, std::string& error);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  // Rasterises the whole document stretched to fullSize pixels, and returns the part of it that starts
  // at offset and has the given size, straight alpha.
  ArgbImage render(glm::ivec2 fullSize, glm::ivec2 offset, glm::ivec2 size) const;

 private:
  explicit SvgDocument(void* handle) : handle_(handle) {}
  void* handle_;  // RsvgHandle, released in the destructor
};

}  // namespace platform
