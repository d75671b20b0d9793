#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Texture2D;
class RenderTexture;

// Design pixels per world unit: the 1920x1080 design screen shows 10.8 world units of height.
inline constexpr float kPixelsPerUnit = 100.0f;

// A picture as the engine knows it: where its pixels come from, its size and its pivot. The pixels
// themselves are the backend's business: it rasterises a file the first time the picture is drawn.
// Exactly one source is set: a file (SVG or PNG), a painted Texture2D, or a RenderTexture.
struct Sprite {
  std::string path;            // resource path ("Floor1/sofa"), or a name for a picture made at run time
  std::filesystem::path file;  // the SVG or PNG file
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<RenderTexture> renderTexture;

  glm::vec2 pixelSize{0};  // design pixels: an SVG's width and height, a bitmap's size
  glm::vec2 pivot{0.5f};   // the point the node sits on, 0..1 of the size from the bottom-left
  float pixelsPerUnit = kPixelsPerUnit;
  // The art states that every pixel of the picture is fully opaque outside the holes (the content
  // check holds the picture to it): what it covers need not be drawn. Holes in picture coordinates
  // (u0, v0, u1, v1; v down from the top row): a wall's windows.
  bool opaque = false;
  std::vector<glm::vec4> holes;

  // Size in world units.
  glm::vec2 size() const { return pixelSize / pixelsPerUnit; }
  bool isFile() const { return !file.empty(); }

  // A sprite over the whole of a painted picture or a render target.
  static std::shared_ptr<Sprite> ofTexture(std::shared_ptr<Texture2D> texture,
                                           glm::vec2 pivot = glm::vec2(0.5f),
                                           float pixelsPerUnit = kPixelsPerUnit);
  static std::shared_ptr<Sprite> ofRenderTexture(std::shared_ptr<RenderTexture> target,
                                                 glm::vec2 pivot = glm::vec2(0.5f),
                                                 float pixelsPerUnit = kPixelsPerUnit);
};

// A picture file's size in design pixels without decoding it: an SVG's width and height attributes
// (px, or pt/mm/cm/in at 96 dpi; the viewBox when they are missing or relative), a PNG's header.
// None when the file cannot be read or holds neither.
std::optional<glm::vec2> readPictureSize(const std::filesystem::path& file);

// The same for the text of an SVG document.
std::optional<glm::vec2> svgDocumentSize(std::string_view svg);

}  // namespace eng
