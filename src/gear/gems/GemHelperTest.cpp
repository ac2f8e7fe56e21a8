#include "gear/gems/GemHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear2.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "core/testing/LogCapture.h"
#include "data/params/GearGems.h"
#include "gear/gems/GemData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroTestBed.h"
#include "item/ItemData.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/item.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace {

using HT = hero::HeroTestBed;

std::string Gem(std::string_view uid, std::int32_t id, std::string_view owner = {}, std::int32_t slot = 0,
                std::string_view extra = {}) {
  std::string s = "{\"StoneUid\": \"" + std::string(uid) + "\", \"GemstoneID\": " + std::to_string(id) + ", \"Owner\": \"" +
                  std::string(owner) + "\", \"Slot\": " + std::to_string(slot) +
                  ", \"Exp\": 0, \"GradeQuality\": 1, \"InitAttrIndex\": 1, \"Level\": 0, \"IsNew\": false";
  if (!extra.empty()) s += ", " + std::string(extra);
  return s + "}";
}

std::string Item(std::string_view uid, std::int32_t id, std::int64_t num) {
  return "{\"ItemUid\": \"" + std::string(uid) + "\", \"ItemID\": " + std::to_string(id) + ", \"Num\": " + std::to_string(num) +
         ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
}

class GemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A().Get<GemData>();
    A().Get<item::ItemData>();
    bed_.LogIn();
    // Gems 10 < 11 < 12 (gradable, grade item 90); 20 is a grade-up material; 30 is food.
    player::LoadCsvText(
        config::GemstoneTable::Instance(),
        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,EatExp,HeroStarRate,QualityRate,"
        "IsGradeUp,GradeItemID,LuckyPer,MaxLuckyPer,NextID\n"
        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,list<double>,list<double>,"
        "int32,int32,int32,int32,int32\n"
        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
        "10,1,1,3,\"0,100,1,50,0,7\",\"5,10,6,20\",\"1,1,2,1.5\",10,\"5,0.1,6,0.2\",\"0,1,0,2,0,3\",1,90,0,100,11\n"
        "11,1,2,3,\"0,100\",,,10,,,1,90,0,100,12\n"
        "12,2,1,3,\"0,100\",,,10,,,1,90,0,0,0\n"
        "20,1,1,3,\"0,1\",,,10,,,0,0,50,0,0\n"
        "30,0,1,3,\"0,1\",,,40,,,0,0,0,0,0\n");
    player::LoadCsvText(config::GemstoneLevelTable::Instance(),
                        "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n"
                        "0,0,\"0,0\"\n1,100,\"0,5,0,6\"\n2,300,\"0,9,0,10\"\n3,600,\"0,20,0,30\"\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,SubType,Value1\nint32,int32,int32\na,b,c\n,,\n90,1,250\n91,3050,100\n92,3050,50\n93,3050,0\n");
    hero::HeroTestBed::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n102,4,1,1,5,0,,Bob,bob_icon,,\n");
    config::ParameterTable::GemStoneExpCostItem = {2, 1};
    hero::HeroServices::Get().moneyNum = [this](std::int32_t id) { return money_[id]; };
  }
  void TearDown() override {
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    GemHelper::SetCurChooseHeroWrapInfo(std::nullopt);
  }
  void Gems(const std::string& list) { bed_.Push("GemstoneNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  void Items(const std::string& list) { bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  void Heroes(const std::string& list) { bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  core::GameAgent& A() { return bed_.Agent(); }
  GemData& Node() { return A().Get<GemData>(); }
  std::vector<std::string> Uids(const GemHelper::GemList& list) {
    std::vector<std::string> out;
    for (const auto* g : list) out.push_back(g->StoneUid);
    return out;
  }

  hero::HeroTestBed bed_;
  std::map<std::int32_t, std::int64_t> money_;
};

TEST_F(GemTest, PushesMergeRemoveAndTheReturnShowMarksTheNode) {
  // Another show type leaves the node untouched; type 16 reaches it (its flag lasts for the frame).
  bed_.Push("ItemShowNotify", R"({"showType": 1})");
  EXPECT_EQ(Node().state, core::GameDataNode::State::None);
  bed_.Push("ItemShowNotify", R"({"showType": 16})");
  EXPECT_NE(Node().state, core::GameDataNode::State::None);
  pbproto::ItemShowNotify show;
  show.showType = pbproto::ItemShowType::ItemShowGemstone;
  Node().OnItemShowNotify(show);
  EXPECT_TRUE(Node().IsDirty(GemData::DirFlag::Return));
  Gems(Gem("a", 10) + "," + Gem("b", 11));
  bed_.Push("GemstoneNotify",
            "{\"isInit\": false, \"delList\": [\"a\"], \"infoList\": [" + Gem("a", 12) + "," + Gem("b", 12, "h", 1) + "]}");
  ASSERT_EQ(Node().infolist.size(), 1u);
  EXPECT_EQ(Node().infolist[0].StoneUid, "b");
  EXPECT_EQ(Node().infolist[0].Slot, 1);
  bed_.Push("GemstoneNotify", R"({"isInit": true})");
  EXPECT_TRUE(Node().infolist.empty());
  std::vector<std::pair<std::string, bool>> outcomes;
  GemData::onGradeUp = [&](const std::string& uid, bool ok) { outcomes.emplace_back(uid, ok); };
  bed_.Push("GemstoneGradeUpNotify", R"({"GemstoneUid": "g9", "isSuccess": true})");
  GemData::onGradeUp = nullptr;
  EXPECT_EQ(outcomes, (std::vector<std::pair<std::string, bool>>{{"g9", true}}));
}

TEST_F(GemTest, RequestsCarryTheirLists) {
  GemHelper::RequestGemStonePutOn(A(), "h", GemHelper::GetGemstoneActionInfo(GemWrapInfo(10), 3));
  GemHelper::RequestGemStoneForge(A(), "g1", nullptr, nullptr);
  GemHelper::RequestGemStoneGradeUp(A(), "g2", {"x", "y"}, 4);
  GemHelper::RequestGemstoneRest(A(), "g3");
  bed_.WaitRequests("GemstoneResetRequest", 1);
  auto on = bed_.Requests<pbproto::GemstonePutOnRequest>("GemstonePutOnRequest");
  ASSERT_EQ(on.size(), 1u);
  ASSERT_EQ(on[0].infoList.size(), 1u);
  EXPECT_EQ(on[0].infoList[0].Slot, 3);
  EXPECT_EQ(on[0].infoList[0].GemstoneUid, "");
  auto forge = bed_.Requests<pbproto::GemstoneForgeRequest>("GemstoneForgeRequest");
  ASSERT_EQ(forge.size(), 1u);
  EXPECT_TRUE(forge[0].ToEatGemstoneList.empty());
  auto grade = bed_.Requests<pbproto::GemstoneGradeUpRequest>("GemstoneGradeUpRequest");
  ASSERT_EQ(grade.size(), 1u);
  EXPECT_EQ(grade[0].Num, 4);
  EXPECT_EQ(grade[0].ToEatGemstoneList, (std::vector<std::string>{"x", "y"}));
}

TEST_F(GemTest, AnAltarHeroShowsTheCompactedAltarGemsThenItsOwn) {
  Heroes(HT::Hero("alt", 101, 5, 1, 0, "\"AltarCellID\": 2"));
  bed_.Push("AltarNotify", R"({"Level": 1, "Weapon": "", "Clothes": "", "Pants": "", "Shoe": "", "Grade": 0,
                               "GemstoneSlot1": "g1", "GemstoneSlot3": "g3"})");
  Gems(Gem("g1", 10, "x", 1) + "," + Gem("g3", 11, "y", 3) + "," + Gem("own3", 12, "alt", 3) + "," + Gem("own4", 12, "alt", 4));
  const auto uid = [&](std::int32_t slot) {
    const auto* g = GemHelper::GetWearGemBySlot(A(), "alt", slot);
    return g ? g->StoneUid : std::string("-");
  };
  EXPECT_EQ(uid(1), "g1");
  EXPECT_EQ(uid(2), "g3");
  EXPECT_EQ(uid(3), "own3");
  EXPECT_EQ(uid(4), "own4");
  EXPECT_EQ(GemWrapInfo(GemHelper::GetInfo(A(), "g1"), std::string("alt")).GetAltarHeroIcon(A()), "");
}

TEST_F(GemTest, AWrapKeepsItsRecordWhenAPushReplacesTheNodesRecords) {
  Gems(Gem("a", 10, "x", 2));
  const GemWrapInfo wrap(GemHelper::GetInfo(A(), "a"), std::string("alt"));
  // A new full list of many gems: the node's records, "a" among them, are freed and made again.
  std::string list = Gem("a", 12, "y", 1);
  for (int i = 0; i < 40; ++i) list += "," + Gem("n" + std::to_string(i), 11);
  Gems(list);
  ASSERT_TRUE(wrap.HasRecord());
  EXPECT_EQ(wrap.Info().StoneUid, "a");
  EXPECT_EQ(wrap.Info().GemstoneID, 10);
  EXPECT_EQ(wrap.Info().Owner, "x");
  EXPECT_EQ(wrap.Info().Slot, 2);
  // Made again, the value reads the new record.
  EXPECT_EQ(GemWrapInfo(GemHelper::GetInfo(A(), "a"), std::nullopt).Info().Owner, "y");
}

TEST_F(GemTest, TheLadderAndTheAttributeLists) {
  struct Case {
    std::int32_t level;
    std::int64_t exp;
    std::int32_t reached;
  };
  for (const Case& c : std::vector<Case>{{0, 100, 1}, {0, 99, 0}, {1, 99, 0}, {2, 200, 1}, {0, 5000, 3}, {4, 9999, 0}}) {
    EXPECT_EQ(GemHelper::GetCanUpToLevel(c.level, c.exp), c.reached) << c.level << "/" << c.exp;
  }
  EXPECT_EQ(GemHelper::GetLevelUpNeedExp(1), 200);
  EXPECT_EQ(GemHelper::GetLevelUpNeedExp(3), 0);
  EXPECT_TRUE(GemHelper::CheckGemIsMaxLevel(3));
  Gems(Gem("a", 10, "", 0, R"("Level": 1, "GradeQuality": 0, "InitAttrIndex": 0)"));
  // Attack (0) twice: both bases, the level bonus of the first position only.
  auto attrs = GemHelper::GetAttrDataList(GemWrapInfo(GemHelper::GetInfo(A(), "a"), std::nullopt), 1);
  ASSERT_TRUE(attrs);
  ASSERT_EQ(attrs->size(), 2u);
  EXPECT_EQ((*attrs)[0].AdditionId, 0);
  EXPECT_FLOAT_EQ((*attrs)[0].AddititonVlaue, 100 + 9 + 7);
  EXPECT_FLOAT_EQ((*attrs)[1].AddititonVlaue, 50 + 10);
  auto stag = GemHelper::GetStagAttrDataList(GemWrapInfo(GemHelper::GetInfo(A(), "a"), std::nullopt), -1);
  ASSERT_TRUE(stag);
  EXPECT_EQ(stag->AdditionId, 5);
  EXPECT_FLOAT_EQ(stag->AddititonVlaue, 10);
  auto other = GemHelper::GetStagAttrDataList(GemWrapInfo(10), 2, 2);
  ASSERT_TRUE(other);
  EXPECT_FLOAT_EQ(other->AddititonVlaue, 30);
  EXPECT_FALSE(GemHelper::GetStagAttrDataList(GemWrapInfo(11), -1));
}

TEST_F(GemTest, SortsPutGemsWithoutRowsLastAndFilteredListsDropThem) {
  core::LogCapture log;
  Gems(Gem("lost", 99) + "," + Gem("b", 11) + "," + Gem("a", 10) + "," + Gem("m", 20) + "," + Gem("c", 12) + "," +
       Gem("worn", 12, "h", 2) + "," + Gem("spare", 10, "h", 0, R"("Level": 1)"));
  // Quality, stage, grade, initial attribute, level, id; a gem with an owner and no slot is spare.
  EXPECT_EQ(Uids(GemHelper::GetAllNotWearGemInfos(A(), true)), (std::vector<std::string>{"c", "b", "spare", "m", "a", "lost"}));
  EXPECT_EQ(Uids(GemHelper::GetAllNotWearGemInfos(A(), false)), (std::vector<std::string>{"a", "m", "spare", "b", "c", "lost"}));
  EXPECT_EQ(Uids(GemHelper::GetAllNotWearGemInfosExpectMoreRed(A(), true)), (std::vector<std::string>{"c", "b", "spare", "a"}));
  const auto stage = GemHelper::GetAllNotWearGemAndCanUpStageInfos(A());
  ASSERT_EQ(stage.size(), 4u);
  EXPECT_EQ(stage[0].UID(), "a");
  // The node's own list is re-sorted ascending.
  EXPECT_EQ(Node().infolist.front().StoneUid, "a");
  EXPECT_EQ(Node().infolist.back().StoneUid, "lost");
  EXPECT_EQ(GemWrapInfo(99).Quality(), 0);
  EXPECT_TRUE(log.Contains("[GemWrapInfo] Not found GemStoneTable Config :99 "));
}

TEST_F(GemTest, CertainGradeUpNeedsAnUnwornGradableGemInTheBag) {
  Items(Item("i", 90, 4));
  Gems(Gem("t", 11, "h", 1) + "," + Gem("big", 12));
  // Four items of 250 per mille; the bag gem 12 is above 11 and adds nothing, but must be there.
  EXPECT_TRUE(GemHelper::CheckGemCanStageUp(A(), GemHelper::GetInfo(A(), "t")));
  Gems(Gem("t", 11, "h", 1) + "," + Gem("worn", 12, "h", 2));
  EXPECT_FALSE(GemHelper::CheckGemCanStageUp(A(), GemHelper::GetInfo(A(), "t")));
  Items(Item("i", 90, 3));
  Gems(Gem("t", 11, "h", 1) + "," + Gem("own", 10) + "," + Gem("m", 20));
  // 3 × 0.25 and a bag gem 10 of LuckyPer 0: not certain.
  EXPECT_FALSE(GemHelper::CheckGemCanStageUp(A(), GemHelper::GetInfo(A(), "t")));
  // A bag gem is its own candidate; gem 12 has a MaxLuckyPer of 0: no share, no certainty shown.
  Items(Item("i", 90, 3));
  Gems(Gem("t", 12) + "," + Gem("m", 20));
  EXPECT_FALSE(GemHelper::CheckGemCanStageUp(A(), GemHelper::GetInfo(A(), "t")));
}

TEST_F(GemTest, OneKeyPickStaysInTheBudgetAndSkipsWorthlessItems) {
  Gems(Gem("t", 10, "h", 1, R"("Exp": 100, "Level": 1)"));
  const GemWrapInfo target(GemHelper::GetInfo(A(), "t"), std::nullopt);
  // Needs 600 − 100 = 500. Budget 250 at 1 per point buys two of item 91 (100 each), then item 92.
  money_[2] = 250;
  auto pick = GemHelper::GetShouldAddItemInfos(target, {{93, 5}, {91, 9}, {92, 9}});
  ASSERT_EQ(pick.size(), 2u);
  EXPECT_EQ(pick[0].ID(), 91);
  EXPECT_EQ(pick[0].Num(), 2);
  EXPECT_EQ(pick[1].ID(), 92);
  EXPECT_EQ(pick[1].Num(), 1);
  // Enough budget: the first item alone reaches the need with the smallest count.
  money_[2] = 100000;
  pick = GemHelper::GetShouldAddItemInfos(target, {{91, 9}, {92, 9}});
  ASSERT_EQ(pick.size(), 1u);
  EXPECT_EQ(pick[0].Num(), 5);
  // No cost per point: only the count held limits.
  config::ParameterTable::GemStoneExpCostItem = {2, 0};
  money_[2] = 0;
  pick = GemHelper::GetShouldAddItemInfos(target, {{91, 3}, {92, 9}});
  ASSERT_EQ(pick.size(), 2u);
  EXPECT_EQ(pick[0].Num(), 3);
  EXPECT_EQ(pick[1].Num(), 4);
}

TEST_F(GemTest, CanStrengthenWithItemsOrLowerGemsWithinTheCurrency) {
  Gems(Gem("t", 11, "h", 1, R"("Level": 1)") + "," + Gem("food", 30));
  money_[2] = 1000;
  // Needs 200: one food gem (id 30 above 11) adds nothing; items do.
  EXPECT_FALSE(GemHelper::CheckGemCanUpgrade(A(), GemHelper::GetInfo(A(), "t")));
  Items(Item("i", 91, 2));
  EXPECT_TRUE(GemHelper::CheckGemCanUpgrade(A(), GemHelper::GetInfo(A(), "t")));
  money_[2] = 39;  // the cheapest first eat costs min(40, 100) at 1 per point
  EXPECT_FALSE(GemHelper::CheckGemCanUpgrade(A(), GemHelper::GetInfo(A(), "t")));
}

// Counts, experience and a purse at the ends of the int64 range: the sums and products are held
// there, never wrapped into a wrong answer.
TEST_F(GemTest, CountsAndExperienceAtTheEndsOfTheRangeGiveHeldAnswers) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  Gems(Gem("t", 11, "h", 1, R"("Level": 1)") + "," + Gem("food", 30, "", 0, R"("Exp": 9223372036854775807)"));
  money_[2] = kMax;
  // Two stacks of item 91 at the int64 maximum: their worth is held at it, enough for the need.
  Items(Item("i", 91, kMax) + "," + Item("j", 91, kMax));
  EXPECT_TRUE(GemHelper::CheckGemCanUpgrade(A(), GemHelper::GetInfo(A(), "t")));
  EXPECT_EQ(GemHelper::GetMiniGemNum({GemHelper::GetInfo(A(), "food")}, {}), kMax);
  // A gem whose experience is the int64 minimum needs the most there is; the pick stays in the purse.
  Gems(Gem("t", 10, "h", 1, R"("Exp": -9223372036854775808, "Level": 1)"));
  const GemWrapInfo target(GemHelper::GetInfo(A(), "t"), std::nullopt);
  const auto pick = GemHelper::GetShouldAddItemInfos(target, {{91, kMax}, {92, kMax}});
  ASSERT_FALSE(pick.empty());
  EXPECT_EQ(pick[0].ID(), 91);
  EXPECT_GT(pick[0].Num(), 0);
  for (const std::int32_t level : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_FALSE(GemHelper::CheckGemIsMaxLevel(level)) << level;
    EXPECT_EQ(GemHelper::GetLevelUpNeedExp(level), 0) << level;
  }
}

TEST_F(GemTest, RedDotsForSeatedUnseatedAndAltarHeroes) {
  player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::GemFirstCheck, 1, core::DataValidityType::Permanent);
  Heroes(HT::Hero("seated", 101, 5, 2) + "," + HT::Hero("free", 101, 5, 0) + "," +
         HT::Hero("alt", 101, 5, 3, 0, "\"AltarCellID\": 1"));
  Gems(Gem("w1", 11, "seated", 1) + "," + Gem("w2", 11, "seated", 2) + "," + Gem("w3", 11, "seated", 3) + "," +
       Gem("w4", 11, "seated", 4) + "," + Gem("weak", 10));
  EXPECT_FALSE(GemHelper::CheckHeroGemstone(A(), "seated", false));
  EXPECT_FALSE(GemHelper::CheckHeroGemstone(A(), "free", false));
  EXPECT_FALSE(GemHelper::CheckHeroGemstone(A(), "alt", false));
  EXPECT_FALSE(GemHelper::CheckHeroGemstone(A(), "nobody", false));
  // A better bag gem.
  Gems(Gem("w1", 11, "seated", 1) + "," + Gem("w2", 11, "seated", 2) + "," + Gem("w3", 11, "seated", 3) + "," +
       Gem("w4", 11, "seated", 4) + "," + Gem("better", 12));
  EXPECT_TRUE(GemHelper::CheckHeroGemstone(A(), "seated", false));
  EXPECT_FALSE(GemHelper::CheckHeroGemstone(A(), "alt", false));
  // An empty slot and any bag gem, even a weak one.
  Gems(Gem("w1", 11, "seated", 1) + "," + Gem("weak", 10));
  EXPECT_TRUE(GemHelper::CheckHeroGemstone(A(), "seated", false));
  EXPECT_TRUE(GemHelper::CheckSingleGemRedDot(A(), "seated", *GemHelper::GetInfo(A(), "weak")));
  EXPECT_FALSE(GemHelper::CheckSingleGemRedDot(A(), "alt", *GemHelper::GetInfo(A(), "weak")));
  EXPECT_TRUE(GemHelper::CheckGemstoneSlotRedDot(A(), nullptr, "seated", false));
  EXPECT_FALSE(GemHelper::CheckGemstoneSlotRedDot(A(), GemHelper::GetInfo(A(), "w1"), "seated", false));
  // The first look: seat 1 with gems unlocked and no mark stored yet.
  player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::GemFirstCheck, 0, core::DataValidityType::Permanent);
  Heroes(HT::Hero("one", 101, 5, 1, 0, "\"AltarCellID\": 1"));
  EXPECT_TRUE(GemHelper::CheckHeroGemstone(A(), "one", false));
}

TEST_F(GemTest, StarBonusOfTheChosenHero) {
  Heroes(HT::Hero("rare", 102, 5));
  GemHelper::SetCurChooseHeroWrapInfo(hero::HeroWrapInfo(102));
  // Hero 102: rare, race 4: QualityRate entry 5 (3); star of the value made from an id.
  const GemWrapInfo gem(10);
  EXPECT_DOUBLE_EQ(GemHelper::GetHeroStarAndRaceRate(hero::HeroWrapInfo(102), gem), 3);
  EXPECT_DOUBLE_EQ(GemHelper::GetHeroStarAndRaceRate(hero::HeroWrapInfo(101), gem), 1);
  EXPECT_EQ(GemHelper::GetCurChooseHeroStarsAddPropTips(7, gem), "");
  EXPECT_NE(GemHelper::GetCurChooseHeroStarsAddNotSurePropTips(5, gem), "");
  EXPECT_EQ(GemHelper::GetCurChooseHeroStarsAddProp(GemWrapInfo(11)), "");
}

}  // namespace
}  // namespace gear
