#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "furniture/outline/CreateTexture.h"
#include "furniture/outline/FurnitureOutlines.h"
#include "furniture/outline/OutlinePicture.h"
#include "game/foundation/GameFixture.h"

namespace {

using game::CreateTexture;
using game::FurnitureOutlines;
using game::furnitureType;
using game::OutLineMatType;
namespace outline = game::outline;

const std::filesystem::path kContent = DOLLHOUSE_TEST_CONTENT;

// An opaque 20x10 block with its bottom-left corner at (30, 30) in a 80x70 picture.
eng::Texture2D block() {
  eng::Texture2D t(80, 70);
  for (int y = 30; y < 40; ++y)
    for (int x = 30; x < 50; ++x) t.setPixel(x, y, eng::Pixel(200, 80, 80, 255));
  return t;
}

// The outline covers the pictures and a ring up to the line width around them, soft over its last
// pixels, and nothing beyond.
TEST(OutlinePass, RingAroundTheOpaquePartsFadesAtTheLineWidth) {
  const eng::Texture2D out = outline::outlineOf(block(), 12, 4);
  struct Case {
    int x, y;
    int minAlpha, maxAlpha;
    const char* where;
  };
  const Case cases[] = {
      {40, 35, 255, 255, "inside the pictures"},
      {40, 45, 255, 255, "6 px above them, well inside the line"},
      {55, 35, 255, 255, "6 px to their right"},
      {40, 50, 60, 200, "11 px above them, in the soft edge"},
      {40, 53, 0, 0, "beyond the line width"},
      {2, 2, 0, 0, "far away in a corner"},
      {62, 50, 0, 0, "diagonally past the corner's reach"},
  };
  for (const Case& c : cases) {
    const eng::Pixel p = out.getPixel(c.x, c.y);
    EXPECT_GE(int(p.w), c.minAlpha) << c.where;
    EXPECT_LE(int(p.w), c.maxAlpha) << c.where;
    if (p.w > 0) {
      EXPECT_EQ(p.x, 255) << "the outline is white, the look colours it: " << c.where;
    }
  }
}

TEST(OutlinePass, ComposesPicturesAtTheirOffsetsLaterOverEarlier) {
  const auto rug = kContent / "resources/bedroom/bedroom_tong_06.svg";  // 260 x 56, grey ellipse
  const auto box = kContent / "resources/bedroom/bedroom_tong_04.svg";  // 90 x 100, oak
  std::vector<std::string> errors;
  const eng::Texture2D t = outline::compose(
      {340, 160},
      {{rug, {260, 56}, {20, 20}}, {box, {90, 100}, {200, 10}}, {kContent / "no/such.svg", {10, 10}, {0, 0}}},
      &errors);
  EXPECT_EQ(errors.size(), 1u) << "the missing picture is named, the others drawn";
  EXPECT_EQ(t.getPixel(150, 48).w, 255) << "the rug's middle (rows run bottom first)";
  EXPECT_EQ(t.getPixel(5, 5).w, 0) << "outside both pictures";
  const eng::Pixel over = t.getPixel(245, 50);  // inside both: the box drawn last wins
  EXPECT_EQ(over.w, 255);
  EXPECT_GT(int(over.x), int(over.z) + 40) << "oak, not the rug's grey";
}

class OutlineKinds : public gametest::GameFixture {
 protected:
  // A piece of the given kind: one picture per sprite path, each on its own child at its offset.
  CreateTexture& piece(furnitureType kind, std::vector<std::pair<std::string, glm::vec3>> pictures,
                       glm::vec3 at = glm::vec3(0)) {
    eng::Node& n = rt().createNode("piece");
    n.setPosition(at);
    for (auto& [sprite, offset] : pictures) {
      eng::Node& pic = n.addChild("Pic");
      pic.setLocalPosition(offset);
      pic.addComponent<eng::SpriteRenderer>().sprite = sprite;
    }
    auto& ct = n.addComponent<CreateTexture>();
    ct.kind = kind;
    return ct;
  }
};

// Two pieces of one kind share one outline picture; the kind is made once, is kept while any piece
// shows it, and goes with the last one.
TEST_F(OutlineKinds, MadeOncePerKindAndSharedUntilTheLastPieceGoes) {
  FurnitureOutlines& outlines = FurnitureOutlines::Instance(rt());
  CreateTexture& a = piece(furnitureType::bedroom_tong_04, {{"bedroom/bedroom_tong_04", {0, 0.5f, 0}}});
  CreateTexture& b =
      piece(furnitureType::bedroom_tong_04, {{"bedroom/bedroom_tong_04", {0, 0.5f, 0}}}, {5, 1, 0});
  eng::SpriteRenderer* ba = a.CreateBorder();
  eng::SpriteRenderer* bb = b.CreateBorder();
  ASSERT_TRUE(ba && bb);
  EXPECT_EQ(outlines.madeCount, 1);
  EXPECT_EQ(ba->picture().get(), bb->picture().get());
  EXPECT_EQ(a.CreateBorder(), ba) << "asking again shows the same outline";
  EXPECT_EQ(outlines.madeCount, 1);
  // 90 x 100 px picture plus 20 px all round; centred on the picture.
  EXPECT_EQ(ba->picture()->pixelSize, glm::vec2(130, 140));
  EXPECT_NEAR(bb->node().position().x, 5, 0.01);
  EXPECT_NEAR(bb->node().position().y, 1.5f, 0.01);
  EXPECT_LT(ba->sortingOrder, 0) << "behind the piece's pictures";

  a.DestroyBorder();
  EXPECT_EQ(outlines.KindCount(), 1u) << "the other piece still shows it";
  EXPECT_TRUE(bb->picture());
  b.DestroyBorder();
  EXPECT_EQ(outlines.KindCount(), 0u);
  piece(furnitureType::bedroom_tong_04, {{"bedroom/bedroom_tong_04", {0, 0.5f, 0}}}).CreateBorder();
  EXPECT_EQ(outlines.madeCount, 2) << "made again once no piece held it";
}

// Leaving a floor for the building empties the cache; a piece that kept its old outline and goes
// later does not take the kind away from the pieces that made it afresh.
TEST_F(OutlineKinds, AnOutlineFromBeforeTheCacheWasEmptiedLeavesTheNewOneAlone) {
  FurnitureOutlines& outlines = FurnitureOutlines::Instance(rt());
  CreateTexture& old = piece(furnitureType::bedroom_tong_04, {{"bedroom/bedroom_tong_04", {0, 0, 0}}});
  ASSERT_TRUE(old.CreateBorder());
  outlines.Clear();
  CreateTexture& fresh = piece(furnitureType::bedroom_tong_04, {{"bedroom/bedroom_tong_04", {0, 0, 0}}});
  ASSERT_TRUE(fresh.CreateBorder());
  EXPECT_EQ(outlines.madeCount, 2);
  old.DestroyBorder();
  EXPECT_EQ(outlines.KindCount(), 1u);
  piece(furnitureType::bedroom_tong_04, {{"bedroom/bedroom_tong_04", {0, 0, 0}}}).CreateBorder();
  EXPECT_EQ(outlines.madeCount, 2) << "shared with the fresh piece, not made again";
}

TEST_F(OutlineKinds, OneOutlineAroundPicturesSpreadOverSeveralChildren) {
  // The box at the left and the rug 2 units to its right: one outline around both.
  CreateTexture& ct = piece(furnitureType::decorate_tong_04, {{"bedroom/bedroom_tong_04", {0, 0, 0}},
                                                              {"bedroom/bedroom_tong_06", {2.0f, 0, 0}}});
  eng::SpriteRenderer* border = ct.CreateBorder();
  ASSERT_TRUE(border);
  // Union: x from -0.45 to 3.3 (3.75 u), y from -0.5 to 0.5 (1.0 u); 20 px margins.
  EXPECT_EQ(border->picture()->pixelSize, glm::vec2(415, 140));
  EXPECT_NEAR(border->node().localPosition().x, (-0.45f + 3.3f) / 2, 0.02);
  const auto& tex = *border->picture()->texture;
  EXPECT_EQ(tex.getPixel(20 + 45, 70).w, 255) << "around the box";
  EXPECT_EQ(tex.getPixel(265, 70).w, 255) << "around the rug";
  EXPECT_EQ(tex.getPixel(2, 2).w, 0);
}

TEST_F(OutlineKinds, RedPulsesWhileWhiteAndYellowHold) {
  FurnitureOutlines& outlines = FurnitureOutlines::Instance(rt());
  EXPECT_EQ(outlines.ColorOf(OutLineMatType::white), eng::Color(1));
  EXPECT_EQ(outlines.ColorOf(OutLineMatType::yellow), eng::Color(1, 235 / 255.0f, 4 / 255.0f, 1));
  float low = 1, high = 0;
  for (int i = 0; i < 150; ++i) {
    step();
    const float a = outlines.ColorOf(OutLineMatType::red).w;
    low = std::min(low, a);
    high = std::max(high, a);
  }
  EXPECT_NEAR(outlines.ColorOf(OutLineMatType::red).x, 250 / 255.0f, 1e-4);
  EXPECT_LT(low, 0.55f);
  EXPECT_GT(high, 0.85f);
}

}  // namespace
