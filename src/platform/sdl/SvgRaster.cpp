#include "platform/sdl/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <cstring>

namespace platform {

void unpremultiply(ArgbImage& image) {
  const int w = image.width, h = image.height;
  uint32_t* px = image.pixels.data();
  for (int i = 0, n = w * h; i < n; ++i) {
    uint32_t p = px[i];
    uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    auto channel = [&](int shift) {
      return std::min<uint32_t>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a);
    };
    px[i] = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
  }
  // Transparent pixels next to visible ones take their colour (alpha stays 0). Neighbours are only read
  // where visible, and those are never written, so one pass in place is exact.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t& p = px[y * w + x];
      if (p >> 24) continue;
      uint32_t r = 0, g = 0, b = 0, n = 0;
      auto take = [&](int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        uint32_t q = px[ny * w + nx];
        if (!(q >> 24)) return;
        r += (q >> 16) & 0xff, g += (q >> 8) & 0xff, b += q & 0xff, ++n;
      };
      take(x - 1, y), take(x + 1, y), take(x, y - 1), take(x, y + 1);
      if (n) p = (r / n) << 16 | (g / n) << 8 | (b / n);
    }
}

std::unique_ptr<SvgDocument> SvgDocument::open(const std::filesystem::path& file, std::string& error) {
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &err);
  if (!handle) {
    error = err ? err->message : "cannot read the file";
    if (err) g_error_free(err);
    // librsvg's XML messages end in a line break; the error goes into a line of its own.
    while (!error.empty() && std::isspace(static_cast<unsigned char>(error.back()))) error.pop_back();
    return nullptr;
  }
  rsvg_handle_set_dpi(handle, 96);
  return std::unique_ptr<SvgDocument>(new SvgDocument(handle));
}

SvgDocument::~SvgDocument() { g_object_unref(static_cast<RsvgHandle*>(handle_)); }

ArgbImage SvgDocument::render(glm::ivec2 fullSize, glm::ivec2 offset, glm::ivec2 size) const {
  ArgbImage out;
  out.width = size.x;
  out.height = size.y;
  out.pixels.assign(size_t(size.x) * size_t(size.y), 0);
  // Cairo draws straight into our buffer when its stride matches 4 bytes a pixel (always for ARGB32).
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, size.x);
  if (stride != size.x * 4) return out;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(out.pixels.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, stride);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, -offset.x, -offset.y);
  RsvgRectangle viewport{0, 0, double(fullSize.x), double(fullSize.y)};
  GError* err = nullptr;
  rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, &err);
  if (err) g_error_free(err);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  unpremultiply(out);
  return out;
}

}  // namespace platform
