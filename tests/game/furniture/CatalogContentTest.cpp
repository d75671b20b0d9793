#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "furniture/Furniture.h"
#include "furniture/catalog/BanshiItem_Furniture.h"
#include "furniture/catalog/BanshiItem_Toy.h"
#include "furniture/furnitureType.h"
#include "furniture/outline/CreateTexture.h"
#include "game/foundation/GameFixture.h"
#include "vessels/Goods.h"

namespace {

using game::furnitureType;

class CatalogContent : public gametest::GameFixture {};

// Every entry of the "tong" and "ins" tables is in the catalog panel under its tab and section, with
// its thumbnail, and its template makes what the entry says: a furniture of its kind with its outline
// builder, or an item for entries that make items.
TEST_F(CatalogContent, EveryTongAndInsEntryHasItsThumbnailAndMakesItsPiece) {
  eng::Node* panel = rt().resources().instantiate("UI/FurnitureCatalog");
  ASSERT_TRUE(panel);
  const std::filesystem::path res = std::filesystem::path(DOLLHOUSE_TEST_CONTENT) / "resources";
  for (int i = 0; i <= int(furnitureType::foodf_ins_10); ++i) {
    const auto type = furnitureType(i);
    const std::string name(eng::enumName(type));
    const std::string group = name.substr(0, name.find('_'));
    const std::string theme = name.find("_tong_") != std::string::npos ? "tong" : "ins";
    SCOPED_TRACE(name);
    eng::Node* entry = panel->find("SidePanel/Scroll/Content_" + group + "/" + theme + "/" + name);
    ASSERT_TRUE(entry) << "no entry in the panel";
    auto* item = entry->getComponent<game::BanshiItem_Furniture>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->furnitureType, type);
    EXPECT_NE(item->siteType, game::FurnitureSiteType::none);
    EXPECT_TRUE(std::filesystem::exists(res / group / (name + "_thumb.svg")));
    eng::Node* piece = rt().resources().instantiate(item->TemplatePath());
    ASSERT_TRUE(piece) << "no template " << item->TemplatePath();
    if (dynamic_cast<game::BanshiItem_Toy*>(item)) {
      EXPECT_EQ(item->siteType, game::FurnitureSiteType::toy);
      EXPECT_TRUE(piece->getComponent<game::Goods>()) << "an item entry makes an item";
    } else {
      auto* f = piece->getComponent<game::Furniture>();
      ASSERT_TRUE(f) << "a furniture entry makes a furniture";
      EXPECT_EQ(f->furnitureType, type);
      EXPECT_TRUE(piece->getComponent<game::CreateTexture>()) << "furniture shows an outline";
      EXPECT_TRUE(piece->find("GroundColl")) << "furniture has a footprint";
    }
  }
}

}  // namespace
