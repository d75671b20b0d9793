/*
 * Runs food items through a simulated game and checks how they combine, stack, get eaten and
 * return to their start, and how combinations and templates with unknown kinds are reported. The
 * fixture creates foods with a kind already set; tests then move them with dropAt, pickUp and
 * release, let time pass, and read back position, scale, parent, collider and log. What a food may
 * combine with comes from the shared compoundTarget table, so a test that changes the table does
 * so before the step in which the food starts. The template test at the end has no fixture and
 * starts its own runtime over a temporary folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "characters/CharaMouthVessel.h"
#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/LoadContext.h"
#include "engine/resource/Resources.h"
#include "game/vessels/VesselFixture.h"
#include "items/food/Food.h"
#include "items/food/FoodCombinationCodec.h"
#include "items/food/FoodTitle.h"
#include "items/food/Food_HeadEffect.h"
#include "items/food/StackFood_FoodItem.h"
#include "items/food/StackFood_StackTarget.h"
#include "scenes/DontDestory.h"
#include "vessels/CantEatTitle.h"
#include "vessels/HitSth.h"
#include "vessels/StartGetInVessel.h"

namespace {

using game::_MyTitleEnum;
using game::FoodEnum;

class FoodTest : public gametest::VesselFixture {
 protected:
  // T lets a test ask for a stacking or head-effect food while the kind is set in the same way.
  // With a parent the food starts inside that vessel's node; without one it stands free in the
  // scene.
  template <class T = game::Food>
  T& addFood(const std::string& name, glm::vec3 pos, FoodEnum kind, eng::Node* parent = nullptr) {
    T& food = addItem<T>(name, pos, {0.5f, 0.5f}, parent);
    // Listed under its kind as it is enabled, as when the scene data sets the kind.
    food.node().setActive(false);
    food.node().template addComponent<game::FoodTitle>().foodType = kind;
    food.node().setActive(true);
    return food;
  }
  // Matches any part of a recent log line, so a caller can give just the telling words of a
  // message.
  bool logged(const std::string& text) {
    const auto& lines = rt().log().recent();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
  }
  // The first live node of that name under the scene's roots.
  eng::Node* findNamed(const std::string& name) {
    // Each root offers itself first and then the one node findDeep gives. If that node is
    // destroyed or inactive the search moves on to the next root, and a null result is how tests
    // see that nothing was made.
    for (auto& root : main().roots()) {
      if (root->name() == name && !root->isDestroyed() && root->activeInHierarchy()) return root.get();
      if (eng::Node* n = root->findDeep(name); n && !n->isDestroyed() && n->activeInHierarchy()) return n;
    }
    return nullptr;
  }
  // The cat of the game's content, standing at the origin.
  game::Character& addCat() {
    // Both the template and the Character component are used without a null check, so tests with
    // the cat need the game's own content at hand. At z -1 the cat is nearer the viewer than foods
    // placed at z 0.
    auto tpl = rt().resources().loadTemplate("Characters/mao");
    eng::Node& cat = rt().resources().instantiate(*tpl, nullptr, glm::vec3(0, 0, -1));
    return *cat.getComponent<game::Character>();
  }
};

// The first four cases rest on the table the game starts with, in which a piece and a bread make
// stackFood; the later ones put their own table in its place.
TEST_F(FoodTest, PartnersComeFromTheCombinationsTheFoodsKindIsPartOf) {
  struct Case {
    FoodEnum kind;
    std::map<FoodEnum, FoodEnum> partners;
  } cases[] = {
      {FoodEnum::hamburger_Piece, {{FoodEnum::hamburger_Bread, FoodEnum::stackFood}}},
      {FoodEnum::hamburger_Bread, {{FoodEnum::hamburger_Piece, FoodEnum::stackFood}}},
      {FoodEnum::other, {}},
      {FoodEnum::stackFood, {}},
  };
  // The foods are all added before one shared step, because compoundTarget is compared after they
  // have started. Pointers are kept so that foods[i] lines up with cases[i].
  std::vector<game::Food*> foods;
  for (const Case& c : cases) foods.push_back(&addFood(eng::enumName(c.kind).data(), {0, 0, 0}, c.kind));
  step();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(foods[i]->compoundTarget, cases[i].partners) << eng::enumName(cases[i].kind);

  // Only the first of the food's own kind in a combination is its own place: a second one is a partner.
  global().compoundTarget = {{{FoodEnum::other, FoodEnum::other, FoodEnum::water}, FoodEnum::stackFood}};
  auto& cookie = addFood("Cookie", {0, 0, 0}, FoodEnum::other);
  step();
  // The cookie takes the first "other" of {other, other, water} as itself. That leaves "other" and
  // "water", and both lead to stackFood.
  EXPECT_EQ(cookie.compoundTarget, (std::map<FoodEnum, FoodEnum>{{FoodEnum::other, FoodEnum::stackFood},
                                                                 {FoodEnum::water, FoodEnum::stackFood}}));
  // A stack target takes pieces and never combines into a new item.
  auto& bun = addFood<game::StackFood_StackTarget>("StackBun", {0, 0, 0}, FoodEnum::hamburger_Bread);
  // This table does name the bun's kind, so a plain food of kind hamburger_Bread would get
  // hamburger_Piece as a partner. The empty map therefore comes from the stack target's type and
  // not from a missing combination.
  global().compoundTarget = {{{FoodEnum::hamburger_Piece, FoodEnum::hamburger_Bread}, FoodEnum::stackFood}};
  step();
  EXPECT_TRUE(bun.compoundTarget.empty());
}

// Follows one combination from the drop to the end: the choice of bun, the burger taking its
// place, then both ingredients returning to their start and growing in again.
TEST_F(FoodTest, APattyLetGoOverTwoBunsMakesABurgerWithTheFrontBunAndBothComeBack) {
  addGroundLine(-3);
  auto& plate = addVessel("Plate", {4, 0, 0}, _MyTitleEnum::food, {3, 1}, {{2.6f, 0}, {5.4f, 0}});
  auto& backBun = addFood("BackBun", {4, 0, 0}, FoodEnum::hamburger_Bread, &plate.node());
  auto& frontBun = addFood("FrontBun", {4.2f, 0, 0}, FoodEnum::hamburger_Bread, &plate.node());
  // A scale other than 1 lets the later check tell that the burger took its scale from the bun it
  // replaced.
  frontBun.node().setLocalScale(glm::vec3(0.8f));
  backBun.node().addComponent<game::StartGetInVessel>();
  frontBun.node().addComponent<game::StartGetInVessel>();
  auto& patty = addFood("Patty", {-3, 0, 0}, FoodEnum::hamburger_Piece);
  step(2);
  // The order and the z position are changed after the buns have started, so the burger must take
  // over the bun's present values and not those it began with.
  frontBun.SetThisSortingOrder(7);
  frontBun.node().setPosition(frontBun.node().position() - glm::vec3(0, 0, 0.5f));  // nearer the viewer
  const glm::vec3 frontAt = frontBun.node().position();

  // x 4.1 is midway between the buns at 4 and 4.2, so sideways distance favours neither. What sets
  // the front bun apart is its higher order and its smaller z.
  dropAt(patty, {4.1f, 0, 0});
  // A switched-off collider marks the foods taking part, so they cannot be picked up or chosen
  // again meanwhile. The back bun keeps its collider because it was not chosen.
  EXPECT_FALSE(patty.thisColl()->enabled());
  EXPECT_FALSE(frontBun.thisColl()->enabled());
  EXPECT_TRUE(backBun.thisColl()->enabled());
  stepSeconds(0.21);
  // The burger stands where the front bun was, a little nearer the viewer, with its order and scale.
  eng::Node* burger = findNamed("Burger");
  ASSERT_TRUE(burger);
  EXPECT_NEAR(burger->position().x, frontAt.x, 0.3f);
  EXPECT_NEAR(burger->localScale().x, 0.8f, 1e-5);
  EXPECT_EQ(burger->getComponent<game::Food>()->ThisSortingOrder(), 7);
  EXPECT_EQ(burger->getComponent<game::FoodTitle>()->foodType, FoodEnum::stackFood);
  // Both ingredients are back where they started, hidden while they wait to grow in.
  EXPECT_EQ(patty.node().parent(), nullptr);
  // The patty had no vessel, so it returns to its bare start position with no parent. The front
  // bun must get back both its parent node and its parentVessel, which are separate records of
  // where it belongs.
  EXPECT_NEAR(patty.node().position().x, -3, 1e-4);
  EXPECT_EQ(frontBun.node().parent(), &plate.node());
  EXPECT_EQ(frontBun.parentVessel.get(), &plate);
  EXPECT_EQ(patty.node().localScale(), glm::vec3(0));
  // This makes about 2.06 seconds since the drop, by which time the ingredients have grown to full
  // size and can be touched again.
  stepSeconds(1.85);
  // The floor line lies at -3, so a height of 0 shows that a returned food rests where it started
  // and does not fall.
  EXPECT_NEAR(patty.node().position().y, 0, 1e-4);
  EXPECT_NEAR(patty.node().localScale().x, 1, 1e-5);
  EXPECT_TRUE(patty.thisColl()->enabled());
  EXPECT_TRUE(frontBun.thisColl()->enabled());
  // The plate counts the back bun, the front bun and the burger.
  EXPECT_EQ(plate.itemCount, 3);
}

// Not chosen: a bun that may not combine now, an inactive one, one another finger holds.
TEST_F(FoodTest, BunsThatMayNotCombineAreNeverChosenAndFoodWithoutPartnersIsDroppedPlainly) {
  addGroundLine(-3);
  auto& shy = addFood("ShyBun", {0, 0, 0}, FoodEnum::hamburger_Bread);
  shy.node().getComponent<game::FoodTitle>()->canComplate = false;
  auto& away = addFood("AwayBun", {0.1f, 0, 0}, FoodEnum::hamburger_Bread);
  auto& patty = addFood("Patty", {-3, 0, 0}, FoodEnum::hamburger_Piece);
  auto& apple = addFood("Apple", {3, 0, 0}, FoodEnum::other);
  step(2);
  away.node().setActive(false);
  // The held bun is added after the others have started and gets its own step, so that it is fully
  // set up before a finger is put on it.
  auto& held = addFood("HeldBun", {0.1f, 0.1f, 0}, FoodEnum::hamburger_Bread);
  step();
  held.FingerID = 1;  // another finger holds it
  // All three buns are within about 0.2 of this point, so distance is no reason to pass them over;
  // their state has to be.
  dropAt(patty, {0.05f, 0.2f, 0});
  // A combination switches the collider off at the drop itself, so an enabled one here already
  // shows that none began.
  EXPECT_TRUE(patty.thisColl()->enabled());
  stepSeconds(1.5);
  EXPECT_FALSE(findNamed("Burger"));
  EXPECT_NEAR(patty.node().position().y, -3, 1e-4);  // fell to the floor line
  // The apple's kind is in no combination, so it takes the path that logs that there is no target
  // to combine with, and then falls like any other item.
  dropAt(apple, {0, 0.2f, 0});
  EXPECT_TRUE(logged("没有要合成的目标"));
  stepSeconds(1.5);
  EXPECT_NEAR(apple.node().position().y, -3, 1e-4);
}

// A stacked piece is not used up: the bun gains a picture of it under stackedFoodPar while the
// piece itself goes back to its start.
TEST_F(FoodTest, ThreePiecesStackOnABunAndTheStackIsClearedWhenTheBunComesBack) {
  auto& bun = addFood<game::StackFood_StackTarget>("StackBun", {0, 0, 0}, FoodEnum::hamburger_Bread);
  bun.nextFoodY = 0.1f;
  bun.node().addChild("UpFood").setLocalPosition({0, 0.3f, 0});
  bun.thisColl()->center = {0, 0.25f, 0};
  std::vector<game::StackFood_FoodItem*> pieces;
  // The three steps differ, so a picture at the wrong height shows which piece's step was missed
  // or counted twice.
  const float moves[] = {0.1f, 0.2f, 0.15f};
  for (int i = 0; i < 3; ++i) {
    auto& p = addFood<game::StackFood_FoodItem>("Piece" + std::to_string(i), {-4.f - i, 0, 0},
                                                FoodEnum::hamburger_Piece);
    p.stackedFoodSpr = "FoodPic/stack_patty";
    p.stackedMoveY = moves[i];
    pieces.push_back(&p);
  }
  step(2);
  for (auto* p : pieces) dropAt(*p, {0, 0.1f, 0});
  // Read after the drops and checked with ASSERT, because the lines below go through this pointer.
  eng::Node* par = bun.stackedFoodPar.get();
  ASSERT_TRUE(par);
  ASSERT_EQ(par->childCount(), 3u);
  // A piece's stackedMoveY lifts what comes after it and not its own picture. From nextFoodY 0.1
  // with moves 0.1, 0.2 and 0.15, the pictures lie at 0.1, 0.2 and 0.4.
  float y = 0.1f;
  for (int i = 0; i < 3; ++i) {
    eng::Node* pic = par->child(size_t(i));
    EXPECT_EQ(pic->name(), "Food" + std::to_string(i + 1));
    EXPECT_EQ(pic->getComponent<eng::SpriteRenderer>()->sortingOrder, i + 1);
    EXPECT_EQ(pic->getComponent<eng::SpriteRenderer>()->sprite, "FoodPic/stack_patty");
    EXPECT_NEAR(pic->localPosition().y, y, 1e-5);
    y += moves[i];
  }
  EXPECT_EQ(bun.nowStackCount, 3);
  // The top part sits at its own 0.3 plus the last picture's height of 0.4, so 0.7. The last
  // piece's 0.15 is not in it, as it would only lift a fourth piece.
  EXPECT_NEAR(bun.FoodUpItem->localPosition().y, 0.3f + 0.1f + 0.1f + 0.2f, 1e-5);
  // The box grows by the sum of all three moves, 0.45, to 0.95. Its centre rises by half of that,
  // to 0.475, which keeps the lower edge at 0 while the top follows the stack.
  EXPECT_NEAR(bun.thisColl()->size.y, 0.5f + 0.45f, 1e-5);
  EXPECT_NEAR(bun.thisColl()->center.y, 0.25f + 0.225f, 1e-5);
  stepSeconds(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pieces[size_t(i)]->node().position().x, -4.f - i, 1e-4);
    EXPECT_TRUE(pieces[size_t(i)]->thisColl()->enabled());
  }

  bun.OnInTrash();  // the bun comes back (as after the bin, eating or combining)
  step();
  EXPECT_EQ(par->childCount(), 0u);
  EXPECT_EQ(bun.nowStackCount, 0);
  EXPECT_NEAR(bun.nextFoodY, 0.1f, 1e-6);
  EXPECT_NEAR(bun.FoodUpItem->localPosition().y, 0.3f, 1e-6);
  // Size and centre are compared exactly, since the bun must get its starting box back with no
  // remainder from the stacking. Any leftover would add up over repeated rounds.
  EXPECT_EQ(bun.thisColl()->size, glm::vec3(0.5f, 0.5f, 1));
  EXPECT_EQ(bun.thisColl()->center, glm::vec3(0, 0.25f, 0));
}

// The table gives the chili a vessel to return to, so the test covers the whole round: held to the
// mouth, eaten, back on its parent, and usable again.
TEST_F(FoodTest, TheCatEatsFoodHeldToItsMouthAndTheFoodComesBackInItsStartColour) {
  addGroundLine(-3);
  game::Character& cat = addCat();
  auto& table = addVessel("Table", {-3, 0, 0}, _MyTitleEnum::rock, {2, 1}, {{-4, 0}, {-2, 0}});
  auto& chili = addFood<game::Food_HeadEffect>("Chili", {-3, 0, 0}, FoodEnum::other, &table.node());
  chili.effect = "Effect/Head_Steam";
  chili.node().getComponent<eng::SpriteRenderer>()->color = {1, 0.5f, 0.5f, 1};
  // The chili starts here with the pinkish colour set above, which becomes its start colour. The
  // dark one set afterwards must be gone when it returns.
  step(2);
  chili.node().getComponent<eng::SpriteRenderer>()->color = {0.2f, 0.2f, 0.2f, 1};  // cooked black meanwhile
  eng::Node* mouth = cat.node().find("Mouth");
  pickUp(chili);
  stepSeconds(0.2);
  chili.node().setPosition(mouth->position() + glm::vec3(0.1f, 0.1f, 0));  // its box over the mouth
  release(chili);
  EXPECT_FALSE(chili.thisColl()->enabled());
  EXPECT_EQ(cat.GetNowFace(), game::CharacterFace::chi);
  // A quarter of a second after the bite the chili is already back under the table with its start
  // colour, though its collider comes on later.
  stepSeconds(0.25);
  EXPECT_EQ(chili.node().parent(), &table.node());
  EXPECT_EQ(chili.node().getComponent<eng::SpriteRenderer>()->color, glm::vec4(1, 0.5f, 0.5f, 1));
  // Half a second after the bite the steam rises on the cat's head.
  stepSeconds(0.35);
  eng::Node* head = cat.node().find("Head");
  // ASSERT stops the test before child(2) is read from a head that has fewer children. The steam
  // is expected behind the two children the head already has.
  ASSERT_GT(head->childCount(), 2u);
  EXPECT_EQ(head->child(2)->name(), "Head_Steam");
  // About 2.2 seconds after the bite the eating face has given way to the next one and the chili
  // can be touched; the usual face follows by 3.8 seconds.
  stepSeconds(1.6);
  EXPECT_EQ(cat.GetNowFace(), game::CharacterFace::xiao);
  EXPECT_TRUE(chili.thisColl()->enabled());
  EXPECT_NEAR(chili.node().localPosition().x, 0, 1e-4);
  stepSeconds(1.6);
  EXPECT_EQ(cat.GetNowFace(), game::CharacterFace::moren);
}

TEST_F(FoodTest, AMouthRefusesKindsItCannotEatAndASleepingCharacterEatsNothing) {
  addGroundLine(-3);
  game::Character& cat = addCat();
  auto& cantEat = cat.node().find("Mouth")->getComponent<game::CantEatTitle>()->CantEat;
  // The whole list is replaced through the reference, so the outcome does not depend on what the
  // cat's content lists.
  cantEat = {FoodEnum::hamburger_Piece};
  auto& patty = addFood("Patty", {-3, 0, 0}, FoodEnum::hamburger_Piece);
  auto& apple = addFood("Apple", {-4, 0, 0}, FoodEnum::other);
  step(2);
  auto* mouth = cat.node().find("Mouth")->getComponent<game::CharaMouthVessel>();
  // Both foods are put right on the mouth, so a refusal below cannot be a matter of distance.
  patty.node().setPosition(mouth->node().position());
  apple.node().setPosition(mouth->node().position());
  EXPECT_FALSE(mouth->CanInVessel(patty));
  EXPECT_TRUE(mouth->CanInVessel(apple));
  // The same apple was accepted just before and nothing but the face has changed, so the refusal
  // comes from the sleeping face.
  cat.ChangeFace(game::CharacterFace::shuijiao);
  EXPECT_FALSE(mouth->CanInVessel(apple));
}

TEST_F(FoodTest, AHeadEffectIsNotShownWhenTheEaterIsGoneBeforeIt) {
  game::Character& cat = addCat();
  auto& lolly = addFood<game::Food_HeadEffect>("IceLolly", {-3, 0, 0}, FoodEnum::other);
  lolly.effect = "Effect/Head_Snow";
  step(2);
  // EatFoodCall is called directly, without a drop, so that the effect is pending when the cat is
  // destroyed in the same frame. The 0.7 seconds then run past its half-second delay.
  lolly.EatFoodCall(*cat.node().find("Mouth")->getComponent<game::CharaMouthVessel>());
  rt().destroy(cat.node());
  stepSeconds(0.7);
  EXPECT_FALSE(findNamed("Head_Snow"));
}

TEST_F(FoodTest, ACombinationNamingAnUnknownKindIsReportedAndLeftOutTheOthersStay) {
  using Table = std::map<std::vector<FoodEnum>, FoodEnum>;
  // The first entry is sound, the second has an unknown kind among its ingredients and the third
  // has one as its result, so both places are tried.
  auto json = nlohmann::json::parse(R"([
    {"from": ["hamburger_Piece", "hamburger_Bread"], "to": "stackFood"},
    {"from": ["hamburger_Patty", "hamburger_Bread"], "to": "stackFood"},
    {"from": ["other", "water"], "to": "milkshake"}])");
  // The path given here opens the reported message, which is how a content author finds the file.
  eng::LoadContext ctx(rt(), "scenes/Main.json");
  Table table;
  eng::FieldCodec<Table>::read(table, json, ctx);
  EXPECT_EQ(table, (Table{{{FoodEnum::hamburger_Piece, FoodEnum::hamburger_Bread}, FoodEnum::stackFood}}));
  // Entries count from 0, so /1 is the second combination.
  EXPECT_TRUE(logged(
      "scenes/Main.json: at /1: left out the food combination with the unknown kind \"hamburger_Patty\""));
  EXPECT_TRUE(logged("unknown kind \"milkshake\""));
}

}  // namespace

namespace {

// A content folder of its own whose "Food" folder holds a sound template, one naming an unknown kind
// and one naming none.
TEST(FoodTemplates, ATemplateWithAnUnknownKindOrNoKindIsReportedWithItsNameAndLeftOut) {
  namespace fs = std::filesystem;
  // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
  // literal.
  std::string pattern = (fs::temp_directory_path() / "dollhouse-food-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  fs::create_directories(dir / "resources" / "Food");
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the runtime reads the folder.
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / "resources" / "Food" / (name + ".json")) << text;
  };
  write(
      "Burger",
      R"({"template": {"name": "Burger", "components": [{"type": "FoodTitle", "foodType": "stackFood"}]}})");
  write("Pizza",
        R"({"template": {"name": "Pizza", "components": [{"type": "FoodTitle", "foodType": "pizza"}]}})");
  write("Plate", R"({"template": {"name": "Plate"}})");
  {
    // The inner block ends the runtime's life before its content folder is removed below.
    eng::Runtime rt(eng::Runtime::Config{dir.string(), (dir / "data").string(), 1});
    rt.createScene("Main");
    game::MyGlobal& global = game::MyGlobal::Instance(rt);
    // Of the three templates just the burger is registered, under its kind and not under its file
    // name.
    EXPECT_EQ(global.myFood.size(), 1u);
    EXPECT_TRUE(global.myFood.count(FoodEnum::stackFood));
    const auto& lines = rt.log().recent();
    auto said = [&](const std::string& text) {
      return std::any_of(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != l.npos; });
    };
    EXPECT_TRUE(said("resources/Food/Pizza.json")) << "the unknown kind's template is named";
    EXPECT_TRUE(said("pizza"));
    EXPECT_TRUE(said("left out the food template \"Food/Plate\""));
  }
  fs::remove_all(dir);
}

}  // namespace
