#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "config/ItemTable.h"
#include "config/WallGradeTable.h"
#include "config/WallLevelTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "data/params/HomeWall.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/wall/WallData.h"
#include "home/wall/WallHelper.h"
#include "net/messages/wall.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace home {
namespace {

// The grade-up tip as the wall screens will build it: counts its openings.
class WallTestGradeTip : public ui::UIDialog {
 public:
  void OnOpen() override { ++opened; }
  static inline int opened = 0;
};

// The wall script: level 5, grade 2, skin 7 worn and in slot 2; skins 7 (star 4), 8 (star
// 0) and 9 (star -1, not active). Skin 7's skills by star are 70, 71, 72; 8 has 80; 9 none.
class WallHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using player::LoadCsvText;
    LoadCsvText(config::WallSkinTable::Instance(),
                "ID,SkillID\nint32,list<int32>\na,b\n,\n7,\"70,71,72\"\n8,80\n9,\n10,\"80,81\"\n");
    LoadCsvText(config::WallSkinStarTable::Instance(),
                "ID,Star,NeedItems\nint32,int32,list<int32>\na,b,c\n,,\n8,1,\"7,5\"\n10,1,\n10,2,\"7,1\"\n");
    LoadCsvText(config::WallLevelTable::Instance(),
                "Level,NeedItems\nint32,list<int32>\na,b\n,\n6,\"7,10,7,20\"\n500,\n501,\"7,999\"\n601,\n");
    LoadCsvText(config::WallGradeTable::Instance(),
                "Grade,MaxLevel,NeedItems\nint32,int32,list<int32>\na,b,c\n,,\n2,5,\n3,500,\"7,50\"\n4,600,\"7,70\"\n");
    LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n7,1\n");
    WallTestGradeTip::opened = 0;
    bed_.UseDialogs({ui::MakeDialogType<WallTestGradeTip>("WallGradeUpSuccessTip")});
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  void TearDown() override {
    config::WallSkinTable::Instance().Unload();
    config::WallSkinStarTable::Instance().Unload();
    config::WallLevelTable::Instance().Unload();
    config::WallGradeTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }

  void Base(bool init, int level, int grade, const std::string& slots) {
    ASSERT_TRUE(bed_.Push("WallBaseNotify",
                          std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"Level\": " + std::to_string(level) +
                              ", \"Grade\": " + std::to_string(grade) + ", \"SetWallID\": 7, \"skillList\": [" + slots + "]}"));
  }
  void Skins(const std::string& list) {
    ASSERT_TRUE(bed_.Push("WallSkinNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"));
  }
  void Gold(int n) {
    ASSERT_TRUE(bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"g\", \"ItemID\": 7, \"Num\": " +
                                            std::to_string(n) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}"));
  }

  core::GameAgentBase& A() { return bed_.Agent(); }
  WallData& Data() { return bed_.Agent().Get<WallData>(); }
  HomeStateTestBed bed_{{"testdata/server/wall.json"}};
};

TEST_F(WallHelperTest, SkinsStarsAndSkills) {
  EXPECT_EQ(WallHelper::CurWallId(A()), 7);
  EXPECT_TRUE(WallHelper::IsWear(A(), 7));
  EXPECT_FALSE(WallHelper::IsWear(A(), 8));
  EXPECT_EQ(WallHelper::CurWallLevel(A()), 5);
  EXPECT_EQ(WallHelper::CurWallGrade(A()), 2);
  EXPECT_TRUE(WallHelper::IsActive(A(), 8));
  EXPECT_FALSE(WallHelper::IsActive(A(), 9));
  EXPECT_FALSE(WallHelper::IsActive(A(), 10));
  EXPECT_EQ(WallHelper::GetWallStar(A(), 7), 4);
  EXPECT_EQ(WallHelper::GetWallStar(A(), 10), 0);
  EXPECT_EQ(WallHelper::GetSkillIdByWallId(A(), 7), 72);  // star 4 past the list: the last skill
  EXPECT_EQ(WallHelper::GetSkillIdByWallId(A(), 8), 80);
  EXPECT_EQ(WallHelper::GetSkillIdByWallId(A(), 9), 0);
  EXPECT_EQ(WallHelper::GetSkillId(A(), 1), 72);  // slot 2
  EXPECT_EQ(WallHelper::GetSkillId(A(), 0), 0);
  EXPECT_EQ(WallHelper::GetSkillIndex(A(), 71), 2);
  EXPECT_EQ(WallHelper::GetSkillIndex(A(), 80), 0);
  EXPECT_EQ(WallHelper::GetWallIdBySkill(80), 8);  // the first row in table order
  EXPECT_EQ(WallHelper::GetWallIdBySkill(81), 10);
  EXPECT_EQ(WallHelper::GetWallIdBySkill(99), 0);
  EXPECT_EQ(WallHelper::GetEquippedSkill(A()), (std::array<std::int32_t, 3>{0, 7, 0}));
  EXPECT_EQ(WallHelper::GetAllActiveSkill(A()), (std::vector<std::int32_t>{72, 80}));
  const auto warps = WallHelper::GetAllActiveSkillWarp(A());
  ASSERT_EQ(warps.size(), 2u);
  EXPECT_EQ(warps[0].Index, 2);
  EXPECT_EQ(warps[0].WallId, 7);
  EXPECT_EQ(warps[1].Index, 0);
  EXPECT_EQ(warps[1].Id, 80);
  Base(true, 5, 2, "{\"Index\": 4, \"WallID\": 8}");
  EXPECT_EQ(WallHelper::GetEquippedSkill(A()), (std::array<std::int32_t, 3>{0, 0, 0}));
}

// Rule 3 counts filled slots against the skins held less one.
TEST_F(WallHelperTest, AnEmptySlotCountsAgainstTheSkinsHeld) {
  struct Case {
    const char* what;
    std::string skins, slots;
    std::int32_t index;
    bool empty;
  };
  const std::vector<Case> cases = {
      {"3 skins, 1 filled", "{\"ID\": 7, \"Star\": 0}, {\"ID\": 8, \"Star\": 0}, {\"ID\": 9, \"Star\": 0}",
       "{\"Index\": 2, \"WallID\": 7}", 1, true},
      {"the filled slot itself", "{\"ID\": 7, \"Star\": 0}, {\"ID\": 8, \"Star\": 0}, {\"ID\": 9, \"Star\": 0}",
       "{\"Index\": 2, \"WallID\": 7}", 2, false},
      {"3 skins, 2 filled", "{\"ID\": 7, \"Star\": 0}, {\"ID\": 8, \"Star\": 0}, {\"ID\": 9, \"Star\": 0}",
       "{\"Index\": 2, \"WallID\": 7}, {\"Index\": 1, \"WallID\": 8}", 3, false},
      {"one skin", "{\"ID\": 7, \"Star\": 0}", "", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Skins(c.skins);
    Base(true, 5, 2, c.slots);
    EXPECT_EQ(WallHelper::HadEmptySlotSkill(A(), c.index), c.empty);
  }
  EXPECT_FALSE(WallHelper::HadEmptySlotSkill(A()));  // one skin
  Skins("{\"ID\": 7, \"Star\": 0}, {\"ID\": 8, \"Star\": 0}");
  Base(true, 5, 2, "");
  EXPECT_TRUE(WallHelper::HadEmptySlotSkill(A()));
}

TEST_F(WallHelperTest, ActivatingReadsTheNextStarsPrice) {
  EXPECT_FALSE(WallHelper::CanActive(A(), 8));  // star 1 costs 5 of item 7
  Gold(5);
  EXPECT_TRUE(WallHelper::CanActive(A(), 8));
  EXPECT_TRUE(WallHelper::CanActive(A(), 10));   // not held: star 1, which costs nothing
  EXPECT_FALSE(WallHelper::CanActive(A(), 7));   // no row of star 5
  EXPECT_FALSE(WallHelper::CanActive(A(), 11));  // no rows
  EXPECT_TRUE(WallHelper::CanActive(A()));
  Skins("{\"ID\": 8, \"Star\": 1}, {\"ID\": 10, \"Star\": 1}");
  Gold(0);
  EXPECT_FALSE(WallHelper::CanActive(A()));
  // The largest star the server can send: no next star, without overflow.
  Skins("{\"ID\": 8, \"Star\": 2147483647}");
  EXPECT_FALSE(WallHelper::CanActive(A(), 8));
}

TEST_F(WallHelperTest, UpgradingChecksTheNextLevelOrGradeAndTheWeeklyHint) {
  // Level 5 is grade 2's cap: the next step is grade 3 at 50 of item 7.
  EXPECT_FALSE(WallHelper::CanUpgrade(A(), false));
  Gold(50);
  EXPECT_TRUE(WallHelper::CanUpgrade(A(), false));
  // Grade 3 runs to 500: level 6 costs 10 and 20 of item 7, every pair checked.
  Base(false, 5, 3, "");
  Gold(20);
  EXPECT_TRUE(WallHelper::CanUpgrade(A(), false));
  Gold(19);
  EXPECT_FALSE(WallHelper::CanUpgrade(A(), false));
  // At the lock level the weekly hint shows until it has been seen, whatever the price.
  Base(false, 500, 3, "");
  Gold(0);
  EXPECT_TRUE(WallHelper::CanUpgrade(A(), true));
  EXPECT_FALSE(WallHelper::CanUpgrade(A(), false));  // grade 4 costs 70
  player::UserLocalStorageHelper::SetInt(data::ClientParameterFields::WallRefactorRedDot, 1, core::DataValidityType::Permanent);
  EXPECT_FALSE(WallHelper::CanUpgrade(A(), true));
  // At the last grade's cap with a next level: nothing left to check.
  Base(false, 600, 4, "");
  EXPECT_TRUE(WallHelper::CanUpgrade(A(), false));
  // No next level: the wall is complete.
  Base(false, 601, 4, "");
  EXPECT_FALSE(WallHelper::CanUpgrade(A(), true));
}

TEST_F(WallHelperTest, ALevelOrGradeAtTheIntMaximumHasNoNextStep) {
  Gold(1000);
  struct Case {
    std::int32_t level, grade;
    bool can;
  };
  // Grade at the maximum: no grade row, so level 6 is the next step and is paid.
  for (const Case& c : {Case{2147483647, 3, false}, Case{2147483647, 2147483647, false}, Case{5, 2147483647, true}}) {
    Base(false, c.level, c.grade, "");
    EXPECT_EQ(WallHelper::CanUpgrade(A(), false), c.can) << c.level << " " << c.grade;
  }
}

TEST_F(WallHelperTest, TheGradeTipOpensOnceForARiseAndNeverOnTheLoginPush) {
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(WallTestGradeTip::opened, 0);  // the login push has a higher grade than 0
  WallHelper::GradeUpWall(A());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return WallTestGradeTip::opened == 1; }));
  EXPECT_TRUE(Data().SuccessTipShow);
  Base(false, 5, 3, "");
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(WallTestGradeTip::opened, 1);
  Data().OnSuccessTipClosed();
  EXPECT_FALSE(Data().SuccessTipShow);
  EXPECT_TRUE(Data().IsDirty());
  Base(true, 5, 9, "");
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(WallTestGradeTip::opened, 1);
}

TEST_F(WallHelperTest, TheRequestTable) {
  WallHelper::LevelUpWall(A());
  WallHelper::StarUpgradeWall(A(), 8);
  WallHelper::ActiveWall(A(), 10);
  WallHelper::GradeUpWall(A());
  WallHelper::EquipSkill(A(), 8, 3);
  WallHelper::UnloadSkill(A(), 2);
  WallHelper::WearWall(A(), 8);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::WallRequest>("WallRequest").size() == 7; }));
  // The slot change comes back for the request's own slot and skin.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return WallHelper::GetEquippedSkill(A())[2] == 8; }));
  using T = pbproto::WallRequestType;
  struct Row {
    T type;
    bool hasWall;
    int wall;
    bool has1;
    int p1;
    bool has2;
    int p2;
  };
  const std::vector<Row> rows = {
      {T::WallReqLevelUp, false, 0, true, 1, false, 0},     {T::WallReqStarUp, true, 8, false, 0, false, 0},
      {T::WallReqStarUp, true, 10, false, 0, false, 0},     {T::WallReqGradeUp, false, 0, true, 1, false, 0},
      {T::WallReqSelectSkill, false, 0, true, 3, true, 8},  {T::WallReqSelectSkill, false, 0, true, 2, false, 0},
      {T::WallReqSetWallSkin, true, 8, false, 0, false, 0},
  };
  const auto sent = bed_.Sent<pbproto::WallRequest>("WallRequest");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i].reqType, rows[i].type);
    EXPECT_EQ(sent[i].ShouldSerializewallID(), rows[i].hasWall);
    EXPECT_EQ(sent[i].wallID(), rows[i].wall);
    EXPECT_EQ(sent[i].ShouldSerializeparam1(), rows[i].has1);
    EXPECT_EQ(sent[i].param1(), rows[i].p1);
    EXPECT_EQ(sent[i].ShouldSerializeparam2(), rows[i].has2);
    EXPECT_EQ(sent[i].param2(), rows[i].p2);
  }
}

// A second account after the login reset sees none of the first one's wall.
TEST_F(WallHelperTest, TheLoginResetForgetsTheWall) {
  bed_.ResetForLogin();
  EXPECT_EQ(WallHelper::CurWallId(A()), 0);
  EXPECT_TRUE(WallHelper::GetAllActiveSkill(A()).empty());
  EXPECT_EQ(WallHelper::GetEquippedSkill(A()), (std::array<std::int32_t, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace home
