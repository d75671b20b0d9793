/*
 * Draws picture files into one texture and grows a white shape around its opaque pixels. For the
 * growth, outlineOf marks opaque pixels with 0 and the others with a huge value, then runs
 * distance1d down the columns and along the rows of that result. Two one-dimensional passes are
 * enough because squared distances along x and y add up. The distance to the nearest opaque pixel
 * then becomes alpha.
 */
#include "furniture/outline/OutlinePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/PictureRaster.h"

namespace game::outline {

namespace {

// Straight-alpha "over" of a source pixel onto a destination pixel.
eng::Pixel over(eng::Pixel dst, uint32_t argb) {
  const float sa = float((argb >> 24) & 0xff) / 255.0f;
  // Leaving here also keeps oa above zero, which the division in channel needs.
  if (sa <= 0) return dst;
  const float da = float(dst.w) / 255.0f;
  // Half opaque over half opaque gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
  const float oa = sa + da * (1 - sa);
  auto channel = [&](float s, float d) { return (s * sa + d * da * (1 - sa)) / oa; };
  const float sr = float((argb >> 16) & 0xff), sg = float((argb >> 8) & 0xff), sb = float(argb & 0xff);
  return eng::Pixel(uint8_t(std::lround(channel(sr, dst.x))), uint8_t(std::lround(channel(sg, dst.y))),
                    uint8_t(std::lround(channel(sb, dst.z))), uint8_t(std::lround(oa * 255)));
}

// A distance no pixel of a picture reaches: stands for "no opaque pixel on this line".
constexpr float kFar = 1e20f;

// One row or column of the exact squared distance transform: the lower envelope of the parabolas
// rooted at every sample.
void distance1d(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z) {
  // v lists the roots of the parabolas in the envelope, and parabola k is the lowest from z[k] to
  // z[k + 1], so z needs one slot more than v. n must be at least 1.
  int k = 0;
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1; q < n; ++q) {
    float s = 0;
    while (true) {
      const int p = v[size_t(k)];
      // Where the parabolas rooted at q and p cross: with f zero at both 0 and 4, s = 16 / 8 = 2,
      // halfway between them.
      s = ((f[q] + float(q) * float(q)) - (f[p] + float(p) * float(p))) / float(2 * q - 2 * p);
      if (s > z[size_t(k)] || k == 0) break;
      // The new parabola is already lower where parabola k begins, so k has no stretch left and is
      // dropped.
      --k;
    }
    if (s <= z[size_t(k)]) {  // k == 0 and the new parabola wins everywhere
      v[0] = q;
      z[1] = kFar;
      continue;
    }
    ++k;
    v[size_t(k)] = q;
    z[size_t(k)] = s;
    z[size_t(k) + 1] = kFar;
  }
  k = 0;
  // Roots and spans are in rising order, so k only moves forward and the pass stays linear in n.
  for (int q = 0; q < n; ++q) {
    while (z[size_t(k) + 1] < float(q)) ++k;
    const int p = v[size_t(k)];
    d[q] = float(q - p) * float(q - p) + f[p];
  }
}

}  // namespace

eng::Texture2D compose(glm::ivec2 size, const std::vector<Layer>& layers, std::vector<std::string>* errors) {
  eng::Texture2D out(std::max(size.x, 1), std::max(size.y, 1));
  for (const Layer& layer : layers) {
    if (layer.pixelSize.x <= 0 || layer.pixelSize.y <= 0) continue;
    std::string error;
    auto image =
        platform::rasterisePicture(layer.file, layer.pixelSize, glm::ivec2(0), layer.pixelSize, error);
    if (!image) {
      if (errors) errors->push_back(layer.file.string() + ": " + error);
      continue;
    }
    for (int row = 0; row < image->height; ++row) {
      // The raster's rows run top first; the texture's bottom first.
      const int y = layer.offset.y + (image->height - 1 - row);
      if (y < 0 || y >= out.height()) continue;
      for (int col = 0; col < image->width; ++col) {
        const int x = layer.offset.x + col;
        if (x < 0 || x >= out.width()) continue;
        const uint32_t argb = image->pixels[size_t(row) * size_t(image->width) + size_t(col)];
        out.setPixel(x, y, over(out.getPixel(x, y), argb));
      }
    }
  }
  return out;
}

eng::Texture2D outlineOf(const eng::Texture2D& picture, float lineWidth, float softness) {
  const int w = picture.width(), h = picture.height();
  std::vector<float> dist(size_t(w) * size_t(h));
  auto pixels = picture.pixels();
  for (size_t i = 0; i < dist.size(); ++i) dist[i] = pixels[i].w >= 128 ? 0.0f : kFar;

  // Columns and rows share these buffers, so they are sized for the longer side.
  const int n = std::max(w, h);
  const size_t len = static_cast<size_t>(n);
  std::vector<float> f(len), d(len), z(len + 1);
  std::vector<int> v(len);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[size_t(y)] = dist[size_t(y) * size_t(w) + size_t(x)];
    distance1d(f.data(), d.data(), h, v, z);
    for (int y = 0; y < h; ++y) dist[size_t(y) * size_t(w) + size_t(x)] = d[size_t(y)];
  }
  for (int y = 0; y < h; ++y) {
    float* rowp = dist.data() + size_t(y) * size_t(w);
    // The row is copied first because distance1d writes its result over the same row while still
    // reading its input.
    std::copy(rowp, rowp + w, f.begin());
    distance1d(f.data(), rowp, w, v, z);
  }

  eng::Texture2D out(w, h);
  // The floor avoids a division by zero and turns a softness of 0 into a hard edge.
  const float fade = std::max(softness, 0.001f);
  auto outPixels = out.pixels();
  for (size_t i = 0; i < dist.size(); ++i) {
    const float r = std::sqrt(dist[i]);
    // With a line width of 12 and a softness of 4, distance 8 gives alpha 1, distance 10 gives 0.5
    // and distance 12 gives 0.
    const float a = std::clamp((lineWidth - r) / fade, 0.0f, 1.0f);
    outPixels[i] = eng::Pixel(255, 255, 255, uint8_t(std::lround(a * 255)));
  }
  out.apply();
  return out;
}

}  // namespace game::outline
