#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "furniture/catalog/BanshiItem_Furniture.h"
#include "furniture/catalog/BanshiItem_Toy.h"
#include "game/furniture/FurnitureFixture.h"
#include "game/input/InputFixture.h"
#include "input/MoveCam.h"
#include "input/TouchFrame.h"
#include "vessels/Goods.h"
#include "vessels/Vessel.h"

namespace {

// A catalog entry pulled by one finger while other fingers touch the floor: the piece it carries out is
// that finger's alone until the entry lets it go, so it lands in exactly one place.
class CatalogHandOverTest : public gametest::InputFixture {
 protected:
  CatalogHandOverTest() {
    floor = &ShowFloor(-20, 20);
    // The room's floor area, x -10 to 10 between y -4.8 and -2.6.
    eng::Node& n = floor->addChild("Ground");
    const glm::vec2 corners[] = {{-10, -4.8f}, {10, -4.8f}, {10, -2.6f}, {-10, -2.6f}};
    for (int i = 0; i < 4; ++i) n.addChild("P" + std::to_string(i)).setPosition(glm::vec3(corners[i], 0));
    auto& box = n.addComponent<eng::BoxCollider2D>();
    box.size = {20, 2.2f};
    box.offset = {0, -3.7f};
    ground = &n.addComponent<game::Vessel>();
    ground->Mytitle = game::_MyTitleEnum::ground;
    ground->pointCount = 4;

    eng::Node& e = main().addRoot("Entry");
    entry = &e.addComponent<game::BanshiItem_Toy>();
    entry->furnitureType = game::furnitureType::decorate_tong_07;  // a plain catalog toy
    entry->siteType = game::FurnitureSiteType::toy;
    step(2);
  }

  eng::PointerEventData at(int finger, glm::vec2 world) {
    eng::PointerEventData d;
    d.fingerId = finger;
    d.position = Screen(world);
    return d;
  }
  // The entry's finger presses at the list's place (x 8) and pulls the piece out to `to`.
  game::Goods& pullOut(int finger, glm::vec2 to) {
    auto press = at(finger, {8, -3.5f});
    entry->onPointerDown(press);
    auto pull = at(finger, to);
    entry->onDrag(pull);
    game::Goods* piece = entry->toy_TCT.get();
    EXPECT_NE(piece, nullptr);
    return *piece;
  }

  eng::Node* floor = nullptr;
  game::Vessel* ground = nullptr;
  game::BanshiItem_Toy* entry = nullptr;
};

TEST_F(CatalogHandOverTest, AFloorFingerOnAPieceBeingPulledOutDoesNotTakeItAndTheLetGoPieceIsInOnePlace) {
  game::Goods& piece = pullOut(4, {0, -3.5f});
  step(2);  // the piece has started and follows the entry's finger
  ASSERT_TRUE(piece.hasStarted());

  // A second finger lands on the piece the entry carries: nobody but the entry holds it.
  Down(2, Screen(glm::vec2(piece.node().position()) + glm::vec2(0, 0.2f)));
  step();
  EXPECT_EQ(piece.FingerID, -1);
  EXPECT_FALSE(piece.touchOn);
  EXPECT_EQ(frame().fingerCount, 0);

  // The entry lets go: the piece lands on the floor area, which counts it once, and no finger holds it.
  auto up = at(4, {0, -3.5f});
  entry->onPointerUp(up);
  stepSeconds(0.5);
  EXPECT_EQ(piece.parentVessel.get(), ground);
  EXPECT_EQ(&*piece.node().parent(), &ground->node());
  EXPECT_EQ(ground->itemCount, 1);
  EXPECT_EQ(piece.FingerID, -1);
  Up(2);
  step(2);
  EXPECT_EQ(ground->itemCount, 1);

  // Once let go it is an item like any other: a finger picks it up out of the floor area.
  Down(3, Screen(glm::vec2(piece.node().position()) + glm::vec2(0, 0.2f)));
  step();
  EXPECT_EQ(piece.FingerID, 3);
  EXPECT_EQ(piece.parentVessel.get(), nullptr);
  EXPECT_EQ(ground->itemCount, 0);
  Up(3);
  step(2);
  EXPECT_EQ(frame().fingerCount, 0);
}

TEST_F(CatalogHandOverTest, APieceLetGoInTheFrameItCameOutIsStillOutOfOtherFingersReachUntilItLands) {
  game::Goods& piece = pullOut(4, {0, -3.5f});
  auto up = at(4, {0, -3.5f});
  entry->onPointerUp(up);  // out and let go before it ever started: it lands once it has
  Down(2, Screen({0, -3.3f}));
  step();
  EXPECT_NE(piece.FingerID, 2);
  stepSeconds(0.5);
  EXPECT_EQ(piece.FingerID, -1);
  EXPECT_EQ(piece.parentVessel.get(), ground);
  EXPECT_EQ(ground->itemCount, 1);
  Up(2);
  step(2);
  EXPECT_EQ(frame().fingerCount, 0);
}

// The same for a piece of furniture pulled out onto the one-room floor of the furniture fixture, with a
// main camera over the room and the touch dispatcher, so that a floor finger really reaches for it.
class CatalogFurnitureHandOverTest : public gametest::FurnitureFixture {
 protected:
  CatalogFurnitureHandOverTest() {
    eng::Node& camera = main().addRoot("Main Camera");
    camera.setPosition({10, 0, -10});
    cam = &camera.addComponent<eng::Camera>();
    cam->isMain = true;
    game::TouchFrame::Instance(rt());
    game::MoveCam::Instance(rt());
    registry();
    eng::Node& e = main().addRoot("Entry");
    entry = &e.addComponent<game::BanshiItem_Furniture>();
    entry->furnitureType = game::furnitureType::bedroom_ins_01;
    entry->siteType = game::FurnitureSiteType::OnGround;
    step(2);
    global().OpenFurnitureMode();
    step();
  }
  glm::vec2 screen(glm::vec2 world) { return glm::vec2(cam->worldToScreenPoint(glm::vec3(world, 0))); }
  eng::PointerEventData at(int finger, glm::vec2 world) {
    eng::PointerEventData d;
    d.fingerId = finger;
    d.position = screen(world);
    return d;
  }

  eng::Camera* cam = nullptr;
  game::BanshiItem_Furniture* entry = nullptr;
};

TEST_F(CatalogFurnitureHandOverTest, AFloorFingerOnAPieceBeingPulledOutDoesNotTakeItAndItIsPlacedOnce) {
  auto press = at(4, {16, -3.5f});
  entry->onPointerDown(press);
  auto pull = at(4, {10, -3.5f});
  entry->onDrag(pull);
  game::Furniture* piece = entry->toy_TC.get();
  ASSERT_NE(piece, nullptr);
  step(2);
  ASSERT_TRUE(piece->hasStarted());

  rt().input().fingerDown(2, screen(glm::vec2(piece->node().position()) + glm::vec2(0, 0.3f)));
  step();
  EXPECT_EQ(piece->FingerID, -1);
  EXPECT_EQ(game::TouchFrame::Instance(rt()).fingerCount, 0);
  EXPECT_FALSE(registry().IsDraged(*piece) && piece->FingerID >= 0);

  auto up = at(4, {10, -3.5f});
  entry->onPointerUp(up);
  stepSeconds(0.5);
  rt().input().fingerUp(2);
  step(2);
  EXPECT_TRUE(listed(game::FurnitureSiteType::OnGround, *piece));
  EXPECT_FALSE(tray().Holds(*piece));
  EXPECT_FALSE(registry().IsDraged(*piece));
  EXPECT_EQ(piece->FingerID, -1);

  // Placed, it is a piece like any other: a finger picks it up while the catalog is open.
  rt().input().fingerDown(3, screen(glm::vec2(piece->node().position()) + glm::vec2(0, 0.3f)));
  step();
  EXPECT_EQ(piece->FingerID, 3);
  rt().input().fingerUp(3);
  step(2);
}

}  // namespace
