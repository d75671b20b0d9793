/*
 * Converts between bottom-first Texture2D pictures and top-first image files, in memory or on
 * disk. Saving flips the rows into a temporary buffer, wraps it in an SDL surface and lets
 * SDL_image write PNG bytes into a vector, which savePng then puts in a file. Both loading
 * functions hand SDL_image's surface to one helper that converts it to RGBA, flips the rows back
 * and frees it.
 */
#include "platform/sdl/PngIo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace platform {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface sharing the picture's pixels in file order (top row first).
SurfacePtr surfaceOf(const eng::Texture2D& picture, std::vector<eng::Pixel>& topFirst) {
  int w = picture.width(), h = picture.height();
  topFirst.resize(size_t(w) * size_t(h));
  auto rows = picture.pixels();
  // Flips the rows: with h 3, file row 0 comes from picture row 2 and file row 2 from picture row
  // 0.
  for (int y = 0; y < h; ++y)
    std::memcpy(&topFirst[size_t(y) * w], &rows[size_t(h - 1 - y) * w], size_t(w) * sizeof(eng::Pixel));
  return SurfacePtr(
      SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32));
}

// Takes ownership of the surface and frees it even when the conversion fails. Null is accepted, so
// a failed load can be passed straight in.
std::optional<eng::Texture2D> pictureOf(SDL_Surface* loaded) {
  if (!loaded) return std::nullopt;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  eng::Texture2D picture(rgba->w, rgba->h);
  auto rows = picture.pixels();
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&rows[size_t(rgba->h - 1 - y) * rgba->w],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(rgba->w) * sizeof(eng::Pixel));
  SDL_UnlockSurface(rgba.get());
  return picture;
}

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* vectorWriter(std::vector<uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* ctx) -> Sint64 {
    return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
  };
  // The stream can only append, so nothing moves: a seek from the current position or the end
  // answers with the vector's size, which also serves SDL_RWtell, and a seek from the start is
  // refused.
  rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? Sint64(v->size()) : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    v->insert(v->end(), bytes, bytes + size * count);
    // SDL expects the number of objects written, not the number of bytes.
    return count;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    // Frees the stream alone; the vector belongs to the caller, who reads it after the close.
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

}  // namespace

std::vector<uint8_t> encodePng(const eng::Texture2D& picture) {
  std::vector<uint8_t> bytes;
  if (picture.width() <= 0 || picture.height() <= 0) return bytes;
  std::vector<eng::Pixel> topFirst;
  SurfacePtr surface = surfaceOf(picture, topFirst);
  SDL_RWops* out = surface ? vectorWriter(bytes) : nullptr;
  // The 1 makes SDL_image close the stream. Bytes written before a failure are dropped, because
  // callers take an empty vector to mean failure.
  if (!out || IMG_SavePNG_RW(surface.get(), out, 1) != 0) bytes.clear();
  return bytes;
}

bool savePng(const eng::Texture2D& picture, const std::filesystem::path& file, std::string* error) {
  std::vector<uint8_t> bytes = encodePng(picture);
  if (bytes.empty()) {
    if (error) *error = std::string("cannot encode the picture: ") + SDL_GetError();
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.close();
  // Checked after the close, so that a failed open, a short write and an error in flushing the
  // last buffered bytes all end up here.
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::optional<eng::Texture2D> loadPicture(const std::filesystem::path& file) {
  return pictureOf(IMG_Load(file.c_str()));
}

std::optional<eng::Texture2D> decodePicture(std::span<const uint8_t> bytes) {
  // SDL gives no stream for an empty span, which then becomes an empty result. The 1 below closes
  // the stream whether or not decoding succeeds.
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  return pictureOf(in ? IMG_Load_RW(in, 1) : nullptr);
}

}  // namespace platform
