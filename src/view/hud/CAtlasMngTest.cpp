/*
 * Checks how the atlas registry numbers its records and how it loads the configuration. The
 * numbering tests fill a local registry by hand and call MakeSpriteAtlasID. The loading tests use
 * the process-wide instance with assets registered in memory, and step a test player so that the
 * waiting coroutines can go on. Because that instance outlives a test, they clear it before and
 * after use.
 */
#include "view/hud/CAtlasMng.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "view/hud/testing/HudAtlasFixture.h"

namespace view {
namespace {

// Only fills the dictionary; lookups by id find the atlas after MakeSpriteAtlasID.
void AtlasMngAddAtlas(CAtlasMng& reg, const std::string& key, std::int32_t id) {
  UITexAtlas a;
  a.m_szAtlasName = key;
  a.m_nAtlasID = id;
  reg.TexAtlas().set(key, a);
}

void AtlasMngAddSprite(CAtlasMng& reg, const std::string& key, std::int32_t id, const std::string& atlas = "A") {
  UISpriteInfo s;
  s.name = key;
  s.m_nNameID = id;
  s.m_szAtlasName = atlas;
  reg.AllSprite().set(key, s);
}

TEST(CAtlasMngTest, AtlasIdsKeepValidOnesAndRenumberTheRestInFileOrder) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> expected;
    bool renumbered;
  };
  // Two atlases allow ids 1 to 3. In "0 and 5 of two" both ids fall outside, so they are replaced
  // by 1 and 2, while in "count + 1 is allowed" the 3 stands although 2 is unused.
  const Case cases[] = {
      {"two with id 1", {1, 1}, {1, 2}, true},           {"0 and 5 of two", {0, 5}, {1, 2}, true},
      {"count + 1 is allowed", {3, 1}, {3, 1}, false},   {"kept order", {2, 1}, {2, 1}, false},
      {"hole filled first", {3, 0, 0}, {3, 1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CAtlasMng reg;
    // The keys a0, a1 and so on are added in order, which decides who keeps a duplicate id.
    for (std::size_t i = 0; i < c.ids.size(); ++i) AtlasMngAddAtlas(reg, "a" + std::to_string(i), c.ids[i]);
    EXPECT_EQ(reg.MakeSpriteAtlasID(), c.renumbered);
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      const UITexAtlas* a = reg.GetAltas("a" + std::to_string(i));
      EXPECT_EQ(a->m_nAtlasID, c.expected[i]);
      EXPECT_EQ(reg.GetAtlasByID(c.expected[i]), a);
    }
  }
}

TEST(CAtlasMngTest, SpriteIdsAreSparseAndKeptUnchanged) {
  CAtlasMng reg;
  AtlasMngAddAtlas(reg, "A", 1);
  AtlasMngAddSprite(reg, "one", 1);
  AtlasMngAddSprite(reg, "four", 4);
  AtlasMngAddSprite(reg, "none", 0);
  AtlasMngAddSprite(reg, "huge", 2'000'000'000);
  // "four" came first and keeps 4. Ids 1 and 4 are taken, so the waiting "none" and "dup" receive
  // 2 and 3.
  AtlasMngAddSprite(reg, "dup", 4);
  // An unknown atlas does not cost the sprite its own id: it keeps 7 and only its atlas id becomes
  // 0.
  AtlasMngAddSprite(reg, "lost", 7, "nowhere");
  EXPECT_TRUE(reg.MakeSpriteAtlasID());
  EXPECT_EQ(reg.GetSpriteByID(1)->name, "one");
  EXPECT_EQ(reg.GetSpriteByID(4)->name, "four");
  EXPECT_EQ(reg.GetSpriteByID(2)->name, "none");
  EXPECT_EQ(reg.GetSpriteByID(3)->name, "dup");
  EXPECT_EQ(reg.GetSpriteByID(2'000'000'000)->name, "huge");
  EXPECT_EQ(reg.GetSafeSpriteByID(7)->m_nAtlasID, 0);
  EXPECT_EQ(reg.GetSpriteByID(1)->m_nAtlasID, 1);
  // 5 and 6 lie in the gap between the used ids 4 and 7, which the sparse table must report as
  // absent.
  for (std::int32_t id : {0, -1, 5, 6, INT32_MAX, INT32_MIN}) EXPECT_EQ(reg.GetSpriteByID(id), nullptr) << id;
  EXPECT_EQ(reg.MaxSpriteID(), 2'000'000'000);
  EXPECT_EQ(reg.GetAtlasByID(0), nullptr);
  EXPECT_EQ(reg.GetAtlasByID(2), nullptr);
  EXPECT_EQ(reg.GetAltas(""), nullptr);
  EXPECT_EQ(reg.AtlasNameToID("A"), 1);
  EXPECT_EQ(reg.AtlasNameToID("B"), 0);
  // A second pass renumbers nothing: every id now stands.
  EXPECT_FALSE(reg.MakeSpriteAtlasID());
}

TEST(CAtlasMngTest, ConfigPaths) {
  platform::TestPlayer player;
  EXPECT_TRUE(CAtlasMng::GetAtlasCfgPath(true).ends_with("/Res/HUD/HudAtlas/assets_all.txt"));
  EXPECT_TRUE(CAtlasMng::GetAtlasCfgPath(false).ends_with("/Res/HUD/HudAtlas/assets_all.bytes"));
}

TEST(CAtlasMngTest, InitCfgLoadsTheShippedFileOnceAndTheAtlasTexture) {
  platform::TestPlayer player;
  auto& assets = platform::AssetManager::Current();
  assets.RegisterText("assets_all", testing::HudTestAtlasBytes());
  auto texture = std::make_shared<platform::Texture>("hud_atlas", 256, 128);
  assets.RegisterAsset("hud_atlas", texture);
  CAtlasMng& reg = CAtlasMng::instance();
  reg.Clear();
  reg.InitCfg();
  // The load yields before it reads anything, so it cannot be finished yet.
  EXPECT_FALSE(reg.IsInit());
  for (int i = 0; i < 4; ++i) player.Step(0.02);
  EXPECT_TRUE(reg.IsInit());
  EXPECT_EQ(reg.AllSprite().size(), 15u);
  EXPECT_EQ(reg.GetSpriteByID(testing::kHudDot)->name, "dot");
  EXPECT_EQ(reg.GetAtlasByID(1)->m_MainTex, texture);
  // The text handle is released once it has been parsed, unlike the texture's.
  EXPECT_EQ(assets.LoadCount("assets_all"), 0);
  EXPECT_EQ(assets.LoadCount("hud_atlas"), 1);  // kept for the process
  reg.InitCfg();                                // loaded: nothing more
  player.Step(0.02);
  EXPECT_EQ(assets.LoadCount("hud_atlas"), 1);
  reg.Clear();
  // Clear releases the kept texture handle, which brings the count back to 0.
  EXPECT_EQ(assets.LoadCount("hud_atlas"), 0);
}

TEST(CAtlasMngTest, MissingOrEmptyConfigurationAnswersNothing) {
  // The first round has no asset at all, the second an empty one; both must end initialised with
  // no sprites.
  for (bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    platform::TestPlayer player;
    if (registered) platform::AssetManager::Current().RegisterText("assets_all", "");
    CAtlasMng& reg = CAtlasMng::instance();
    reg.Clear();
    reg.InitCfg();
    for (int i = 0; i < 3; ++i) player.Step(0.02);
    EXPECT_TRUE(reg.IsInit());
    EXPECT_TRUE(reg.AllSprite().empty());
    EXPECT_EQ(reg.GetSpriteByID(1), nullptr);
    EXPECT_EQ(reg.AtlasNameToID("hud_atlas"), 0);
    reg.Clear();
  }
}

}  // namespace
}  // namespace view
