/*
 * Plays dressing and undressing through with a simulated finger. Dolls, hangers, mannequins and
 * racks are instantiated over a floor; touch puts a finger on one of them, and its garment or
 * figure takes that finger over, to be let go over a doll, a hanger, a rack or the bare floor. The
 * tests then compare outfit names, the pictures on the nodes and the loose pieces still out.
 * TouchFrame's fingerCount is kept by hand: touch adds one and releaseAt takes one off, so a test
 * that uses pickUp or release directly has to balance the count itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "characters/Character.h"
#include "dressup/DragedClothes.h"
#include "dressup/SetClothes.h"
#include "dressup/UndressedClothes.h"
#include "dressup/WardrobeClothes.h"
#include "dressup/WardrobeClothes_CharacterLike.h"
#include "dressup/YijiaClothes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "game/vessels/VesselFixture.h"
#include "input/TouchFrame.h"

namespace {

using game::_MyTitleEnum;

// Dolls of the game's own templates, hangers and mannequins as the floors build them, over a room floor.
class DressingTest : public gametest::VesselFixture {
 protected:
  DressingTest() {
    // The y of -3.7 is the middle of the outline's -4.8 and -2.6, and 2.2 is the distance between
    // them; change these numbers together.
    addVessel("Ground", {0, -3.7f, 0}, _MyTitleEnum::ground, {30, 2.2f},
              {{-15, -4.8f}, {15, -4.8f}, {15, -2.6f}, {-15, -2.6f}});
    addGroundLine(-4.9f);
  }

  // Each doll gets a parent of its own, so that a test can take it out of play by switching that
  // parent off.
  game::Character& addCharacter(const std::string& animal, glm::vec3 at) {
    eng::Node* n = rt().resources().instantiate("Characters/" + animal, nullptr, at);
    EXPECT_NE(n, nullptr);
    n->setParent(&main().addRoot(animal + "Place"), true);
    n->getComponent<game::Character>()->canMove = true;
    return *n->getComponent<game::Character>();
  }

  // A hanger wearing `outfit` ("" for an empty one), its hit point at its centre.
  game::WardrobeClothes& addHanger(const std::string& outfit, glm::vec3 at) {
    // The outfit is pasted into the JSON, so an empty one gives an empty clothesName, which is a
    // bare hanger.
    tpls_.push_back(std::make_unique<eng::Template>(eng::Template{"", "hanger", nlohmann::json::parse(R"({
      "name": "Hanger",
      "components": [{"type": "SpriteRenderer", "sprite": ""},
                     {"type": "BoxCollider", "size": [0.9, 1.3, 1]},
                     {"type": "SetClothes", "clothesName": ")" + outfit + R"("},
                     {"type": "WardrobeClothes"}],
      "children": [{"name": "Body", "children": [{"name": "HitBodyPoint"}]}]})")}));
    return *rt().resources().instantiate(*tpls_.back(), nullptr, at).getComponent<game::WardrobeClothes>();
  }

  // T's registered type name goes into the JSON, so one tree serves both the mannequin and the
  // rack; T must be a component the template loader can create by that name.
  template <class T = game::WardrobeClothes_CharacterLike>
  T& addMannequin(const std::string& outfit, glm::vec3 at) {
    nlohmann::json pieces = nlohmann::json::array();
    // The inner braces make components an array with one object in it. With one pair fewer, the
    // two pairs would form a bare object instead of a list of components.
    for (const char* p : {"CLArm", "CBody", "CRArm", "CLLeg", "CRLeg", "Cape"})
      pieces.push_back({{"name", p}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", ""}}}}});
    nlohmann::json tree = nlohmann::json::parse(R"({
      "name": "Mannequin",
      "components": [{"type": "BoxCollider", "center": [0, 1.1, 0], "size": [1.2, 2.2, 1]},
                     {"type": "SetClothes", "clothesName": ")" +
                                                outfit + R"("},
                     {"type": ")" + std::string(T::staticType().name) +
                                                R"("}],
      "children": [{"name": "Body", "components": [{"type": "BoxCollider2D", "size": [1, 0.9], "offset": [0, 1.1]}],
                    "children": [{"name": "HitBodyPoint", "pos": [0, 1.1]}]}]})");
    for (auto& p : pieces) tree["children"].push_back(p);
    tpls_.push_back(std::make_unique<eng::Template>(eng::Template{"", "mannequin", tree}));
    return *rt().resources().instantiate(*tpls_.back(), nullptr, at).getComponent<T>();
  }

  // Looks for the piece directly under the owner, then under Body, then under each limb, because a
  // mannequin holds its pieces directly while a doll's sit on its body parts. An empty piece name
  // means the owner itself, as for a hanger. "(none)" means that there is no such node or no
  // renderer on it, which keeps it apart from "", a renderer without a picture.
  static std::string Picture(eng::Node& owner, const std::string& piece) {
    eng::Node* n = piece.empty() ? &owner : owner.find(piece);
    if (!n) n = owner.find("Body/" + piece);
    for (const char* limb : {"LArm/", "RArm/", "LLeg/", "RLeg/"})
      if (!n) n = owner.find(std::string(limb) + piece);
    return n && n->getComponent<eng::SpriteRenderer>() ? n->getComponent<eng::SpriteRenderer>()->sprite
                                                       : "(none)";
  }

  // A finger down on the thing, as the dispatcher does it.
  void touch(game::TouchItem& thing) {
    // The finger has to be in place before the event is raised, because the handler may pass it on
    // or drop it: after touching an empty hanger, FingerID is -1 and the count is back at 0.
    thing.FingerID = 0;
    thing.touchOn = true;
    ++game::TouchFrame::Instance(rt()).fingerCount;
    thing.MyOnTouchDown.invoke();
  }

  // Every loose piece that is out (not back in the pool).
  std::vector<game::UndressedClothes*> loosePieces() {
    // Pieces in the pool are inactive, so the activity test leaves them out. The list is a
    // snapshot: ask again after a touch or a release.
    std::vector<game::UndressedClothes*> out;
    rt().forEachNode([&](eng::Node& n) {
      if (auto* p = n.getComponent<game::UndressedClothes>(); p && n.activeInHierarchy() && !n.isDestroyed())
        out.push_back(p);
    });
    return out;
  }

  // Lets go of a held piece with the centre of its box at `centre`. No frame runs while it is held: with
  // no finger on the screen the dispatcher would let go of it at once. A piece let go before its first
  // frame lands in that frame.
  void releaseAt(game::UndressedClothes& piece, glm::vec2 centre) {
    // Moves the node by the distance the box centre is off, since the node's origin need not be at
    // that centre. With the centre at (1, 2) and a target of (3, 1), the node moves by (2, -1);
    // its depth stays the same.
    const glm::vec3 now = piece.clothesColl->worldBounds().center;
    piece.node().setPosition(piece.node().position() + glm::vec3(centre.x - now.x, centre.y - now.y, 0));
    --game::TouchFrame::Instance(rt()).fingerCount;
    release(piece);
    step();
  }

  std::vector<std::string> playing() {
    std::vector<std::string> names;
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && !item->IsFree()) names.push_back(item->audioname);
    return names;
  }

  static glm::vec2 HitPoint(game::Character& c) {
    return glm::vec2(c.node().find("Body/HitBodyPoint")->position());
  }

 private:
  // Owns the templates built in code. Holding them by pointer keeps each at its address while the
  // vector grows.
  std::vector<std::unique_ptr<eng::Template>> tpls_;
};

TEST_F(DressingTest, ACharacterWearsEachOutfitAsTheLayoutDrawsItWithItsSparkleAndSound) {
  game::Character& cat = addCharacter("mao", {-3, -3, -3});
  step(2);
  game::SetClothes& clothes = *cat.setClothes;
  EXPECT_EQ(clothes.clothesName, "tee");
  EXPECT_EQ(Picture(cat.node(), "CBody"), "yifu/tee_body");

  clothes.ChangeClothes("princess");
  step();
  EXPECT_EQ(clothes.clothesType, game::clothesType::dress);
  EXPECT_EQ(Picture(cat.node(), "CBody"), "yifu/princess_body");
  EXPECT_EQ(Picture(cat.node(), "CLArm"), "yifu/princess_larm");
  EXPECT_EQ(Picture(cat.node(), "CLLeg"), "");  // the gown has no trousers: the legs show bare
  EXPECT_EQ(Picture(cat.node(), "Cape"), "");
  EXPECT_NEAR(cat.node().find("Body/CBody")->localPosition().y, 0.95f, 1e-4);  // the longer skirt
  EXPECT_NE(std::find(playing().begin(), playing().end(), "ChangeClothes"), playing().end());
  // The sparkle is looked for among the direct children, and it has to be active: an inactive
  // child of that name would show nothing.
  bool sparkle = false;
  for (auto& child : cat.node().children())
    sparkle = sparkle || (child->name() == "ChangeClothes" && child->activeSelf());
  EXPECT_TRUE(sparkle);

  // A second change shows that nothing of the gown is left over: cape and legs get pictures again,
  // and CBody goes from 0.95 to 1.1.
  clothes.ChangeClothes("king");
  EXPECT_EQ(clothes.clothesType, game::clothesType::normal);
  EXPECT_EQ(Picture(cat.node(), "Cape"), "yifu/king_cape");
  EXPECT_NEAR(cat.node().find("Cape")->localPosition().y, 1.45f, 1e-4);
  EXPECT_NEAR(cat.node().find("Body/CBody")->localPosition().y, 1.1f, 1e-4);
  EXPECT_EQ(Picture(cat.node(), "CRLeg"), "yifu/king_rleg");
}

TEST_F(DressingTest, PajamasFromTheHangerGoOnTheCatWhoseTeeFallsBesideItAndTheTeeHangsUpAgain) {
  game::Character& cat = addCharacter("mao", {-3, -3, -3});
  game::WardrobeClothes& hanger = addHanger("pajama", {2, 0, -2});
  step(2);
  // A garment has a picture for each state: pajama_jia on the hanger, pajama_hold when loose, and
  // pajama_body, pajama_lleg and so on when worn.
  EXPECT_EQ(Picture(hanger.node(), ""), "yifu/pajama_jia");

  touch(hanger);
  auto pieces = loosePieces();
  ASSERT_EQ(pieces.size(), 1u);
  game::UndressedClothes& pajamas = *pieces[0];
  EXPECT_EQ(pajamas.clothesName, "pajama");
  EXPECT_EQ(pajamas.node().getComponentInChildren<eng::SpriteRenderer>()->sprite, "yifu/pajama_hold");
  EXPECT_EQ(pajamas.FingerID, 0);  // the finger carries the garment now, not the hanger
  EXPECT_EQ(hanger.FingerID, -1);
  // Still the one finger that touch added; handing it from the hanger to the garment must not
  // count it twice.
  EXPECT_EQ(game::TouchFrame::Instance(rt()).fingerCount, 1);
  EXPECT_EQ(hanger.setclothes->clothesName, "");
  EXPECT_EQ(Picture(hanger.node(), ""), "");

  releaseAt(pajamas, HitPoint(cat));
  EXPECT_EQ(cat.setClothes->clothesName, "pajama");
  EXPECT_EQ(Picture(cat.node(), "CBody"), "yifu/pajama_body");
  EXPECT_EQ(Picture(cat.node(), "CLLeg"), "yifu/pajama_lleg");
  // The pajamas went back into the pool, where the tee's piece came from: one garment is out.
  pieces = loosePieces();
  ASSERT_EQ(pieces.size(), 1u);
  game::UndressedClothes& tee = *pieces[0];
  EXPECT_EQ(tee.clothesName, "tee");
  EXPECT_EQ(tee.node().getComponentInChildren<eng::SpriteRenderer>()->sprite, "yifu/tee_hold");
  // Leaves time for the fall. The cat stands at x -3, so the tee should end up at -3 + 1 = -2.
  stepSeconds(1.5);
  // One unit towards the middle of the floor, down on the floor.
  EXPECT_NEAR(tee.node().position().x, -2, 0.05);
  ASSERT_NE(tee.parentVessel.get(), nullptr);
  EXPECT_EQ(tee.parentVessel->node().name(), "Ground");
  EXPECT_FALSE(tee.IsHeld());

  pickUp(tee);
  // pickUp leaves the count alone, while releaseAt takes one off. Without this line the count
  // would end at -1, not at the 0 checked below.
  ++game::TouchFrame::Instance(rt()).fingerCount;
  releaseAt(tee, glm::vec2(hanger.node().find("Body/HitBodyPoint")->position()));
  EXPECT_EQ(hanger.setclothes->clothesName, "tee");
  EXPECT_EQ(Picture(hanger.node(), ""), "yifu/tee_jia");
  EXPECT_TRUE(loosePieces().empty());
  EXPECT_EQ(game::TouchFrame::Instance(rt()).fingerCount, 0);
}

TEST_F(DressingTest, AGarmentGoesOnWithinReachOfTheBodyPointAndOnTheDollNearerTheViewer) {
  struct Case {
    float away;
    bool dresses;
  };
  // The two distances sit on either side of a reach of about 0.7, measured from the centre of the
  // garment's box to the doll's body point.
  for (Case c : {Case{0.69f, true}, Case{0.71f, false}}) {
    game::Character& cat = addCharacter("mao", {-3, -3, -3});
    game::WardrobeClothes& hanger = addHanger("pajama", {3, 0, -2});
    step(2);
    touch(hanger);
    releaseAt(*loosePieces()[0], HitPoint(cat) + glm::vec2(c.away, 0));
    EXPECT_EQ(cat.setClothes->clothesName, c.dresses ? "pajama" : "tee") << c.away;
    // Clears away this round's doll, hanger and garments. Otherwise they could catch the next
    // garment, or be the one that loosePieces()[0] returns.
    cat.node().parent()->setActive(false);
    hanger.node().setActive(false);
    for (auto* p : loosePieces()) p->node().setActive(false);
  }

  game::Character& far = addCharacter("mao", {-3, -3, -2});
  // The smaller z is nearer to the viewer. The garment is let go exactly on far's body point, yet
  // near, 0.2 to the side, has to get it: depth decides between dolls within reach, not distance.
  game::Character& near = addCharacter("tuzi", {-3.2f, -3, -3.5f});
  game::WardrobeClothes& hanger = addHanger("overall", {3, 0, -2});
  step(2);
  touch(hanger);
  releaseAt(*loosePieces()[0], HitPoint(far));
  EXPECT_EQ(near.setClothes->clothesName, "overall");
  EXPECT_EQ(far.setClothes->clothesName, "tee");
}

TEST_F(DressingTest, AnOutfitTheLayoutLacksIsNotPutOnAndTheGarmentStaysAGarment) {
  game::Character& cat = addCharacter("mao", {-3, -3, -3});
  step(2);
  game::UndressedClothes* odd = nullptr;
  {
    game::WardrobeClothes& hanger = addHanger("tee", {3, 0, -2});
    step();
    touch(hanger);
    odd = loosePieces()[0];
  }
  // The hanger's tee merely serves to get a held garment; it takes the unknown name while it is in
  // the hand.
  odd->SetClothes("cloak");  // no layout, no pictures
  releaseAt(*odd, HitPoint(cat));
  EXPECT_EQ(cat.setClothes->clothesName, "tee");
  EXPECT_EQ(Picture(cat.node(), "CBody"), "yifu/tee_body");
  // A refused garment must stay out and not go back to the pool, or it would vanish without having
  // dressed the doll.
  EXPECT_TRUE(odd->node().activeSelf());
  EXPECT_TRUE(loggedError("ClothesData: no outfit \"cloak\""));
  EXPECT_TRUE(loggedError("no picture \"yifu/cloak_hold\""));
}

TEST_F(DressingTest, TouchingAnEmptyHangerLetsTheFingerGo) {
  game::WardrobeClothes& hanger = addHanger("", {3, 0, -2});
  step();
  touch(hanger);
  EXPECT_TRUE(loosePieces().empty());
  // There is no garment to take the finger over, so the hanger has to give it back itself;
  // otherwise the count would stay at 1.
  EXPECT_EQ(hanger.FingerID, -1);
  EXPECT_FALSE(hanger.touchOn);
  EXPECT_EQ(game::TouchFrame::Instance(rt()).fingerCount, 0);
}

TEST_F(DressingTest, AMannequinShowsItsOutfitFromTheLayoutAndGivesItOff) {
  game::WardrobeClothes_CharacterLike& mannequin = addMannequin("witch", {4, -3, -2});
  step();
  EXPECT_EQ(Picture(mannequin.node(), "CBody"), "yifu/witch_body");
  EXPECT_EQ(Picture(mannequin.node(), "Cape"), "yifu/witch_cape");
  EXPECT_EQ(Picture(mannequin.node(), "CLLeg"), "");
  EXPECT_EQ(mannequin.setclothes->clothesType, game::clothesType::dress);
  EXPECT_TRUE(playing().empty());  // only a character hears its change

  touch(mannequin);
  EXPECT_TRUE(mannequin.haveClothes);
  ASSERT_EQ(loosePieces().size(), 1u);
  EXPECT_EQ(loosePieces()[0]->clothesName, "witch");
  // Giving the outfit off has to clear the pieces on the figure, the cape included, since each has
  // a renderer of its own.
  EXPECT_EQ(Picture(mannequin.node(), "CBody"), "");
  EXPECT_EQ(Picture(mannequin.node(), "Cape"), "");
}

TEST_F(DressingTest, ARacksOutfitIsCarriedAsAFigureAndDressesTheDollItIsLetGoOver) {
  game::Character& cat = addCharacter("mao", {-3, -3, -3});
  auto& rack = addMannequin<game::YijiaClothes>("knight", {4, -3, -2});
  step(2);
  EXPECT_EQ(Picture(rack.node(), "Cape"), "yifu/knight_cape");

  touch(rack);
  // The rack does not hand out a loose piece at first. The finger goes to a preview figure that
  // shows the outfit piece by piece, and the rack is bare while it is carried.
  ASSERT_NE(rack.dragClothes_Obj.get(), nullptr);
  auto& preview = *rack.dragClothes_Obj->getComponent<game::DragedClothes>();
  EXPECT_EQ(preview.FingerID, 0);
  EXPECT_EQ(rack.FingerID, -1);
  EXPECT_EQ(Picture(preview.node(), "CBody"), "yifu/knight_body");
  EXPECT_EQ(Picture(rack.node(), "CBody"), "");
  EXPECT_EQ(game::TouchFrame::Instance(rt()).fingerCount, 1);

  // Over the cat: its body box and the figure's box meet.
  preview.node().setPosition(cat.node().position() + glm::vec3(0.3f, 0, 0));
  // releaseAt takes loose pieces, so for the figure the finger is taken off the count here by
  // hand.
  --game::TouchFrame::Instance(rt()).fingerCount;
  release(preview);
  step();
  EXPECT_EQ(cat.setClothes->clothesName, "knight");
  EXPECT_EQ(Picture(cat.node(), "Cape"), "yifu/knight_cape");
  // Once the cat wears the outfit, the figure is hidden, and the one loose piece is the tee the
  // cat had on.
  EXPECT_FALSE(preview.node().activeSelf());
  ASSERT_EQ(loosePieces().size(), 1u);
  EXPECT_EQ(loosePieces()[0]->clothesName, "tee");

  // The cat's tee goes back to the rack as a loose piece, and the rack shows it.
  stepSeconds(1);
  game::UndressedClothes& tee = *loosePieces()[0];
  pickUp(tee);
  ++game::TouchFrame::Instance(rt()).fingerCount;
  releaseAt(tee, glm::vec2(rack.node().find("Body/HitBodyPoint")->position()));
  EXPECT_EQ(Picture(rack.node(), "CBody"), "yifu/tee_body");

  // Let go over nothing, the figure becomes a loose piece that falls to the floor.
  touch(rack);
  // The figure is fetched afresh after the second touch, because the rack need not use the same
  // object again.
  auto& again = *rack.dragClothes_Obj->getComponent<game::DragedClothes>();
  again.node().setPosition({8, 0, -2});
  --game::TouchFrame::Instance(rt()).fingerCount;
  release(again);
  step();
  stepSeconds(1.5);
  ASSERT_EQ(loosePieces().size(), 1u);
  EXPECT_EQ(loosePieces()[0]->clothesName, "tee");
  // The piece falls straight down from where the figure was let go: x stays 8, within the floor's
  // 15, with no step to the side like that of a garment taken off a doll.
  EXPECT_NEAR(loosePieces()[0]->node().position().x, 8, 0.05);
  EXPECT_EQ(loosePieces()[0]->parentVessel->node().name(), "Ground");
}

}  // namespace
