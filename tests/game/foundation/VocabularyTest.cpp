// The game's enumerations are written by name in scene files, dumps and saves, so their numbers and
// spellings are part of the content format.
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/Codec.h"
#include "foundation/CharacterFace.h"
#include "foundation/FoodEnum.h"
#include "foundation/HatTypeEnum.h"
#include "foundation/InVesselXType.h"
#include "foundation/InVesselZBaseType.h"
#include "foundation/MyConst.h"
#include "foundation/MyTitleEnum.h"
#include "foundation/SceneNameType.h"
#include "foundation/SetFull.h"
#include "foundation/TouShiType.h"
#include "game/foundation/GameFixture.h"

namespace {

// The names in numeric order, checking that value i has number i.
template <eng::NamedEnum E>
std::string namesInOrder() {
  std::string out;
  // Counts 0, 1, 2 along the table. A gap, a repeated number or a changed order returns a message
  // in place of the list, so the failing comparison names the entry that broke the run.
  int expected = 0;
  for (auto& [value, name] : eng::EnumNames<E>::table) {
    if (static_cast<int>(value) != expected++) return "value " + std::string(name) + " out of order";
    out += (out.empty() ? "" : " ") + std::string(name);
  }
  return out;
}

TEST(Vocabulary, NumbersAndNamesOfEveryEnumeration) {
  // A name's place in the list, counted from 0, is its number: character_Mouth is 16. Inserting or
  // moving a name shifts the number of each one after it, which changes the meaning of content
  // that stores numbers.
  EXPECT_EQ(namesInOrder<game::_MyTitleEnum>(),
            "ground groundVessel rock chair shelf trash justCharacter food cup neverIn door yijia Glasses "
            "characters_hand characters_Tou characters_body character_Mouth characters_Wing animal hatShelf "
            "CoffeeKettle InGround frontWall Ceiling HuaPen HeiQiu towel egg ToothBrush marshmallow");
  EXPECT_EQ(namesInOrder<game::SetFull>(), "noMove useGroundLine useEndPos toOtherBox endPosOtherBox");
  EXPECT_EQ(namesInOrder<game::InVesselXType>(), "nearby limitInVessel");
  EXPECT_EQ(namesInOrder<game::InVesselZBaseType>(), "thisZ Child0Z posY");
  EXPECT_EQ(namesInOrder<game::FoodEnum>(), "other water hamburger_Piece hamburger_Bread stackFood");
  EXPECT_EQ(namesInOrder<game::CharacterFace>(), "moren xiao chi shuijiao huazhuang");
  EXPECT_EQ(namesInOrder<game::TouShiType>(), "hat glasses eyeMask faceMask");
  EXPECT_EQ(namesInOrder<game::HatTypeEnum>(), "Nothing InTou Hold");
  // The floors do not match their numbers, because three other names come first: Floor1 is 3 and
  // Floor6 is 8.
  EXPECT_EQ(namesInOrder<game::SceneNameType>(),
            "Nothing Loading SelectRoom Floor1 Floor2 Floor3 Floor4 Floor5 Floor6");
}

TEST(Vocabulary, SceneFilesReadEnumerationsByNameOrNumber) {
  eng::Runtime rt({});
  eng::LoadContext ctx(rt, "test");
  game::SceneNameType scene{};
  eng::FieldCodec<game::SceneNameType>::read(scene, "Floor3", ctx);
  EXPECT_EQ(scene, game::SceneNameType::Floor3);
  game::_MyTitleEnum title{};
  // A number is accepted as well as a name, but writing gives the name, so a value read as 16 is
  // written back as text.
  eng::FieldCodec<game::_MyTitleEnum>::read(title, 16, ctx);
  EXPECT_EQ(title, game::_MyTitleEnum::character_Mouth);
  EXPECT_EQ(eng::FieldCodec<game::_MyTitleEnum>::write(title, {}), "character_Mouth");
  // The floors end at Floor6, and an unknown name is a load error instead of a silent default.
  EXPECT_THROW(eng::FieldCodec<game::SceneNameType>::read(scene, "Floor7", ctx), eng::LoadError);
}

TEST(Vocabulary, AFaceNameThatIsNoFaceReadsAsNeutral) {
  EXPECT_EQ(game::CharacterFaceFromName("chi"), game::CharacterFace::chi);
  EXPECT_EQ(game::CharacterFaceFromName("shuijiao"), game::CharacterFace::shuijiao);
  // Unlike the codec, this lookup does not throw: an unknown or empty name gives moren, the first
  // face in the table.
  EXPECT_EQ(game::CharacterFaceFromName("wave"), game::CharacterFace::moren);
  EXPECT_EQ(game::CharacterFaceFromName(""), game::CharacterFace::moren);
}

using MyConstTest = gametest::GameFixture;

TEST_F(MyConstTest, DragConstantsAndTheServiceIdsFromTheSettings) {
  // Checked at compile time, so changing either constant breaks the build of this test before
  // anything runs.
  static_assert(game::MyConst::DragAddSorting == 500);
  static_assert(game::MyConst::dragScale == 1.2f);
  game::MyID id = game::MyConst::MyGameId(rt());
  // These three ids are expected to be empty, while the five in the loop must be filled; clearing
  // or filling one in the settings changes the outcome here.
  EXPECT_EQ(id.platformID, "");
  EXPECT_EQ(id.Ad_banner, "");
  EXPECT_EQ(id.Ad_native, "");
  // Pointers let the loop visit the fields without copying them, and the value is printed if the
  // prefix check fails.
  for (const std::string* filled :
       {&id.Ad_appId, &id.Ad_interstitial, &id.Ad_video, &id.Ad_splash, &id.Ad_open}) {
    EXPECT_FALSE(filled->empty());
    EXPECT_TRUE(filled->starts_with("placeholder-")) << *filled;
  }
}

TEST(MyIdTest, MissingSettingsGiveEmptyIdsAndAnErrorLine) {
  // The content folder does not exist, so no settings can be read. The call still returns an id
  // object equal to a default one instead of throwing.
  eng::Runtime rt(eng::Runtime::Config{"/nonexistent-content", "", 1});
  EXPECT_EQ(game::MyConst::MyGameId(rt), game::MyID{});
  // Looks at the newest log line only, so the error has to be the last thing logged by the call.
  EXPECT_NE(rt.log().recent().back().find("MyID"), std::string::npos);
}

}  // namespace
