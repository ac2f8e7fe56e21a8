/*
 * Checks the halidom rules end to end: each test pushes JSON server messages through a logged-in
 * test bed and then asks HalidomHelper or HalidomData for the outcome. The fixture fills the
 * tables with small CSV texts, so the expected numbers follow from the rows in SetUp. Tables and
 * parameters are shared by the process, which is why TearDown unloads and restores them.
 */
#include "gear/halidoms/HalidomHelper.h"

#include <gtest/gtest.h>

#include "config/HalidomLevelTable.h"
#include "config/HalidomStarTable.h"
#include "config/HalidomUnlockTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "gear/halidoms/HalidomData.h"
#include "hero/testing/HeroTestBed.h"
#include "item/ItemData.h"
#include "net/messages/halidom.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace detail_HalidomHelperTest {

// Both attribute arguments are pasted in as the inside of a JSON array: pass Attr results, joined
// by commas if there are several, or nothing for an empty array.
std::string Halidom(std::int32_t id, std::int32_t level, std::string_view stamp = {}, std::string_view unsaved = {}) {
  return "{\"ID\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) + ", \"StampAttributes\": [" +
         std::string(stamp) + "], \"UnSaveStamp\": [" + std::string(unsaved) + "]}";
}
// std::to_string writes six decimals, so 0.5 travels as 0.500000 and finer fractions would be
// lost.
std::string Attr(std::int32_t type, double value) {
  return "{\"Type\": " + std::to_string(type) + ", \"Value\": " + std::to_string(value) + "}";
}
std::string Item(std::string_view uid, std::int32_t id, std::int64_t num) {
  return "{\"ItemUid\": \"" + std::string(uid) + "\", \"ItemID\": " + std::to_string(id) + ", \"Num\": " + std::to_string(num) +
         ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
}

// Keeps one logged-in agent for each test, with star size 5 and rows made to reach the edges: a
// top level, a key point, a cost that varies by level and a star without caps.
class HalidomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A().Get<HalidomData>();
    A().Get<item::ItemData>();
    bed_.LogIn();
    // Saved before it is overwritten, since the parameter is static and would carry over into
    // other tests.
    saved_ = config::ParameterTable::HalidomStarLevel;
    config::ParameterTable::HalidomStarLevel = 5;
    // The texts open with the column names and their types, then two more lines before the data
    // starts.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n900,0\n901,0\n902,0\n903,0\n");
    // Halidom 1: levels 1 to 12, level 10 a key point; each level costs 900 x 2, levels 3 and 4 also 901 x 1.
    std::string levels = "ID,Level,NeedItems,IsKeyPoint\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n";
    for (int l = 1; l <= 12; ++l) {
      levels += "1," + std::to_string(l) + ",\"900,2" + std::string(l == 3 || l == 4 ? ",901,1" : "") + "\"," +
                (l == 10 ? "1" : "0") + "\n";
    }
    player::LoadCsvText(config::HalidomLevelTable::Instance(), levels);
    // Each star costs one 902 for a normal draw and one 903 for an advanced one. The caps shrink
    // from two attributes at star 0 to one at star 1 and none at star 2.
    player::LoadCsvText(config::HalidomStarTable::Instance(),
                        "ID,Star,NormalDrawCost,AdvanceDrawCost,AttrLimit\n"
                        "int32,int32,list<int32>,list<int32>,list<double>\na,b,c,d,e\n,,,,\n"
                        "1,0,\"902,1\",\"903,1\",\"6,0.5,7,0.3\"\n1,1,\"902,1\",\"903,1\",\"6,0.5\"\n"
                        "1,2,\"902,1\",\"903,1\",\n");
    // Only halidom 2 has an unlock row, so no other locked halidom can light the unlock dot.
    player::LoadCsvText(config::HalidomUnlockTable::Instance(), "ID,NeedItems\nint32,list<int32>\na,b\n,\n2,\"901,3\"\n");
  }
  void TearDown() override {
    config::ParameterTable::HalidomStarLevel = saved_;
    // The tables are singletons, so rows left loaded would be seen by the next test.
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::ItemTable::Instance(), &config::HalidomLevelTable::Instance(),
                                               &config::HalidomStarTable::Instance(), &config::HalidomUnlockTable::Instance()}) {
      t->Unload();
    }
  }
  // An initial push, so each call replaces the halidoms of the one before. Extra holds further
  // JSON fields without a leading comma.
  void Push(const std::string& list, std::string_view extra = {}) {
    bed_.Push("HalidomNotify",
              "{\"isInit\": true, \"infoList\": [" + list + "]" + (extra.empty() ? "" : ", ") + std::string(extra) + "}");
  }
  void Items(const std::string& list) { bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  core::GameAgent& A() { return bed_.Agent(); }

  hero::HeroTestBed bed_;
  std::int32_t saved_ = 0;
};

TEST_F(HalidomTest, MergeTotalsAndALoginReset) {
  Push(Halidom(1, 3), "\"TempForce\": 500, \"TempCampScore\": 9");
  EXPECT_EQ(A().Get<HalidomData>().changeTotalForce, 500);
  EXPECT_EQ(A().Get<HalidomData>().changeTotalCampScore, 9);
  // Not an initial push: halidom 1 is updated from level 3 to 4 and halidom 2 is appended, which
  // makes two records rather than three.
  bed_.Push("HalidomNotify", "{\"isInit\": false, \"infoList\": [" + Halidom(1, 4) + ", " + Halidom(2, 1) + "]}");
  ASSERT_EQ(A().Get<HalidomData>().halidomInfos.size(), 2u);
  EXPECT_EQ(HalidomHelper::GetHalidomTrueLevel(A(), 1), 4);
  EXPECT_EQ(A().Get<HalidomData>().changeTotalForce, 0);  // absent: 0
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(A().Get<HalidomData>().halidomInfos.empty());
}

TEST_F(HalidomTest, StarsLevelsAndTemporaryResults) {
  // Level 12 at 5 a star makes 2 stars and 2 levels over. Halidom 2 is locked yet holds a
  // temporary result, and halidom 4 is left out to test a missing record.
  Push(Halidom(1, 12) + ", " + Halidom(2, 0, {}, Attr(6, 0.1)) + ", " + Halidom(3, 5));
  EXPECT_EQ(HalidomHelper::GetHalidomStars(A(), 1), 2);
  EXPECT_EQ(HalidomHelper::GetHalidomVirtualLevel(A(), 1), 2);
  EXPECT_EQ(HalidomHelper::GetHalidomStars(A(), 4), 0);
  EXPECT_EQ(HalidomHelper::GetHalidomVirtualLevel(A(), 4), 0);
  // With no star size the whole level is the level within the star, and the stars are 0.
  config::ParameterTable::HalidomStarLevel = 0;
  EXPECT_EQ(HalidomHelper::GetHalidomStars(A(), 1), 0);
  EXPECT_EQ(HalidomHelper::GetHalidomVirtualLevel(A(), 1), 12);
  config::ParameterTable::HalidomStarLevel = 5;
  EXPECT_EQ(HalidomHelper::GetUnlockHalidomIds(A()), (std::vector<std::int32_t>{1, 3}));
  // Halidom 2 is the only holder, so asking for it finds no other, while asking for 3 does.
  EXPECT_FALSE(HalidomHelper::CheckHaveUnSaveStamp(A(), 2));
  EXPECT_TRUE(HalidomHelper::CheckHaveUnSaveStamp(A(), 3));
  EXPECT_EQ(HalidomHelper::GetUnSaveStampHalidomId(A()), 2);
  EXPECT_DOUBLE_EQ(HalidomHelper::GetUnSaveStampValue(A(), 2, 6), 0.1);
}

TEST_F(HalidomTest, EngravingCapsIgnoreAttributesNotEngraved) {
  // Star 0 caps 6 at 0.5 and 7 at 0.3; only 6 is engraved.
  Push(Halidom(1, 2, Attr(6, 0.5)));
  EXPECT_TRUE(HalidomHelper::CheckHalidomEngraveMaxLevel(A(), 1));
  Push(Halidom(1, 2, Attr(6, 0.4)));
  EXPECT_FALSE(HalidomHelper::CheckHalidomEngraveMaxLevel(A(), 1));
  // A single 902 pays for one normal draw, but neither for ten nor for an advanced draw.
  Items(Item("n", 902, 1));
  EXPECT_TRUE(HalidomHelper::CheckHalidomEngraveRedDot(A(), 1));
  EXPECT_TRUE(HalidomHelper::CheckEngraveNormalRedDot(A(), 1, false));
  EXPECT_FALSE(HalidomHelper::CheckEngraveNormalRedDot(A(), 1, true));  // ten times the count
  EXPECT_FALSE(HalidomHelper::CheckEngraveAdvanceRedDot(A(), 1, false));
  Push(Halidom(1, 11));  // star 2 lists no caps: maxed
  EXPECT_TRUE(HalidomHelper::CheckHalidomEngraveMaxLevel(A(), 1));
}

TEST_F(HalidomTest, FiveLevelsAtMaxMinusFiveNotOverAKeyPointCostsSummed) {
  // Enough for any five levels of the table, so the cases below fail on the level rules and not on
  // the cost.
  Items(Item("a", 900, 100) + ", " + Item("b", 901, 5));
  struct Case {
    std::int32_t level;
    bool five;
  };
  // From 7 the target is 12, which exists, so only the key point refuses it. The largest int
  // checks that adding five does not wrap to a small number and pass.
  for (const Case& c : std::vector<Case>{
           {0, true}, {7, false} /* reaches the key point 10 */, {10, false} /* max − 2 */, {11, false}, {2147483647, false}}) {
    Push(Halidom(1, c.level));
    EXPECT_EQ(HalidomHelper::CheckCanUpgradeFiveTimes(A(), 1), c.five) << c.level;
  }
  Push(Halidom(1, 0));
  // Levels 1 to 5 take 900 five times at 2, and 901 once each at levels 3 and 4.
  EXPECT_EQ(HalidomHelper::GetLevelUpFiveTimesCostList(A(), 1), (std::vector<std::int32_t>{900, 10, 901, 2}));
  Items(Item("a", 900, 9) + ", " + Item("b", 901, 5));  // one short
  EXPECT_FALSE(HalidomHelper::CheckCanUpgradeFiveTimes(A(), 1));
}

TEST_F(HalidomTest, FiveLevelsNeedFiveRowsLeft) {
  // A table of exactly ten levels without key points: level 5 may jump, level 6 may not.
  std::string levels = "ID,Level,NeedItems,IsKeyPoint\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n";
  for (int l = 1; l <= 10; ++l) levels += "3," + std::to_string(l) + ",\"900,1\",0\n";
  // Halidom 3 has no rows in the fixture's table, so its maximum of 10 comes from this text alone.
  player::LoadCsvText(config::HalidomLevelTable::Instance(), levels);
  Items(Item("a", 900, 100));
  Push(Halidom(3, 5));
  // 5 + 5 reaches the maximum of 10 exactly; from 6 the target would be 11.
  EXPECT_TRUE(HalidomHelper::CheckCanUpgradeFiveTimes(A(), 3));
  Push(Halidom(3, 6));
  EXPECT_FALSE(HalidomHelper::CheckCanUpgradeFiveTimes(A(), 3));
}

TEST_F(HalidomTest, RedDotsOfUnlockAndTotem) {
  Push(Halidom(1, 3));
  EXPECT_FALSE(HalidomHelper::CheckHalidomTotemRedDot(A(), 1));  // level 4 wants 901 too
  Items(Item("a", 900, 2) + ", " + Item("b", 901, 1));
  EXPECT_TRUE(HalidomHelper::CheckHalidomTotemRedDot(A(), 1));
  EXPECT_FALSE(HalidomHelper::CheckHalidomIdUnlockRedDot(A(), 2));  // 901 x 3 needed
  Push(Halidom(1, 12));                                             // at the top: no totem dot
  Items(Item("b", 901, 3));
  // The same three 901 that fill the unlock cost leave halidom 1 dark, as it is at the top level
  // and its star has no caps.
  EXPECT_TRUE(HalidomHelper::CheckHalidomIdUnlockRedDot(A(), 2));
  EXPECT_TRUE(HalidomHelper::CheckHalidomRedDot(A()));  // the unlock alone
  EXPECT_FALSE(HalidomHelper::CheckHalidomFunctionRedDot(A(), 1));
}

TEST_F(HalidomTest, TheRequestCarriesAllThreeBooleans) {
  HalidomHelper::RequestHalidomInfo(A(), pbproto::HalidomRequestType::HalidomReqStampSave, 2, false, true, false);
  bed_.WaitRequests("HalidomRequest", 1);
  auto sent = bed_.Requests<pbproto::HalidomRequest>("HalidomRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::HalidomRequestType::HalidomReqStampSave);
  EXPECT_EQ(sent[0].halidomID, 2);
  // Presence and value are checked apart, because reading a field that was never set would give
  // false as well.
  EXPECT_TRUE(sent[0].ShouldSerializeadvance());  // false goes on the wire as false
  EXPECT_FALSE(sent[0].advance());
  EXPECT_TRUE(sent[0].giveUp());
  EXPECT_TRUE(sent[0].ShouldSerializetenfold());
}

}  // namespace detail_HalidomHelperTest
}  // namespace gear
