/*
 * Pins the numbering of furnitureType with sample entries and their template paths, then builds
 * the furniture templates found in four content folders and checks that they carry the parts a
 * placed piece needs.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/FindHelper.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "furniture/Furniture_Sites.h"
#include "game/foundation/GameFixture.h"

namespace {

using game::furnitureType;

TEST(FurnitureTypeTest, NumbersFollowTheCatalogOrderAndNameTheirTemplates) {
  EXPECT_EQ(int(furnitureType::bedroom_tong_01), 0);
  EXPECT_EQ(int(furnitureType::bedroom_ins_01), 48);
  EXPECT_EQ(int(furnitureType::foodf_royal_11), 146);
  EXPECT_EQ(int(furnitureType::decorate_cute_13), 282);
  EXPECT_EQ(int(furnitureType::foodf_tech_10), 341);
  // Numbers do not follow the names: foodf_royal_12 comes after foodf_tech_10, while
  // foodf_royal_11 is 146.
  EXPECT_EQ(int(furnitureType::foodf_royal_12), 342);
  EXPECT_EQ(game::FurnitureTemplatePath(furnitureType::bedroom_ins_01), "bedroom/bedroom_ins_01");
  EXPECT_EQ(game::FurnitureTemplatePath(furnitureType::electrical_tong_10), "electrical/electrical_tong_10");
  // 343 is one past the last entry; together with -1 below it tests both ends of the range.
  EXPECT_EQ(game::FurnitureTemplatePath(furnitureType(343)), "");
  EXPECT_FALSE(game::IsKnownFurnitureType(furnitureType(-1)));
}

class FurnitureTemplatesTest : public gametest::GameFixture {};

// Every furniture template of the content: named after its entry, in its group's folder, a furniture of
// that entry with a footprint, a finger box switched off until the catalog opens, ceiling pieces with
// their two hanging points.
TEST_F(FurnitureTemplatesTest, EveryFurnitureTemplateIsAPieceOfItsEntryWithAFootprint) {
  int seen = 0;
  for (const char* group : {"bedroom", "furniture", "electrical", "decorate"}) {
    for (const auto& tpl : rt().resources().loadTemplates(group)) {
      // Names the template in any failure inside the loop.
      SCOPED_TRACE(tpl->path);
      eng::Node& n = rt().resources().instantiate(*tpl, nullptr, glm::vec3(-500, 0, 0));
      game::Furniture* f = n.getComponent<game::Furniture>();
      if (!f) continue;  // a catalog item of the group
      ++seen;
      EXPECT_EQ(game::FurnitureTemplatePath(f->furnitureType), tpl->path);
      eng::Node* foot = game::FindHelper::FindChild(n, "GroundColl");
      // ASSERT ends the whole test here, since the next lines follow the pointer; later templates
      // then go unchecked.
      ASSERT_TRUE(foot);
      EXPECT_TRUE(foot->getComponent<eng::Collider2D>());
      EXPECT_EQ(foot->layer(), 2);
      eng::BoxCollider* box = n.getComponent<eng::BoxCollider>();
      ASSERT_TRUE(box);
      EXPECT_FALSE(box->enabled());
      if (dynamic_cast<game::Furniture_Ceiling*>(f)) {
        EXPECT_TRUE(game::FindHelper::FindChild(n, "UpPoint"));
        EXPECT_TRUE(game::FindHelper::FindChild(n, "DownPoint"));
      }
    }
  }
  // Without this the test would pass on empty folders, where the loops check nothing.
  EXPECT_GT(seen, 0);
}

}  // namespace
