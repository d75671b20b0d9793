// The floor thumbnail files: only a whole PNG of 480 x 270 is read; writing replaces a file whole or
// leaves the old one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sdl/PngIo.h"
#include "scenes/ThumbnailFile.h"

namespace {

namespace fs = std::filesystem;
using game::ThumbnailFile;

std::vector<uint8_t> pngOf(int w, int h, eng::Pixel colour) {
  eng::Texture2D picture(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture.setPixel(x, y, colour);
  return platform::encodePng(picture);
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ThumbnailFolder : public ::testing::Test {
 protected:
  ThumbnailFolder() { fs::create_directories(dir); }
  ~ThumbnailFolder() override { fs::remove_all(dir); }
  void write(const fs::path& file, std::span<const uint8_t> bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  fs::path dir = fs::temp_directory_path() / ("dollhouse-thumbs-" + std::to_string(::getpid()));
};

TEST_F(ThumbnailFolder, OnlyAWholePngOfTheThumbnailSizeIsRead) {
  const std::vector<uint8_t> good = pngOf(480, 270, {10, 200, 30, 255});
  std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 8);
  std::string text = "not a picture at all";
  // The whole file but for the last 6 bytes: the end chunk's header is cut.
  std::vector<uint8_t> cutInChunk(good.begin(), good.end() - 6);
  std::vector<uint8_t> noEnd(good.begin(), good.end() - 12);
  // The chunks hold together but the compressed pixels are noise.
  std::vector<uint8_t> spoilt = good;
  for (size_t i = 41 + 8; i < spoilt.size() - 20; ++i) spoilt[i] = uint8_t(i * 37);
  struct Case {
    const char* name;
    std::optional<std::vector<uint8_t>> bytes;  // none: no file
    const char* why;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "no file"},
      {"empty", std::vector<uint8_t>{}, "not a PNG"},
      {"text", std::vector<uint8_t>(text.begin(), text.end()), "not a PNG"},
      {"signature only", headerOnly, "the PNG is cut short"},
      {"truncated", truncated, "the PNG is cut short"},
      {"cut inside a chunk's header (the decoder spun on it)", cutInChunk, "the PNG is cut short"},
      {"no end chunk", noEnd, "the PNG is cut short"},
      {"spoilt pixels", spoilt, "the PNG cannot be decoded"},
      {"wrong size", pngOf(270, 480, {0, 0, 0, 255}), "a picture of 270x480, not 480x270"},
      {"screen sized", pngOf(960, 540, {0, 0, 0, 255}), "a picture of 960x540, not 480x270"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path file = dir / "1.mpng";
    fs::remove(file);
    if (c.bytes) write(file, *c.bytes);
    std::string why;
    EXPECT_FALSE(ThumbnailFile::Load(file, &why));
    EXPECT_EQ(why, c.why);
  }

  write(dir / "2.mpng", good);
  std::optional<eng::Texture2D> read = ThumbnailFile::Load(dir / "2.mpng");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), glm::ivec2(480, 270));
  EXPECT_EQ(read->getPixel(479, 0), eng::Pixel(10, 200, 30, 255));
}

TEST_F(ThumbnailFolder, WritingReplacesTheFileWholeOrLeavesTheOldOne) {
  fs::path file = dir / "3.mpng";
  const std::vector<uint8_t> first = pngOf(480, 270, {1, 2, 3, 255});
  const std::vector<uint8_t> second = pngOf(480, 270, {200, 100, 50, 255});
  ASSERT_TRUE(ThumbnailFile::WriteAtomically(file, first));
  ASSERT_TRUE(ThumbnailFile::WriteAtomically(file, second));
  EXPECT_EQ(ThumbnailFile::Load(file)->getPixel(0, 0), eng::Pixel(200, 100, 50, 255));
  EXPECT_FALSE(fs::exists(dir / "3.mpng.part"));

  // The file beside it cannot be made (a folder stands there, as a full or read-only disk refuses it):
  // the old thumbnail stays whole.
  fs::create_directories(dir / "3.mpng.part" / "in the way");
  std::string error;
  EXPECT_FALSE(ThumbnailFile::WriteAtomically(file, first, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(readAll(file), std::string(second.begin(), second.end()));

  // No folder to write into at all.
  EXPECT_FALSE(ThumbnailFile::WriteAtomically(dir / "no such folder" / "4.mpng", first, &error));
  EXPECT_FALSE(fs::exists(dir / "no such folder"));
}

}  // namespace
