/*
 * Checks how the outfit layout is read, written and kept. The first group feeds JSON texts
 * straight to ReadClothesData, which returns the outfits it could use, a list of problems and a
 * readable flag; one test takes the result through WriteClothesData and back. The second group
 * starts a runtime through Keeper and asks ClothesSavePos for outfits, so there the problems have
 * to turn up in the log. Outfit and the two piece constants supply the JSON for the reader tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dressup/ClothesData.h"
#include "dressup/ClothesSavePos.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

namespace {

using game::BodyEnum;
using game::ReadClothesData;

// One outfit with every piece; `pieces` replaces the piece members, `type` the clothesType value.
std::string Outfit(const std::string& pieces, const std::string& type = "0") {
  // The type is pasted in as raw JSON, so a kind given by name must bring its own quotes:
  // "\"dress\"" becomes a JSON string, while "1" becomes a number.
  return R"({"clothesPosDic": {)" + pieces + R"(}, "clothesType": )" + type + "}";
}

// Holds a full set, since an outfit that lacks a piece such as Cape is left out. The note member
// on Cape checks that an unknown member inside a piece raises no problem.
const std::string kNamedPieces =
    R"("CLArm": {"sprName": "a_larm", "clothesPos": {"x": 0, "y": -0.3}},
       "CBody": {"sprName": "a_body", "clothesPos": {"x": 0, "y": 0.95}},
       "CRArm": {"sprName": "a_rarm", "clothesPos": {"x": 0, "y": -0.3}},
       "CLLeg": {"sprName": "", "clothesPos": {"x": 0, "y": -0.4}},
       "CRLeg": {"sprName": "", "clothesPos": {"x": 0, "y": -0.4}},
       "Cape": {"sprName": "", "clothesPos": {"x": 0.5, "y": 1.45}, "note": "ignored"})";
// The same values as in kNamedPieces under the keys 0 to 5, so that both texts must give equal
// data: 1 is read as CBody and 5 as Cape. A change to one constant has to be made in the other.
const std::string kNumberedPieces =
    R"("0": {"sprName": "a_larm", "clothesPos": {"x": 0, "y": -0.3}},
       "1": {"sprName": "a_body", "clothesPos": {"x": 0, "y": 0.95}},
       "2": {"sprName": "a_rarm", "clothesPos": {"x": 0, "y": -0.3}},
       "3": {"sprName": "", "clothesPos": {"x": 0, "y": -0.4}},
       "4": {"sprName": "", "clothesPos": {"x": 0, "y": -0.4}},
       "5": {"sprName": "", "clothesPos": {"x": 0.5, "y": 1.45}})";

TEST(ClothesDataTest, PieceKeysAsNamesOrNumbersAndTypesAsNumbersOrNamesReadAlike) {
  // The extra member x beside AllClothesData must be passed over without a problem.
  auto named = ReadClothesData(R"({"AllClothesData": {"a": )" + Outfit(kNamedPieces, "1") + "}, \"x\": 3}");
  auto numbered =
      ReadClothesData(R"({"AllClothesData": {"a": )" + Outfit(kNumberedPieces, "\"dress\"") + "}}");
  ASSERT_TRUE(named.problems.empty()) << named.problems[0];
  ASSERT_TRUE(numbered.problems.empty()) << numbered.problems[0];
  EXPECT_EQ(named.data, numbered.data);
  const game::ClothesData& a = named.data.AllClothesData.at("a");
  EXPECT_EQ(a.clothesType, game::clothesType::dress);
  EXPECT_EQ(a.clothesPosDic.at(BodyEnum::CBody).sprName, "a_body");
  EXPECT_FLOAT_EQ(a.clothesPosDic.at(BodyEnum::CBody).clothesPos.y, 0.95f);
  // A piece without a picture keeps its place: the node is moved there and stays bare.
  EXPECT_EQ(a.clothesPosDic.at(BodyEnum::Cape).sprName, "");
  EXPECT_FLOAT_EQ(a.clothesPosDic.at(BodyEnum::Cape).clothesPos.x, 0.5f);
}

TEST(ClothesDataTest, ABrokenOutfitIsLeftOutByNameAndTheOthersAreKept) {
  struct Case {
    const char* what;
    std::string outfit;
    const char* said;
  };
  // Cuts the text just before the comma in front of Cape, so the rest is still valid JSON. The
  // search text includes the line break and the seven spaces of indentation in kNamedPieces; if
  // that literal is indented differently, find returns npos, substr keeps the whole text and the
  // case no longer lacks a piece.
  const std::string noCape = kNamedPieces.substr(0, kNamedPieces.find(",\n       \"Cape\""));
  // Several cases hold nothing but one faulty CBody. The single problem expected for them is about
  // CBody, not about the pieces that are also missing, so a bad piece has to be reported ahead of
  // an absent one.
  const Case cases[] = {
      {"a piece missing", Outfit(noCape), "has no body piece Cape"},
      {"an unknown piece",
       Outfit(kNamedPieces + R"(, "Hat": {"sprName": "", "clothesPos": {"x": 0, "y": 0}})"),
       "unknown body piece \"Hat\""},
      {"a text for a place", Outfit(R"("CBody": {"sprName": "b", "clothesPos": "up"})"), "piece CBody"},
      {"a number for a picture", Outfit(R"("CBody": {"sprName": 3, "clothesPos": {"x": 0, "y": 0}})"),
       "piece CBody has no sprName"},
      {"a place out of reach", Outfit(R"("CBody": {"sprName": "", "clothesPos": {"x": 1e30, "y": 0}})"),
       "out of reach"},
      {"an unknown kind", Outfit(kNamedPieces, "7"), "unknown clothesType 7"},
      {"no kind", R"({"clothesPosDic": {)" + kNamedPieces + "}}", "has no clothesType"},
      {"not an object", "[1, 2]", "is not an object"},
  };
  for (const Case& c : cases) {
    // The bad outfit comes first in the text, so a reader that gave up at the first fault would
    // lose the good one as well.
    auto read = ReadClothesData(R"({"AllClothesData": {"bad": )" + c.outfit + R"(, "good": )" +
                                Outfit(kNamedPieces) + "}}");
    EXPECT_TRUE(read.readable) << c.what;
    EXPECT_EQ(read.data.AllClothesData.count("bad"), 0u) << c.what;
    EXPECT_EQ(read.data.AllClothesData.count("good"), 1u) << c.what;
    ASSERT_EQ(read.problems.size(), 1u) << c.what;
    EXPECT_NE(read.problems[0].find("outfit \"bad\""), std::string::npos) << read.problems[0];
    EXPECT_NE(read.problems[0].find(c.said), std::string::npos) << c.what << ": " << read.problems[0];
  }
}

TEST(ClothesDataTest, TextsThatAreNoLayoutGiveNothingAndSayWhy) {
  // In turn: no text, a text cut short, a root that is an array, a layout that is an array, and an
  // object without AllClothesData.
  for (const char* text :
       {"", "{\"AllClothesData\": ", "[]", "{\"AllClothesData\": []}", "{\"other\": {}}"}) {
    auto read = ReadClothesData(text);
    EXPECT_FALSE(read.readable) << text;
    EXPECT_TRUE(read.data.AllClothesData.empty()) << text;
    ASSERT_EQ(read.problems.size(), 1u) << text;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(read.problems[0].rfind("ClothesData: ", 0), 0u) << read.problems[0];
  }
}

TEST(ClothesDataTest, WhatIsWrittenReadsBackTheSame) {
  // Outfit a has named pieces and kind 1, b has numbered pieces and the default kind 0, so the
  // round trip covers both ways of writing keys.
  auto read = ReadClothesData(R"({"AllClothesData": {"a": )" + Outfit(kNamedPieces, "1") + R"(, "b": )" +
                              Outfit(kNumberedPieces) + "}}");
  ASSERT_TRUE(read.problems.empty());
  const std::string written = game::WriteClothesData(read.data);
  EXPECT_EQ(ReadClothesData(written).data, read.data);
  // Piece keys as names, the kind as a number, members in field order.
  EXPECT_NE(written.find("\"CLArm\""), std::string::npos);
  EXPECT_LT(written.find("\"clothesPosDic\""), written.find("\"clothesType\": 1"));
  EXPECT_LT(written.find("\"sprName\""), written.find("\"clothesPos\""));
}

}  // namespace

namespace {

// The layout as the game keeps it, read from a content folder's "ClothesData". Each test has a data folder
// of its own: the tests run side by side, and one's clean-up must not take another's file away.
struct Keeper {
  // The folder is named after the running test, so a Keeper has to be created inside a test body;
  // elsewhere there is no current test to ask.
  explicit Keeper(const std::string& content)
      : data(std::filesystem::temp_directory_path() /
             ("dollhouse-test-clothes-keeper-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        rt({content, data.string(), 1}) {
    rt.setActiveScene(rt.createScene("Main"));
  }
  ~Keeper() { std::filesystem::remove_all(data); }
  bool said(const std::string& part) {
    for (const std::string& line : rt.log().recent())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // Must stay declared before rt: members are initialised in the order of declaration, and rt's
  // initialiser reads this path.
  std::filesystem::path data;
  eng::Runtime rt;
};

TEST(ClothesSavePosTest, ABrokenOutfitIsLeftOutAndSaidOnceTheOthersAreWorn) {
  Keeper keeper(std::string(DOLLHOUSE_TEST_CONTENT) + "/../tools/contentcheck/testdata/clothes");
  game::ClothesSavePos& layout = game::ClothesSavePos::Instance(keeper.rt);
  ASSERT_NE(layout.Find("vest"), nullptr);
  EXPECT_EQ(layout.Find("vest")->clothesPosDic.at(BodyEnum::CBody).sprName, "vest_body");
  EXPECT_TRUE(keeper.said("ClothesData: outfit \"broken\" has no body piece CLArm; it is left out"));
  // The lookup comes before the check for its message, which names the outfit that was asked for.
  EXPECT_EQ(layout.Find("broken"), nullptr);
  EXPECT_TRUE(keeper.said("ClothesData: no outfit \"broken\"; nothing is dressed in it"));
}

TEST(ClothesSavePosTest, TheLayoutWrittenForTheAuthorIsTheOneKept) {
  Keeper keeper(std::string(DOLLHOUSE_TEST_CONTENT) + "/../tools/contentcheck/testdata/clothes");
  game::ClothesSavePos& layout = game::ClothesSavePos::Instance(keeper.rt);
  // The file goes to the runtime's data folder, not to the content folder it was read from, so the
  // test data stays unchanged.
  ASSERT_TRUE(layout.CreateJson());
  std::ifstream in(keeper.data / "ClothesData.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto read = ReadClothesData(text);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.data, layout.DataInfo());
  EXPECT_EQ(read.data.AllClothesData.count("vest"), 1u);
}

TEST(ClothesSavePosTest, WithoutTheFileTheLayoutIsEmptyAndTheGameSaysSo) {
  const auto empty = std::filesystem::temp_directory_path() / "dollhouse-test-no-clothes";
  // The resources folder exists but is empty, so the layout file is the thing that is lacking, not
  // the content folder.
  std::filesystem::create_directories(empty / "resources");
  Keeper keeper(empty.string());
  EXPECT_TRUE(game::ClothesSavePos::Instance(keeper.rt).DataInfo().AllClothesData.empty());
  // The message says that Resources has no ClothesData with the clothes positions.
  EXPECT_TRUE(keeper.said("Resources里没有ClothesData衣服位置数据"));
  EXPECT_EQ(game::ClothesSavePos::Instance(keeper.rt).Find("tee"), nullptr);
  std::filesystem::remove_all(empty);
}

}  // namespace
