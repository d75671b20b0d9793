/*
 * Checks how the game's record travels between memory, its JSON text and the preferences key
 * "data". DataInfo() reads the store on first use and then hands out one live record, which
 * CreateJson() or the closing of the runtime writes back. Tests therefore put restart() between
 * writing and reading, so that the values checked come from the store and not from memory.
 * MyDataInfo::fromJsonText throws on damage, while the keeper's own read keeps the sound parts and
 * sets the old text aside in a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Preferences.h"
#include "game/foundation/GameFixture.h"
#include "scenes/SaveReadInfo.h"

namespace {

using game::MyDataInfo;
using game::SaveReadInfo;
using game::SceneNameType;

// Compared as a whole string, so the order of the members and the number format count as well. It
// differs from a plain MyDataInfo in the version, firstInGame and beginnerLead.
constexpr const char* kFirstRunText =
    R"({"dataVersion":0,"storeVersion_ios":"0.0.1","firstInGame":true,"OpenGameTimes":0,"GetInRoom":0,)"
    R"("furnitureDatas":{},"beginnerLead":true})";

// A piece whose members are set to distinct values, so that a lost or swapped member shows in a
// comparison. The 0.1f has no exact binary form and must still be written as 0.1, not as the
// longer digits of the float widened to a double.
game::furnitureData sofa() {
  game::furnitureData f;
  f.furnitureType = game::furnitureType(12);
  f.siteType = game::FurnitureSiteType(2);
  f.pos_W = {1.5f, -2.25f, 0.1f};
  f.parentPath = "Room/Ground";
  f.SortingOrder = 7;
  f.endBounds = {{1.5f, -2, 0}, {3, 0.5f, 1}};
  return f;
}

// The helpers ask rt() again at each call, so they reach the new runtime after restart().
// References to a record are taken anew after a restart for the same reason.
class SaveReadInfoTest : public gametest::GameFixture {
 protected:
  SaveReadInfo& save() { return SaveReadInfo::Instance(rt()); }
  // The fallback is no JSON, so a key that was never stored cannot pass for a record.
  std::string stored() { return rt().prefs().getString("data", "<none>"); }
  // Files set aside for a damaged record are known by the start of their name; the rest of the
  // name is left open.
  std::vector<std::filesystem::path> asideFiles() {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(dataDir()))
      if (e.path().filename().string().starts_with("prefs.json.data.damaged-")) out.push_back(e.path());
    return out;
  }
};

TEST_F(SaveReadInfoTest, TheFirstReadOnANewDeviceStoresTheFirstRunRecord) {
  MyDataInfo& info = save().DataInfo();
  EXPECT_TRUE(info.firstInGame);
  EXPECT_TRUE(info.beginnerLead);
  EXPECT_EQ(info.storeVersion_ios, "0.0.1");
  EXPECT_EQ(info.GetInRoom, 0);
  EXPECT_TRUE(info.furnitureDatas.empty());
  // Nothing here calls CreateJson(), so the read itself must have stored the text.
  EXPECT_EQ(stored(), kFirstRunText);

  restart();  // and it reads back the same
  EXPECT_EQ(save().DataInfo(), MyDataInfo::FirstRun());
}

TEST_F(SaveReadInfoTest, TheRecordsJsonTextIsExact) {
  // A plain record has no version, which is written as null and not as an empty string.
  MyDataInfo fresh;
  EXPECT_EQ(fresh.toJsonText(),
            R"({"dataVersion":0,"storeVersion_ios":null,"firstInGame":false,"OpenGameTimes":0,"GetInRoom":0,)"
            R"("furnitureDatas":{},"beginnerLead":false})");

  MyDataInfo info = MyDataInfo::FirstRun();
  info.GetInRoom = 3;
  info.furnitureDatas[SceneNameType::Floor3].push_back(sofa());
  // operator[] alone creates the empty list. Floor1 is added after Floor3 yet stands first in the
  // text, so the output does not follow the order of insertion.
  info.furnitureDatas[SceneNameType::Floor1];  // a floor visited with nothing placed
  EXPECT_EQ(
      info.toJsonText(),
      R"({"dataVersion":0,"storeVersion_ios":"0.0.1","firstInGame":true,"OpenGameTimes":0,"GetInRoom":3,)"
      R"("furnitureDatas":{"Floor1":[],"Floor3":[{"furnitureType":12,"siteType":2,)"
      R"("pos_W":{"x":1.5,"y":-2.25,"z":0.1},"parentPath":"Room/Ground","SortingOrder":7,)"
      R"("endBounds":{"center":{"x":1.5,"y":-2.0,"z":0.0},"size":{"x":3.0,"y":0.5,"z":1.0}}}]},)"
      R"("beginnerLead":true})");
  // The way back must also keep the empty Floor1 list, or the two records would differ.
  EXPECT_EQ(MyDataInfo::fromJsonText(info.toJsonText()), info);
}

TEST_F(SaveReadInfoTest, MissingMembersKeepANewRecordsValuesAndUnknownOnesAreIgnored) {
  struct Case {
    const char* name;
    const char* text;
    MyDataInfo expected;
  };
  MyDataInfo visited;
  visited.GetInRoom = 4;
  visited.storeVersion_ios = "1.2";
  MyDataInfo pointsAndMore;
  // The text for this piece has no z and a null parentPath; they are read as 0 and as an empty
  // string. The extra "magnitude" inside the point is passed over like an unknown member of the
  // record.
  pointsAndMore.furnitureDatas[SceneNameType::Floor2].push_back({});
  pointsAndMore.furnitureDatas[SceneNameType::Floor2][0].pos_W = {1, 2, 0};
  pointsAndMore.furnitureDatas[SceneNameType::Floor2][0].parentPath = "";
  const Case cases[] = {
      {"empty object", "{}", MyDataInfo{}},
      {"no furniture member", R"({"GetInRoom":4,"storeVersion_ios":"1.2"})", visited},
      {"null furniture", R"({"GetInRoom":4,"storeVersion_ios":"1.2","furnitureDatas":null})", visited},
      {"unknown members", R"({"GetInRoom":4,"storeVersion_ios":"1.2","coins":9,"extra":{"a":[1]}})", visited},
      {"points with extra members",
       R"({"furnitureDatas":{"Floor2":[{"pos_W":{"x":1,"y":2,"magnitude":2.2},)"
       R"("parentPath":null}]}})",
       pointsAndMore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MyDataInfo::fromJsonText(c.text), c.expected);
  }
}

TEST_F(SaveReadInfoTest, EveryoneSharesTheOneLiveRecord) {
  MyDataInfo& building = save().DataInfo();                     // one part counts arrivals
  MyDataInfo& guide = SaveReadInfo::Instance(rt()).DataInfo();  // another ends the guide
  // The addresses are compared, since two equal copies would pass a comparison by value.
  EXPECT_EQ(&building, &guide);
  building.GetInRoom += 1;
  save().CreateJson();
  guide.beginnerLead = false;
  guide.firstInGame = false;
  // With separate copies this second save would write the guide's GetInRoom of 0 over the 1 saved
  // before it. After the restart both changes must be there.
  save().CreateJson();

  restart();
  MyDataInfo& read = save().DataInfo();
  EXPECT_EQ(read.GetInRoom, 1);
  EXPECT_FALSE(read.beginnerLead);
  EXPECT_FALSE(read.firstInGame);
}

TEST_F(SaveReadInfoTest, AFloorsFurnitureIsKeptUnderItsSceneName) {
  save().DataInfo().furnitureDatas[SceneNameType::Floor3] = {sofa(), sofa()};
  // The two sofas differ in this one member, so a list read back in the wrong order would be
  // noticed.
  save().DataInfo().furnitureDatas[SceneNameType::Floor3][1].SortingOrder = 8;
  save().CreateJson();
  nlohmann::json j = nlohmann::json::parse(stored());
  // This has to be an ASSERT: operator[] on a non-const json adds a missing key, so the lines
  // below would go on with a floor that was never stored.
  ASSERT_TRUE(j["furnitureDatas"].contains("Floor3"));
  EXPECT_EQ(j["furnitureDatas"].size(), 1u);
  EXPECT_EQ(j["furnitureDatas"]["Floor3"][1]["SortingOrder"], 8);

  restart();
  const auto& floor = save().DataInfo().furnitureDatas[SceneNameType::Floor3];
  ASSERT_EQ(floor.size(), 2u);
  EXPECT_EQ(floor[0], sofa());
  EXPECT_EQ(floor[1].SortingOrder, 8);  // the order within the list is kept
}

TEST_F(SaveReadInfoTest, ReplacingTheRecordDoesNotSaveItButGivingItToCreateJsonDoes) {
  // This first read stores the first-run text, which the check after SetDataInfo() expects to find
  // unchanged.
  save().DataInfo();
  MyDataInfo other;
  other.GetInRoom = 9;
  save().SetDataInfo(other);
  EXPECT_EQ(save().DataInfo().GetInRoom, 9);
  EXPECT_EQ(stored(), kFirstRunText);

  other.GetInRoom = 10;
  // The record given here both becomes the live one and is written, so memory and store must each
  // show 10.
  save().CreateJson(other);
  EXPECT_EQ(save().DataInfo().GetInRoom, 10);
  EXPECT_EQ(MyDataInfo::fromJsonText(stored()).GetInRoom, 10);
}

TEST_F(SaveReadInfoTest, ItOutlivesSceneLoadsAndSavesWhenTheGameCloses) {
  save().DataInfo().GetInRoom = 5;  // changed, not saved
  // The keeper's node belongs to the persistent scene, so unloading main() leaves it alive
  // together with its unsaved 5.
  EXPECT_EQ(save().node().scene(), &rt().persistentScene());
  rt().unloadScene(main());
  step();
  EXPECT_EQ(save().DataInfo().GetInRoom, 5);

  restart();  // closing disables every component
  // CreateJson() was never called in this test, so a 5 read from the store can only have been
  // saved by the closing.
  EXPECT_EQ(save().DataInfo().GetInRoom, 5);
}

// A stored text the keeper could not take whole: each case gives the record the game goes on with.
TEST_F(SaveReadInfoTest, ADamagedRecordKeepsEverySoundPartAndSetsTheRestAsideBesideTheStore) {
  // The base of the cases below: each damaged text is made from this record, and most expected
  // records are this one with the damaged parts taken out.
  MyDataInfo visited = MyDataInfo::FirstRun();
  visited.GetInRoom = 7;
  visited.furnitureDatas[SceneNameType::Floor3] = {sofa()};
  const std::string sofaText = sofa().toJson().dump();
  const std::string visitedText = MyDataInfo(visited).toJsonText();
  // update() replaces a top-level member as a whole. A case that gives furnitureDatas must
  // therefore repeat the sound sofa, or the sofa would be missing from the text before the keeper
  // ever reads it.
  auto with = [&](std::string member) {  // the visited record with one member more or changed
    nlohmann::json j = nlohmann::json::parse(visitedText);
    j.update(nlohmann::json::parse("{" + member + "}"));
    return j.dump();
  };
  auto visitedBut = [&](auto change) {
    MyDataInfo info = visited;
    change(info);
    return info;
  };
  struct Case {
    const char* name;
    std::string text;
    MyDataInfo expected;
    // A place is written as member names joined by dots, with a list index in brackets. The index
    // counts in the old list: for sofa, bad piece, sofa it is Floor3[1], although the sound list
    // closes up to two sofas.
    std::vector<std::string> dropped;  // where, in the set-aside file
  };
  const Case cases[] = {
      {"a count given as text",
       with(R"("GetInRoom":"5")"),
       visitedBut([](MyDataInfo& i) { i.GetInRoom = 0; }),
       {"GetInRoom"}},
      {"a floor that is no scene",
       with(R"("furnitureDatas":{"Floor7":[],"Floor3":[)" + sofaText + "]}"),
       visited,
       {"furnitureDatas.Floor7"}},
      {"one bad furniture of a floor",
       with(R"("furnitureDatas":{"Floor3":[)" + sofaText + R"(,{"pos_W":[1,2]},)" + sofaText + "]}"),
       visitedBut([](MyDataInfo& i) { i.furnitureDatas[SceneNameType::Floor3].push_back(sofa()); }),
       {"furnitureDatas.Floor3[1]"}},
      {"a floor that is no list",
       with(R"("furnitureDatas":{"Floor3":[)" + sofaText + R"(],"Floor2":7})"),
       visited,
       {"furnitureDatas.Floor2"}},
      {"furniture that is no object",
       with(R"("furnitureDatas":[1])"),
       visitedBut([](MyDataInfo& i) { i.furnitureDatas.clear(); }),
       {"furnitureDatas"}},
      {"several bad members",
       with(R"("firstInGame":null,"beginnerLead":"yes","storeVersion_ios":3)"),
       visitedBut([](MyDataInfo& i) {
         // Dropped members take the values of a plain MyDataInfo, not those of the first run, so
         // both flags become false and the version is empty. The whole first-run record comes back
         // just for text that is no JSON object at all.
         i.firstInGame = false;
         i.beginnerLead = false;
         i.storeVersion_ios.reset();
       }),
       {"firstInGame", "beginnerLead", "storeVersion_ios"}},
      {"a fraction and a number too large",
       with(R"("GetInRoom":2.5,"OpenGameTimes":1e12)"),
       visitedBut([](MyDataInfo& i) { i.GetInRoom = 0; }),
       {"GetInRoom", "OpenGameTimes"}},
      {"not JSON", R"({"GetInRoom":3,)", MyDataInfo::FirstRun(), {}},
      {"not an object", "[1,2,3]", MyDataInfo::FirstRun(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();  // a runtime whose keeper has not read anything yet
    // The data directory outlives a restart, so files of the case before would spoil the count of
    // one below.
    for (auto& old : asideFiles()) std::filesystem::remove(old);
    // The text goes in after the restart and before the first DataInfo(). Earlier, the closing
    // runtime could save its live record over it; later, the keeper would already have its record
    // and not read the text.
    rt().prefs().setString("data", c.text);
    EXPECT_EQ(save().DataInfo(), c.expected);
    EXPECT_EQ(stored(), c.expected.toJsonText());  // the sound record is stored again at once
    EXPECT_TRUE(loggedError("the saved record is damaged"));

    std::vector<std::filesystem::path> aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The log names the file, so that someone reading the error can find the old text.
    EXPECT_TRUE(loggedError(aside[0].string()));
    std::ifstream in(aside[0]);
    nlohmann::json kept = nlohmann::json::parse(in);
    EXPECT_EQ(kept["text"], c.text);  // the whole old text, for a look later
    EXPECT_EQ(kept["dropped"].size(), c.dropped.size()) << kept.dump();
    // The false turns exceptions off: the case that is not JSON gives a discarded value here and
    // does not end the test with a throw.
    nlohmann::json old = nlohmann::json::parse(c.text, nullptr, false);
    for (const std::string& where : c.dropped) {
      ASSERT_TRUE(kept["dropped"].contains(where)) << where << " in " << kept.dump();
      EXPECT_FALSE(kept["dropped"][where].is_discarded());
    }
    // Where the count alone was dropped, its old value must be kept in its old type: the text "5"
    // stays a text and is not turned into a number.
    if (c.dropped == std::vector<std::string>{"GetInRoom"}) {
      EXPECT_EQ(kept["dropped"]["GetInRoom"], old["GetInRoom"]);
    }

    restart();  // the next start reads the sound record as it is, and sets nothing more aside
    EXPECT_EQ(save().DataInfo(), c.expected);
    EXPECT_FALSE(loggedError("damaged"));
    // The one file is still that of the first, damaged read.
    EXPECT_EQ(asideFiles().size(), 1u);
  }

  restart();
  for (auto& old : asideFiles()) std::filesystem::remove(old);
  rt().prefs().setInt("data", 3);  // a number where the text belongs
  EXPECT_EQ(save().DataInfo(), MyDataInfo::FirstRun());
  EXPECT_EQ(stored(), kFirstRunText);
  ASSERT_EQ(asideFiles().size(), 1u);
  std::ifstream in(asideFiles()[0]);
  // Even a value of another type is kept: the number 3 is set aside as the text "3", while the
  // game goes on with the first-run record.
  EXPECT_EQ(nlohmann::json::parse(in)["text"], "3");
}

// A piece with hangers keeps their outfits ("" a bare hanger); a piece without any writes no "clothes",
// so the layouts of other pieces read and write as before. Outfits that are no names are damage.
TEST_F(SaveReadInfoTest, APiecesHungOutfitsAreKeptWithItsPlace) {
  game::furnitureData wardrobe = sofa();
  wardrobe.clothes = {"pajama", ""};
  // The two pieces share a floor, so the one with outfits and the one without are written and read
  // side by side.
  save().DataInfo().furnitureDatas[SceneNameType::Floor1] = {wardrobe, sofa()};
  save().CreateJson();
  nlohmann::json j = nlohmann::json::parse(stored());
  EXPECT_EQ(j["furnitureDatas"]["Floor1"][0]["clothes"], nlohmann::json::array({"pajama", ""}));
  EXPECT_FALSE(j["furnitureDatas"]["Floor1"][1].contains("clothes"));

  restart();
  const auto& floor = save().DataInfo().furnitureDatas[SceneNameType::Floor1];
  ASSERT_EQ(floor.size(), 2u);
  EXPECT_EQ(floor[0], wardrobe);
  EXPECT_TRUE(floor[1].clothes.empty());
  // Two kinds of damage: a single name where a list belongs, and a list in which one entry is a
  // number. Here a sound "pajama" beside the bad entry does not save the piece.
  for (const char* text : {R"({"furnitureDatas":{"Floor1":[{"clothes":"pajama"}]}})",
                           R"({"furnitureDatas":{"Floor1":[{"clothes":["pajama",3]}]}})"})
    EXPECT_THROW(MyDataInfo::fromJsonText(text), std::invalid_argument) << text;
}

// The strict reader, used where a record must be whole (the dump, the invariants), still refuses them.
TEST_F(SaveReadInfoTest, TheStrictReaderRefusesAnyDamage) {
  for (const char* text :
       {R"({"GetInRoom":"three"})", R"({"furnitureDatas":{"Floor9":[]}})",
        R"({"furnitureDatas":{"Floor1":[{"pos_W":{"x":1e39}}]}})", R"({"firstInGame":null})"})
    EXPECT_THROW(MyDataInfo::fromJsonText(text), std::invalid_argument) << text;
}

}  // namespace
