/*
 * Puts furniture entries into the saved record, restarts the game on them and checks what the
 * floor builds, and the reverse: that moved or repaired layouts are written back. Tests of a
 * restart let the floor start once, then fill saved(), store it with CreateJson and restart; the
 * registry places the entries in the first step after that. The floor is rebuilt after a restart,
 * so furniture pointers from before it are fetched again.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "game/furniture/FurnitureFixture.h"
#include "scenes/SaveReadInfo.h"

namespace {

using game::furnitureData;
using game::FurnitureSiteType;
using game::furnitureType;
using game::SceneNameType;

// The floor's layout through the saved record, on the game's own sofa template ("furniture/
// furniture_ins_01": a 3 x 0.36 footprint 0.5 below the node) and a floor built in code.
class FurnitureLayoutTest : public gametest::FurnitureFixture {
 protected:
  game::MyDataInfo& record() { return game::SaveReadInfo::Instance(rt()).DataInfo(); }
  // Looked up anew on each call, so after a restart it gives the current record.
  std::vector<furnitureData>& saved() { return record().furnitureDatas[SceneNameType::Floor1]; }
  void saveNow() { registry().SaveAllFurnitureData(SceneNameType::Floor1); }
  void restartOnTheSameData() {
    restart();
    buildFloor();
    // The registry has to be on the floor before the step, which places the saved furniture.
    registry();
    step();
  }
  std::vector<game::Furniture*> placed(FurnitureSiteType site) {
    std::vector<game::Furniture*> out;
    for (auto& r : registry().SiteList(site)) out.push_back(r.get());
    return out;
  }
  static furnitureData sofaAt(float x, float y = -2.3f) {
    furnitureData d;
    d.furnitureType = furnitureType::furniture_ins_01;
    d.siteType = FurnitureSiteType::OnGround;
    d.pos_W = {x, y, -3};
    d.parentPath = "Rooms/Room/Ground";
    // With the default y the centre is at -2.8 and half the depth is 0.18, so the footprint's back
    // edge at -2.62 just clears the floor's at -2.6.
    d.endBounds = {{x, y - 0.5f, 0}, {3, 0.36f, 0}};
    return d;
  }
};

TEST_F(FurnitureLayoutTest, AFloorNeverSavedKeepsItsOwnFurnitureAndTheRecordListsIt) {
  auto& own = addFurniture("Own", {5, -3, 0}, {1, 0.4f});
  step();
  EXPECT_TRUE(listed(FurnitureSiteType::OnGround, own));
  ASSERT_EQ(saved().size(), 1u);
  EXPECT_EQ(saved()[0].parentPath, "");
  EXPECT_NEAR(saved()[0].endBounds.center.x, 5, 1e-4);
}

TEST_F(FurnitureLayoutTest, ASavedLayoutComesBackAfterARestartInItsOrderPlacesAndSites) {
  registry();
  step();
  // Filled only after the first step, since that step lists the floor's own furniture in the
  // record.
  saved() = {sofaAt(4), sofaAt(10), sofaAt(16)};
  game::SaveReadInfo::Instance(rt()).CreateJson();
  restartOnTheSameData();
  std::vector<game::Furniture*> sofas = placed(FurnitureSiteType::OnGround);
  ASSERT_EQ(sofas.size(), 3u);
  EXPECT_EQ(registry().createdFurnitureCount, 3);
  for (size_t i = 0; i < sofas.size(); ++i) {
    EXPECT_NEAR(sofas[i]->node().position().x, 4 + 6 * float(i), 1e-4);
    EXPECT_EQ(sofas[i]->node().parent(), &ground->node());
    EXPECT_NEAR(sofas[i]->endBounds.center.y, -2.8f, 1e-4);
    EXPECT_FALSE(sofas[i]->thisColl()->enabled());  // not draggable until the catalog opens
  }

  // Moved in editing and saved on close, the new place comes back the next time.
  global().OpenFurnitureMode();
  step();
  // A footprint 3 wide around 1.6 reaches from 0.1 to 3.1, just inside the floor's left side at 0.
  carry(*sofas[0], {1.6f, -4});
  stepSeconds(0.1);  // saved while it still slides: the place it arrives at is kept
  global().CloseFurnitureModeNow();
  // There is no CreateJson before this restart: closing the catalog has to store the layout by
  // itself.
  restartOnTheSameData();
  sofas = placed(FurnitureSiteType::OnGround);
  ASSERT_EQ(sofas.size(), 3u);
  EXPECT_NEAR(sofas[0]->node().position().x, 10, 1e-4);  // the moved one is placed last
  EXPECT_NEAR(sofas[2]->FootprintBounds().center.x, 1.6f, 1e-3);
  EXPECT_NEAR(sofas[2]->FootprintBounds().center.y, -4, 1e-3);
}

TEST_F(FurnitureLayoutTest, AHeldDeviceKeySavesTheLayoutAsItStands) {
  auto& own = addFurniture("Own", {5, -3, 0}, {1, 0.4f});
  step(3);
  global().OpenFurnitureMode();
  carry(own, {12, -4});
  stepSeconds(0.3);
  EXPECT_NEAR(saved()[0].endBounds.center.x, 5, 1e-4);  // not saved yet
  rt().input().keyDown(eng::DeviceKey::Home);
  step();
  rt().input().keyUp(eng::DeviceKey::Home);
  step();
  ASSERT_EQ(saved().size(), 1u);
  EXPECT_NEAR(saved()[0].endBounds.center.x, 12, 1e-4);
  // Reads the stored text back, since the record in memory alone would not show that the key press
  // wrote it out.
  const std::string stored = rt().prefs().getString(game::SaveReadInfo::kPrefsKey, "");
  EXPECT_EQ(game::MyDataInfo::fromJsonText(stored).furnitureDatas.at(SceneNameType::Floor1), saved());
}

TEST_F(FurnitureLayoutTest, BadSavedFurnitureIsLeftOutWithALineAndTheRestPlacedUntilTheNextSaveRepairsIt) {
  registry();
  step();
  furnitureData unknown = sofaAt(4);
  unknown.furnitureType = furnitureType(999);
  furnitureData wrongSite = sofaAt(4);
  wrongSite.siteType = FurnitureSiteType::FrontWall;
  furnitureData outside = sofaAt(30);
  furnitureData noSite = sofaAt(4);
  noSite.siteType = FurnitureSiteType::toy;
  // The positions in this list are the numbers in the log lines below. The sofa at 4 covers x 2.5
  // to 5.5 and comes before the one at 5, which starts at 3.5 and so is the one left out. The two
  // with bad sites also lie at 4, yet their lines name the site and not the overlap.
  saved() = {unknown, sofaAt(4), outside, sofaAt(5), wrongSite, noSite, sofaAt(12)};
  game::SaveReadInfo::Instance(rt()).CreateJson();
  restartOnTheSameData();

  std::vector<game::Furniture*> sofas = placed(FurnitureSiteType::OnGround);
  ASSERT_EQ(sofas.size(), 2u);
  EXPECT_NEAR(sofas[0]->node().position().x, 4, 1e-4);
  EXPECT_NEAR(sofas[1]->node().position().x, 12, 1e-4);
  EXPECT_EQ(registry().createdFurnitureCount, 2);
  EXPECT_TRUE(loggedError("Floor1: left out saved furniture 0 (number 999): no such catalog entry"));
  EXPECT_TRUE(
      loggedError("Floor1: left out saved furniture 2 (furniture_ins_01): it lies outside the floor"));
  EXPECT_TRUE(
      loggedError("Floor1: left out saved furniture 3 (furniture_ins_01): it overlaps another furniture"));
  EXPECT_TRUE(loggedError("left out saved furniture 4 (furniture_ins_01): saved at the site FrontWall"));
  EXPECT_TRUE(loggedError("left out saved furniture 5 (furniture_ins_01): no site 5 for a furniture"));
  // Nothing is lost until the next save, which writes what stands.
  EXPECT_EQ(saved().size(), 7u);
  saveNow();
  ASSERT_EQ(saved().size(), 2u);
  restartOnTheSameData();
  EXPECT_EQ(placed(FurnitureSiteType::OnGround).size(), 2u);
}

TEST_F(FurnitureLayoutTest, ALayoutOverTheLimitIsPlacedUpToFifty) {
  registry();
  step();
  // 52 sofas side by side on a floor made 400 wide.
  saved().clear();
  // Steps of 3.2 leave 0.2 between sofas 3 wide, and the last ends at 2 + 3.2 * 51 + 1.5 = 166.7,
  // so only the limit can leave one out.
  for (int i = 0; i < 52; ++i) saved().push_back(sofaAt(2 + 3.2f * float(i)));
  game::SaveReadInfo::Instance(rt()).CreateJson();
  restart();
  buildFloor();
  // Children 1 and 2 are the right-hand corners. They have to move before the registry's first
  // step, which is why restartOnTheSameData is not used.
  ground->node().child(1)->setPosition({400, -4.8f, 0});
  ground->node().child(2)->setPosition({400, -2.6f, 0});
  registry();
  step();
  EXPECT_EQ(registry().createdFurnitureCount, 50);
  EXPECT_FALSE(registry().furnitureBanCanUse);
  EXPECT_TRUE(
      loggedError("left out saved furniture 50 (furniture_ins_01): the floor already holds 50 furniture"));
}

TEST_F(FurnitureLayoutTest, ARecordOfANewerGameKeepsItsLayoutUntouchedAndTheFloorStartsWithItsOwn) {
  registry();
  step();
  record().dataVersion = 3;
  saved() = {sofaAt(4)};
  game::SaveReadInfo::Instance(rt()).CreateJson();
  restart();
  buildFloor();
  auto& own = addFurniture("Own", {15, -3, 0}, {1, 0.4f});
  step();
  EXPECT_TRUE(listed(FurnitureSiteType::OnGround, own));
  EXPECT_EQ(registry().createdFurnitureCount, 1);
  EXPECT_TRUE(loggedError("Floor1: the saved record comes from a newer game (dataVersion 3)"));
  // On an ordinary record this save would write the floor's current furniture over the list.
  saveNow();
  ASSERT_EQ(saved().size(), 1u);
  EXPECT_EQ(saved()[0], sofaAt(4));
}

}  // namespace
