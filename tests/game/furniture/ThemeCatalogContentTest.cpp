/*
 * Holds the furniture catalog's content to its naming scheme: an enum name such as
 * bedroom_royal_01 gives the tab, the floor section, the entry node and the thumbnail. The first
 * test walks the enum values, finds each entry in the instantiated panel and builds the piece from
 * the entry's template. The second switches every tab's list through the five floors and checks
 * which section shows and where the "tong" block lies. Both read the same UI/FurnitureCatalog
 * resource, so a renamed node or enum value shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/reflect/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "furniture/Furniture.h"
#include "furniture/Furniture_Sites.h"
#include "furniture/catalog/BanshiItem_Furniture.h"
#include "furniture/catalog/BanshiItem_Toy.h"
#include "furniture/catalog/Banshi_Furniture_Content.h"
#include "furniture/furnitureType.h"
#include "furniture/outline/CreateTexture.h"
#include "game/foundation/GameFixture.h"
#include "vessels/Goods.h"

namespace {

using game::FurnitureSiteType;
using game::furnitureType;
using game::SceneNameType;

class ThemeCatalog : public gametest::GameFixture {};

// The word is both the middle part of an entry's enum name and the name of its section node, so
// the two must be spelled alike.
struct Theme {
  const char* word;
  SceneNameType floor;
};
constexpr std::array<Theme, 5> kThemes{{{"royal", SceneNameType::Floor2},
                                        {"sea", SceneNameType::Floor3},
                                        {"magic", SceneNameType::Floor4},
                                        {"cute", SceneNameType::Floor5},
                                        {"tech", SceneNameType::Floor6}}};
// First parts of the entry names, and the endings of the Content_ nodes that hold the tabs.
constexpr const char* kGroups[] = {"bedroom", "furniture", "electrical", "decorate", "foodf"};

std::string themeOf(const std::string& name) {
  // Takes what lies between the first two underscores: in bedroom_royal_01 they are at 7 and 13,
  // so 5 characters from 8 on, "royal". Without a second underscore the count is huge and substr
  // stops at the end of the name.
  const auto a = name.find('_');
  return name.substr(a + 1, name.find('_', a + 1) - a - 1);
}

// The picture a piece shows: on its own node for a furniture, on "Pic" for an item.
bool showsItsPicture(eng::Runtime& rt, eng::Node& piece) {
  eng::SpriteRenderer* sr = piece.getComponent<eng::SpriteRenderer>();
  // "Pic" is tried only when the piece's own node has no renderer; a renderer there with an empty
  // sprite makes the check fail instead of falling back.
  if (eng::Node* pic = piece.find("Pic"); !sr && pic) sr = pic->getComponent<eng::SpriteRenderer>();
  return sr && !sr->sprite.empty() && rt.resources().find(sr->sprite).has_value();
}

// Every entry of the five floor themes is in the catalog panel under its tab and its floor's section,
// shows a thumbnail that exists, and its template makes what the entry says: an item, or a furniture
// of the entry's site class with its outline builder, its footprint and a picture that exists.
TEST_F(ThemeCatalog, EveryThemedEntryHasItsThumbnailAndMakesItsPiece) {
  eng::Node* panel = rt().resources().instantiate("UI/FurnitureCatalog");
  ASSERT_TRUE(panel);
  int seen = 0;
  // Steps through the enum by number, so the themed values must stay in one unbroken run between
  // these two; a value put in between is tested as a themed entry too.
  for (int i = int(furnitureType::bedroom_royal_01); i <= int(furnitureType::foodf_royal_12); ++i) {
    const auto type = furnitureType(i);
    const std::string name(eng::enumName(type));
    const std::string group = name.substr(0, name.find('_'));
    SCOPED_TRACE(name);
    // For bedroom_royal_01 this is SidePanel/Scroll/Content_bedroom/royal/bedroom_royal_01.
    eng::Node* entry = panel->find("SidePanel/Scroll/Content_" + group + "/" + themeOf(name) + "/" + name);
    ASSERT_TRUE(entry) << "no entry in the panel";
    auto* item = entry->getComponent<game::BanshiItem_Furniture>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->furnitureType, type);
    ASSERT_NE(item->siteType, FurnitureSiteType::none);
    eng::Image* thumb = entry->getComponent<eng::Image>();
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->sprite, group + "/" + name + "_thumb");
    EXPECT_TRUE(rt().resources().find(thumb->sprite).has_value()) << "no thumbnail picture";
    eng::Node* piece = rt().resources().instantiate(item->TemplatePath());
    ASSERT_TRUE(piece) << "no template " << item->TemplatePath();
    EXPECT_TRUE(showsItsPicture(rt(), *piece));
    // The entry's class decides which kind of piece is expected, and its site type must agree: a
    // BanshiItem_Toy has the toy site and makes Goods, while any other entry makes a Furniture.
    if (dynamic_cast<game::BanshiItem_Toy*>(item)) {
      EXPECT_EQ(item->siteType, FurnitureSiteType::toy);
      EXPECT_TRUE(piece->getComponent<game::Goods>()) << "an item entry makes an item";
    } else {
      auto* f = piece->getComponent<game::Furniture>();
      ASSERT_TRUE(f) << "a furniture entry makes a furniture";
      EXPECT_EQ(f->furnitureType, type);
      switch (item->siteType) {
        case FurnitureSiteType::InGround:
          EXPECT_TRUE(dynamic_cast<game::Furniture_InGround*>(f));
          break;
        case FurnitureSiteType::FrontWall:
          EXPECT_TRUE(dynamic_cast<game::Furniture_FrontWall*>(f));
          break;
        case FurnitureSiteType::Ceiling:
          EXPECT_TRUE(dynamic_cast<game::Furniture_Ceiling*>(f));
          EXPECT_TRUE(piece->find("UpPoint") && piece->find("DownPoint"));
          break;
        // Every site without a case of its own lands here, so a new site with its own Furniture
        // class needs a case above.
        default:
          EXPECT_FALSE(dynamic_cast<game::Furniture_InGround*>(f) ||
                       dynamic_cast<game::Furniture_FrontWall*>(f) ||
                       dynamic_cast<game::Furniture_Ceiling*>(f))
              << "a standing entry makes a standing piece";
      }
      EXPECT_TRUE(piece->getComponent<game::CreateTexture>()) << "furniture shows an outline";
      EXPECT_TRUE(piece->find("GroundColl")) << "furniture has a footprint";
    }
    // Each piece goes before the next is made, so they don't pile up in the scene over the whole
    // run.
    rt().destroy(*piece);
    ++seen;
  }
  // An entry is counted once its checks have run, so this pins the length of the enum run at 245;
  // adding or removing a themed value means changing it.
  EXPECT_EQ(seen, 343 - 98);
}

// Each themed floor shows its own section in every tab, with its entries first and the basic "tong"
// block below the lowest of them; the other floors' sections stay hidden.
TEST_F(ThemeCatalog, EachFloorShowsItsOwnSectionAboveTheBasics) {
  eng::Node* panel = rt().resources().instantiate("UI/FurnitureCatalog");
  ASSERT_TRUE(panel);
  // One panel serves all 25 pairs of theme and tab, so a switch must also hide the section the
  // previous theme left showing.
  for (const Theme& theme : kThemes) {
    for (const char* group : kGroups) {
      SCOPED_TRACE(std::string(theme.word) + " " + group);
      eng::Node* content = panel->find(std::string("SidePanel/Scroll/Content_") + group);
      ASSERT_TRUE(content);
      auto* list = content->getComponent<game::Banshi_Furniture_Content>();
      ASSERT_TRUE(list);
      list->Init();
      list->SwitchRoomFurniture(theme.floor);
      eng::Node* section = list->nowRoomFurniturePar.get();
      ASSERT_TRUE(section);
      EXPECT_EQ(section->name(), theme.word);
      EXPECT_TRUE(section->activeSelf());
      ASSERT_FALSE(section->children().empty()) << "the floor's own section has entries";
      for (const Theme& other : kThemes) {
        // Compared as string_view so that the letters count, not the addresses of the two char
        // pointers.
        if (std::string_view(other.word) == theme.word) continue;
        EXPECT_FALSE(content->find(other.word)->activeSelf()) << other.word;
      }
      // The lowest bottom edge of the floor's entries, in the list's own coordinates.
      const float top = section->getComponent<eng::RectTransform>()->anchoredPosition.y;
      // Starts at the section's own position, so entries can only bring it down.
      float lowest = top;
      for (auto& entry : section->children()) {
        auto* r = entry->getComponent<eng::RectTransform>();
        // Entry positions are relative to the section, hence the added top; half the height
        // reaches the bottom edge because the position is taken as the entry's middle. With top
        // -100, an entry at -150 and 200 high, that is -100 - 150 - 100 = -350.
        lowest = std::min(lowest, top + r->anchoredPosition.y - r->size().y / 2);
        EXPECT_EQ(themeOf(entry->name()), theme.word);
      }
      eng::RectTransform* tong = content->find("tong")->getComponent<eng::RectTransform>();
      EXPECT_LT(tong->anchoredPosition.y, lowest) << "the basics follow below the floor's own entries";
    }
  }
}

}  // namespace
