// Picture files without a window: sizes read from headers, sidecar pivots, PNG encoding, and the
// straight-alpha conversion of rasterised pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "platform/sdl/PngIo.h"
#include "platform/sdl/SvgRaster.h"

namespace {

namespace fs = std::filesystem;

// Checks how picture files become sizes, pivots and pixels, with no window involved. The size
// parser and the alpha conversion are called on data in memory, and PNG bytes go through an encode
// and decode round trip. For sprites, real files are written into a temporary content folder and
// asked for by name through the sprite cache, which combines the picture's own size with the pivot
// in a sidecar beside it.
TEST(PictureFile, SvgSizeInDesignPixels) {
  struct Case {
    const char* svg;
    std::optional<glm::vec2> size;
  };
  // Percentages give way to the viewBox, and a missing side follows its proportions: width 200
  // with a 40 by 20 box gives height 100. Units convert at 96 pixels to the inch, so 72pt and 1in
  // are both 96. An attribute that merely ends in "width" must not match.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="140" viewBox="0 0 320 140">)",
       glm::vec2(320, 140)},
      {R"(<?xml version="1.0"?><!-- a comment --><svg width="250px" height='120.5px'>)",
       glm::vec2(250, 120.5f)},
      {R"(<svg viewBox="0 0 90 130">)", glm::vec2(90, 130)},
      {R"(<svg width="100%" height="100%" viewBox="0,0,40,20">)", glm::vec2(40, 20)},
      {R"(<svg width="200" viewBox="0 0 40 20">)", glm::vec2(200, 100)},
      {R"(<svg width="72pt" height="1in">)", glm::vec2(96, 96)},
      {R"(<svg stroke-width="4" height="50" width="60">)", glm::vec2(60, 50)},
      {R"(<svg width="100%">)", std::nullopt},
      {R"(<html width="10" height="10">)", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    EXPECT_EQ(eng::svgDocumentSize(c.svg), c.size);
  }
}

class PictureFolder : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the runtime exists before its folder does;
  // files come later, from the tests.
  PictureFolder() { fs::create_directories(dir / "resources" / "Art"); }
  ~PictureFolder() override { fs::remove_all(dir); }
  void write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // sprite is requested.
    std::ofstream(dir / "resources" / "Art" / name, std::ios::binary) << text;
  }

  // Declared first because the runtime takes its paths from it, and the sprite cache in turn needs
  // the runtime.
  fs::path dir = fs::temp_directory_path() / ("dollhouse-pictures-" + std::to_string(::getpid()));
  eng::Runtime rt{eng::Runtime::Config{dir.string(), dir.string(), 1}};
  eng::SpriteCache sprites{rt.resources(), rt.log()};
};

TEST_F(PictureFolder, SpritesTakeSizeFromTheFileAndPivotFromTheSidecar) {
  write("sofa.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="140"></svg>)");
  write("hand.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="100"></svg>)");
  write("hand.sprite.json", R"({"pivot": [0.5, 0.1]})");
  write("odd.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"></svg>)");
  write("odd.sprite.json", R"({"pivot": "middle"})");
  eng::Texture2D small(3, 2);
  small.fill({1, 2, 3, 255});
  ASSERT_TRUE(platform::savePng(small, dir / "resources" / "Art" / "photo.png"));

  auto sofa = sprites.get("Art/sofa");
  ASSERT_TRUE(sofa);
  // 100 pixels make one unit, so 320 by 140 becomes 3.2 by 1.4.
  EXPECT_EQ(sofa->size(), glm::vec2(3.2f, 1.4f));
  EXPECT_EQ(sofa->pivot, glm::vec2(0.5f));
  EXPECT_EQ(sprites.get("Art/hand")->pivot, glm::vec2(0.5f, 0.1f));
  EXPECT_EQ(sprites.get("Art/odd")->pivot, glm::vec2(0.5f));  // a bad sidecar keeps the centre
  EXPECT_EQ(sprites.get("Art/photo")->pixelSize, glm::vec2(3, 2));
  // Compares pointers: the second request returns the same sprite object.
  EXPECT_EQ(sprites.get("Art/sofa"), sofa);  // made once

  EXPECT_EQ(sprites.get("Art/none"), nullptr);
  EXPECT_EQ(sprites.get("Art/none"), nullptr);
  // Two failed requests for the same name must leave one log line, not one each.
  int lines = 0;
  for (auto& l : rt.log().recent()) lines += l.find("Art/none") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(PictureFile, PngBytesRoundTripWithRowsBottomFirst) {
  eng::Texture2D picture(4, 3);
  // Marks in opposite corners of an uneven size, so a flipped or mirrored result cannot pass.
  picture.setPixel(0, 0, {255, 0, 0, 255});  // bottom-left
  picture.setPixel(3, 2, {0, 0, 255, 128});  // top-right, half transparent
  picture.setPixelColor(1, 1, {0, 1, 0, 0.25f});
  std::vector<uint8_t> bytes = platform::encodePng(picture);
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes[1], 'P');
  auto back = platform::decodePicture(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), glm::ivec2(4, 3));
  EXPECT_TRUE(std::equal(back->pixels().begin(), back->pixels().end(), picture.pixels().begin()));
  // 0.25 * 255 is 63.75, rounded to 64.
  EXPECT_EQ(back->getPixel(1, 1), eng::Pixel(0, 255, 0, 64));
}

TEST(PictureFile, RasterisedPixelsBecomeStraightAlphaWithBledEdges) {
  // Premultiplied: half-transparent red is stored as (128, 0, 0) at alpha 128.
  platform::ArgbImage image{3, 1, {0x80800000u, 0xffffffffu, 0x00000000u}};
  platform::unpremultiply(image);
  // Red 128 divided by alpha 128/255 gives back 255, while the alpha stays 0x80.
  EXPECT_EQ(image.pixels[0], 0x80ff0000u);
  EXPECT_EQ(image.pixels[1], 0xffffffffu);
  // Filtering mixes in the colour of transparent pixels too; left black, this one would darken the
  // edge.
  EXPECT_EQ(image.pixels[2], 0x00ffffffu);  // transparent, coloured like its visible neighbour
}

}  // namespace
