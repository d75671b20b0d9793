// The floor thumbnail reader: any bytes a file in the data folder may hold. It either refuses them with
// a reason or gives a picture of exactly the thumbnail size, and never reads past what it was given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzExpect.h"
#include "scenes/ThumbnailFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  std::optional<eng::Texture2D> picture =
      game::ThumbnailFile::Decode(std::span<const uint8_t>(data, size), &why);
  if (!picture) {
    fuzz::expect(!why.empty(), "refused without a reason");
    return 0;
  }
  fuzz::expect(
      picture->width() == game::ThumbnailFile::kWidth && picture->height() == game::ThumbnailFile::kHeight,
      "a picture of another size was taken as a thumbnail");
  fuzz::expect(picture->pixels().size() == size_t(picture->width()) * size_t(picture->height()),
               "the picture's pixels do not fill its size");
  return 0;
}
