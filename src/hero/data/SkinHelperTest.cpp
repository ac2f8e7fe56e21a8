/*
 * Checks the skin rules end to end on a HeroTestBed: small CSV tables are loaded, server pushes
 * and owned items are simulated, and SkinHelper is asked for the outcome. The tests share the
 * table rows set up in the fixture, so changing one row can alter the expectations of several
 * tests. Pop-ups are observed by replacing the HeroServices hook, and their delays by stepping the
 * player loop by hand.
 */
#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/SkinData.h"
#include "hero/data/SkinHelper.h"
#include "hero/testing/HeroTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

class SkinHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 103 belongs to a later season than the player's (2).
    HT::LoadHeroes("101,4,0,3,6,1,,A,a.png,a2.png,m101\n102,5,0,3,6,1,,B,,,m102\n103,5,0,3,6,3,,C,,,\n");
    // The rows differ on purpose: 11 has no ShowModel3 but both prefabs, 12 has a ShowModel3 but
    // no prefab, 21 has a non-zero ExpiredSec, and 31 belongs to the later-season hero 103.
    player::LoadCsvText(config::SkinTable::Instance(),
                        "ID,HeroID,ExpiredSec,HeroIcon,CardIcon,ShowModel,ShowModel2,ShowModel3,SkinPrefab,SkinPrefabRank\n"
                        "int32,int32,int32,string,string,string,string,string,string,string\na,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                        "11,101,0,s11.png,c11.png,sm11,cute11,,ui://S/11,ui://S/11r\n"
                        "12,101,0,s12.png,,sm12,cute12,adult12,,\n"
                        "21,102,3600,,,,,,,\n"
                        "31,103,0,,,,,,,\n");
    // Skin 11 costs two of item 500 plus one of 501 to unlock, then one of 500 for star 1. Skin 21
    // has only NeedItems2, payable with five of 502 or one of 503.
    player::LoadCsvText(config::SkinStarTable::Instance(),
                        "SkinID,Star,NeedItems,NeedItems2,Attack,HPMax\nint32,int32,list<int32>,list<int32>,double,double\n"
                        "a,b,c,d,e,f\n,,,,,\n"
                        "11,0,\"500,2,501,1\",,1,10\n11,1,\"500,1\",,2,20\n12,0,\"500,9\",,4,0\n"
                        "21,0,,\"502,5,503,1\",0,0\n31,0,,,0,0\n");
    // Items 800 and 801 stand for skins 11 and 12 of hero 101 through Value1 and Value4; the
    // others are ordinary items used as costs.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Value4\nint32,int32,int32,int32,int32\ni,t,s,a,b\n,,,,\n"
                        "800,1,6003,11,101\n801,1,6003,12,101\n500,1,1,0,0\n501,1,1,0,0\n503,1,1,0,0\n");
    bed_.LogIn();
  }
  bool Red(std::int32_t hero, std::int32_t skin) { return SkinHelper::CheckHeroRedpoint(bed_.Agent(), hero, skin); }
  HeroTestBed bed_;
};

TEST_F(SkinHelperTest, SkinPushesMergeThenDelete) {
  bed_.Push("SkinNotify", R"({"isInit": true, "infoList": [{"SkinID": 11, "Star": 1, "ExpireTime": 0}]})");
  // This push raises skin 11 from star 1 to 3 and both adds and deletes skin 12, so only 11 may
  // remain if deletion runs last.
  bed_.Push("SkinNotify", R"({"isInit": false, "infoList": [{"SkinID": 12, "Star": 2, "ExpireTime": 0},
                                                           {"SkinID": 11, "Star": 3, "ExpireTime": 0}],
                             "delList": [12]})");
  const auto& list = bed_.Agent().Get<SkinData>().dataList;
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].SkinID, 11);
  EXPECT_EQ(SkinHelper::GetSkinStar(bed_.Agent(), 11), 3);
  EXPECT_EQ(SkinHelper::GetSkinStar(bed_.Agent(), 12), 0);
  EXPECT_EQ(SkinHelper::GetHeroSkinInfo(bed_.Agent(), 101)->SkinID, 11);
  EXPECT_TRUE(SkinHelper::HeroHasSkin(bed_.Agent(), 101));
}

TEST_F(SkinHelperTest, RedDotsPerSkinState) {
  EXPECT_FALSE(Red(101, -1));
  bed_.SetItems({{"i500", 500, 2, false}, {"i501", 501, 1, false}});
  EXPECT_TRUE(Red(101, -1));  // skin 11 not owned, its unlock cost is held
  EXPECT_TRUE(Red(101, 11));
  EXPECT_FALSE(Red(101, 12));  // 9 of item 500 needed
  EXPECT_FALSE(Red(101, 0));   // no skin asked

  // Owned below the highest star: the next star's cost.
  bed_.Push("SkinNotify", R"({"isInit": true, "infoList": [{"SkinID": 11, "Star": 0, "ExpireTime": 0}]})");
  // One of item 500 pays for star 1 but not for the unlock, which needs two, so this passes only
  // if the next star's row is read.
  bed_.SetItems({{"i500", 500, 1, false}});
  EXPECT_TRUE(Red(101, 11));
  // At the highest star: one of the item named first in the star-0 cost.
  bed_.Push("SkinNotify", R"({"isInit": true, "infoList": [{"SkinID": 11, "Star": 5, "ExpireTime": 0}]})");
  EXPECT_TRUE(Red(101, 11));
  // Item 501 is also part of the star-0 cost, but in second place, so even four of it leave the
  // dot off.
  bed_.SetItems({{"i501", 501, 4, false}});
  EXPECT_FALSE(Red(101, 11));

  // A timed skin: any one of the alternative payments.
  EXPECT_FALSE(Red(102, -1));
  // One of 503 covers the second alternative although no 502 is held.
  bed_.SetItems({{"i503", 503, 1, false}});
  EXPECT_TRUE(Red(102, 21));
  // A hero of a later season has no skin red dot.
  EXPECT_FALSE(Red(103, -1));
  EXPECT_EQ(SkinHelper::GetConfiguredHeroIDs(), (std::vector<std::int32_t>{101, 102}));
}

TEST_F(SkinHelperTest, SkinItemsAndNewSkins) {
  bed_.SetItems({{"s11", 800, 1, false}, {"s12", 801, 1, true}});
  // No SkinNotify has been pushed here, so the item alone makes the skin owned.
  EXPECT_TRUE(SkinHelper::HasSkin(bed_.Agent(), 11));
  EXPECT_FALSE(SkinHelper::IsNewSkin(bed_.Agent(), 11));  // its first item is not new
  EXPECT_TRUE(SkinHelper::IsNewSkin(bed_.Agent(), 12));
  EXPECT_TRUE(SkinHelper::HeroHasSkinItem(bed_.Agent(), 101));
  EXPECT_FALSE(SkinHelper::HeroHasSkinItem(bed_.Agent(), 102));
}

TEST_F(SkinHelperTest, ModelsIconsAndCardComponents) {
  using S = SkinStyle;
  EXPECT_EQ(SkinHelper::GetShowModelBySkinType(11, S::Mature, 101), "cute11");  // no mature model
  EXPECT_EQ(SkinHelper::GetShowModelBySkinType(12, S::Mature, 101), "adult12");
  EXPECT_EQ(SkinHelper::GetShowModelBySkinType(12, S::Cute, 101), "cute12");
  EXPECT_FALSE(SkinHelper::GetShowModelBySkinType(12, S::Auto, 101).has_value());
  EXPECT_EQ(SkinHelper::GetShowModelBySkinType(0, S::Mature, 101), "m101");
  // Skin 77 has no row. The result is an empty string and not m101, because the hero's model is
  // used only for skin id 0.
  EXPECT_EQ(SkinHelper::GetShowModelBySkinType(77, S::Mature, 101), "");
  EXPECT_TRUE(SkinHelper::SkinCanShowAdult(12));
  EXPECT_FALSE(SkinHelper::SkinCanShowAdult(11));
  EXPECT_EQ(SkinHelper::GetSkinPrefabUrl(101, 11, SkinUseScene::Rank), "ui://S/11r");
  EXPECT_EQ(SkinHelper::GetSkinPrefabUrl(101, 11, SkinUseScene::None), "ui://S/11");
  // Skin 12 has a row without a prefab, which leads to the default card component.
  EXPECT_EQ(SkinHelper::GetSkinPrefabUrl(101, 12, SkinUseScene::None), "ui://Skin/Unit_SkinCommon");
  EXPECT_EQ(SkinHelper::GetSkinPrefabUrl(101, 0, SkinUseScene::None), "ui://Skin/Unit_SkinCommon");

  // The skin-aware lookups fall back to the hero's own values for a skin without a row.
  EXPECT_EQ(HomeHeroHelper::GetHeadSkinIcon(101, 11), "s11.png");
  EXPECT_EQ(HomeHeroHelper::GetHeadSkinIcon(101, 77), "a.png");
  EXPECT_EQ(HomeHeroHelper::GetHeadSkinCardIcon(HeroWrapInfo(101), 77), "a2.png");
  EXPECT_EQ(HomeHeroHelper::GetShowModel(101, 12), "sm12");
  EXPECT_EQ(HomeHeroHelper::GetModel(101, 77), "m101");
  EXPECT_EQ(HomeHeroHelper::GetModel(999, 0), "");
}

TEST_F(SkinHelperTest, NewSkinsAmongRewardsShowOnePopUpAfterAnother) {
  bed_.SetItems({{"old", 800, 1, false}});  // skin 11's item is not new: no pop-up for it
  std::vector<NewSkinPair> opened;
  std::function<void(std::vector<NewSkinPair>)> finish;
  std::vector<NewSkinPair> rest;
  // The hook stores the callback instead of running it, so the test decides when a pop-up closes.
  HeroServices::Get().openNewSkinDialog = [&](const NewSkinPair& pair, std::function<void(std::vector<NewSkinPair>)> f,
                                              std::vector<NewSkinPair> r) {
    opened.push_back(pair);
    finish = std::move(f);
    rest = std::move(r);
  };
  // Clears the item set above, which makes both skins new for the first half of the test.
  bed_.SetItems({});
  // Item 500 is no skin item and is filtered out; the others keep reward order, so skin 12 comes
  // before skin 11.
  SkinHelper::CheckHasNewSkin(bed_.Agent(), {801, 500, 800});
  auto& player = bed_.Player().Loop().Player();
  player.Step(0.1);
  EXPECT_TRUE(opened.empty());  // 200 ms first
  // The steps add up to 0.25 s, past the 0.2 s delay.
  player.Step(0.15);
  ASSERT_EQ(opened, (std::vector<NewSkinPair>{{12, 801}}));
  ASSERT_EQ(rest, (std::vector<NewSkinPair>{{11, 800}}));
  // Running the callback starts the next pair with a fresh 0.2 s delay, hence the same two steps
  // again.
  finish(rest);  // the pop-up closes
  player.Step(0.1);
  EXPECT_EQ(opened.size(), 1u);
  player.Step(0.15);
  EXPECT_EQ(opened, (std::vector<NewSkinPair>{{12, 801}, {11, 800}}));
  // The remaining list is empty by now, so the chain ends and no third pop-up appears.
  finish(rest);
  player.Step(0.3);
  EXPECT_EQ(opened.size(), 2u);

  opened.clear();
  bed_.SetItems({{"old", 800, 1, false}});
  SkinHelper::CheckHasNewSkin(bed_.Agent(), {800});
  player.Step(0.3);
  EXPECT_TRUE(opened.empty());
}

TEST_F(SkinHelperTest, OwnedSkinAttributesAreSummed) {
  // The star picks the row: skin 11 at star 1 contributes 2 and 20, not the 1 and 10 of star 0.
  bed_.Push("SkinNotify", R"({"isInit": true, "infoList": [{"SkinID": 11, "Star": 1, "ExpireTime": 0},
                                                          {"SkinID": 12, "Star": 0, "ExpireTime": 0},
                                                          {"SkinID": 77, "Star": 0, "ExpireTime": 0}]})");
  const auto cells = SkinHelper::GetAllSkinAttr(bed_.Agent());
  ASSERT_EQ(cells.size(), 2u);
  // Star 1 of skin 11 (2, 20) and star 0 of skin 12 (4, 0); a skin without a row adds nothing.
  EXPECT_EQ(cells[0].name, player::AttrConfigHelper::AttrName(0));
  EXPECT_DOUBLE_EQ(cells[0].before.value, 6);
  EXPECT_EQ(cells[1].name, player::AttrConfigHelper::AttrName(1));
  EXPECT_DOUBLE_EQ(cells[1].before.value, 20);
}

}  // namespace
}  // namespace hero
