#include <gtest/gtest.h>

#include "battle/modes/BattleSetting.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "config/DailySectionTable.h"
#include "config/SectionTable.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "modes/chapter/ChapterData.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/testing/ModesTestBed.h"
#include "net/messages/battle.pb.h"
#include "net/messages/dailysection.pb.h"
#include "net/messages/enums.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

// Dungeon 1: levels 1 to 3 (sections 10, 20, 30), level 4 only from season 99.
// Dungeon 3: level 1 (section 10). Dungeon 7: levels 1 and 2 (sections 10, 20).
constexpr const char* kLevels =
    "1,0,1,10,2,3\n1,0,2,20,4,5\n1,0,3,30,6,7\n1,99,4,40,8,9\n"
    "3,0,0,0,0,5\n3,0,1,10,1,2\n"
    "7,0,1,10,1,4\n7,0,2,20,1,6\n";

class DailyDungeonDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::DailySectionTable::Instance(),
                        std::string("ID,Season,Index,PreSectionID,AwardCount,ChallengeCount\n"
                                    "int32,int32,int32,int32,int32,int32\ni,s,x,p,a,c\n,,,,,\n") +
                            kLevels);
    ModesTestBed::LoadSections("10,1,0,0,\n20,1,0,0,\n30,2,0,0,\n40,2,0,0,\n");
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/dungeon.json", &error);
    ASSERT_TRUE(script) << error;
    bed_.Hero().Player().Loop().Server().AddScript(*script);
    bed_.LogIn();
  }
  void TearDown() override { config::DailySectionTable::Instance().Unload(); }
  void Notify(const std::string& fields) { bed_.Push("DailySectionNotify", fields); }
  void Cleared(std::int32_t section) { bed_.Agent().Get<ChapterData>().lastSectionId = section; }
  DailyDungeonData& Data() { return bed_.Agent().Get<DailyDungeonData>(); }
  ModesTestBed bed_;
};

TEST_F(DailyDungeonDataTest, PushesSetModelsAndAnInitPushOnlyMarksThemDirty) {
  Data().Warmup();
  std::vector<std::int32_t> ids;
  for (DailyDungeonModel* m : Data().GetModels()) ids.push_back(m->ID);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3, 7}));

  // What the models show in the frame of each push (their marks last until its end).
  std::vector<std::pair<std::int32_t, bool>> marks;
  bool nodeDirty = false;
  bed_.Hero().Player().WatchFrames([&] {
    if (!Data().IsDirty()) return;
    nodeDirty = true;
    marks.clear();
    for (DailyDungeonModel* m : Data().GetModels()) marks.emplace_back(m->ID, m->IsDirty);
  });
  using Marks = std::vector<std::pair<std::int32_t, bool>>;
  Notify(R"({"isInit": true, "infoList": [{"ID": 1, "Index": 2, "AwardCount": 1, "BattleCount": 2},
                                          {"ID": 9, "Index": 1, "AwardCount": 0}]})");
  EXPECT_TRUE(nodeDirty);
  // The init push marks every held model; the listed ones (and the new one) take their values.
  EXPECT_EQ(marks, (Marks{{1, true}, {3, true}, {7, true}, {9, true}}));
  const DailyDungeonModel& one = Data().GetModel(1);
  EXPECT_EQ(one.PassedLevel, 2);
  EXPECT_EQ(one.SweepTimes, 1);
  EXPECT_EQ(one.ChallengeTimes, 2);
  EXPECT_EQ(Data().GetModel(9).ChallengeTimes, 0);  // no BattleCount: none fought
  EXPECT_EQ(Data().GetModel(9).SystemName, "DailyDungeon_9");
  EXPECT_FALSE(one.IsDirty);  // cleared at the end of that frame

  Notify(R"({"isInit": false, "infoList": [{"ID": 3, "Index": 1, "AwardCount": 0}]})");
  EXPECT_EQ(marks, (Marks{{1, false}, {3, true}, {7, false}, {9, false}}));
  EXPECT_EQ(one.PassedLevel, 2);  // a push that omits a dungeon leaves it as it was

  Notify(R"({"isInit": true, "infoList": []})");
  EXPECT_EQ(marks, (Marks{{1, true}, {3, true}, {7, true}, {9, true}}));
  EXPECT_EQ(one.PassedLevel, 2);
  EXPECT_EQ(one.SweepTimes, 1);
  EXPECT_EQ(one.ChallengeTimes, 2);
  EXPECT_EQ(Data().GetModels().size(), 4u);
  EXPECT_EQ(Data().GetModel(7).GetPoster(), "ui://DailyDungeon/img_poster_7");
  bed_.Hero().Player().StopWatching();
}

TEST_F(DailyDungeonDataTest, CountsFollowThePassedLevelAndDungeonSevenReadsItsFirstLevelBeforeAnyClear) {
  const struct {
    std::int32_t id, passed, swept, fought;
    std::int32_t leftSweeps, totalChallenges, leftChallenges;
  } cases[] = {
      {1, 0, 0, 0, 0, 0, 0},                         // before the first clear without a level-0 row: no challenges
      {7, 0, 0, 1, 0, 4, 3},                         // dungeon 7 reads its first level before the first clear
      {3, 0, 0, 0, 0, 5, 5},                         // the level-0 row, not the first level's
      {3, 1, 0, 0, 1, 2, 2}, {1, 2, 1, 5, 3, 5, 0},  // more fought than allowed: none left, never negative
      {1, 3, 6, 0, 0, 7, 7}, {5, 1, 0, 0, 0, 0, 0},  // a dungeon without rows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << c.passed);
    DailyDungeonModel& m = Data().GetModel(c.id);
    m.PassedLevel = c.passed;
    m.SweepTimes = c.swept;
    m.ChallengeTimes = c.fought;
    EXPECT_EQ(m.GetLeftSweepTimes(), c.leftSweeps);
    EXPECT_EQ(m.GetTotalChallengeTimes(), c.totalChallenges);
    EXPECT_EQ(m.GetLeftChallengeTimes(), c.leftChallenges);
    EXPECT_EQ(m.IsUnlockSweep(), c.passed > 0);
  }
}

// A level or count at the ends of the int range would overflow the next level and the counts
// left: the entry is refused and the model keeps the last good one.
TEST_F(DailyDungeonDataTest, AnEntryWithALevelOrCountOutsideTheRangeIsRefused) {
  Notify(R"({"isInit": false, "infoList": [{"ID": 1, "Index": 2, "AwardCount": 1, "BattleCount": 1}]})");
  const char* bad[] = {
      R"("Index": 2147483647, "AwardCount": 1, "BattleCount": 1)", R"("Index": -1, "AwardCount": 1, "BattleCount": 1)",
      R"("Index": 2, "AwardCount": -2147483648, "BattleCount": 1)", R"("Index": 2, "AwardCount": 1, "BattleCount": -2147483648)"};
  for (const char* fields : bad) {
    Notify(std::string(R"({"isInit": false, "infoList": [{"ID": 1, )") + fields + "}]}");
    const DailyDungeonModel& m = Data().GetModel(1);
    EXPECT_EQ(m.PassedLevel, 2) << fields;
    EXPECT_EQ(m.SweepTimes, 1) << fields;
    EXPECT_EQ(m.ChallengeTimes, 1) << fields;
    EXPECT_EQ(m.GetLeftSweepTimes(), 3) << fields;
    EXPECT_EQ(m.GetLeftChallengeTimes(), 4) << fields;
    EXPECT_FALSE(m.IsPassChapter()) << fields;
  }
}

TEST_F(DailyDungeonDataTest, NextLevelsOpenWithTheirSectionsAndTheTopFollowsTheSeason) {
  DailyDungeonModel& m = Data().GetModel(1);
  Cleared(15);
  const config::Section* lock = nullptr;
  EXPECT_TRUE(m.CheckChallenge(1, &lock));
  EXPECT_EQ(lock, nullptr);
  EXPECT_FALSE(m.CheckChallenge(2, &lock));
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->ID, 20);
  EXPECT_FALSE(m.CheckChallenge(9, &lock));
  EXPECT_EQ(lock, nullptr);

  m.PassedLevel = 1;
  EXPECT_FALSE(m.IsPassChapter());
  Cleared(20);
  EXPECT_TRUE(m.IsPassChapter());
  EXPECT_TRUE(Data().AnyDungeonToChallenge());
  m.ChallengeTimes = 5;
  EXPECT_FALSE(Data().AnyDungeonToChallenge());  // none left today

  // Level 4 belongs to a later season: level 3 is the top, with nothing after it to fight.
  Cleared(99);
  m.PassedLevel = 3;
  m.ChallengeTimes = 0;
  EXPECT_TRUE(m.IsMaxLevel());
  EXPECT_TRUE(m.IsPassChapter());  // the later season's row still exists in the table
  m.PassedLevel = 2;
  EXPECT_FALSE(m.IsMaxLevel());
  EXPECT_TRUE(m.IsUnlock(false));  // no unlock row: open
  EXPECT_EQ(m.GetLockTip(), "");
}

TEST_F(DailyDungeonDataTest, SweepsNeedAPassedLevelWithSweepsLeft) {
  DailyDungeonModel& seven = Data().GetModel(7);
  seven.SweepTimes = 0;
  EXPECT_FALSE(Data().AnyDungeonUnlockSweep());
  EXPECT_FALSE(Data().AnyDungeonToSweep());  // sweeps left but nothing passed
  seven.PassedLevel = 1;
  EXPECT_TRUE(Data().AnyDungeonUnlockSweep());
  EXPECT_TRUE(Data().AnyDungeonToSweep());
  seven.SweepTimes = 1;
  EXPECT_FALSE(Data().AnyDungeonToSweep());
}

TEST_F(DailyDungeonDataTest, OneSweepRequestCarriesEveryDungeonAndThePushAnswersIt) {
  DailyDungeonHelper::Sweep({1, 3});
  bed_.Hero().WaitRequests("DailySectionRequest", 1);
  const auto sent = bed_.Hero().Requests<pbproto::DailySectionRequest>("DailySectionRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::DailySectionRequestType::DailySectionRequestDraw);
  EXPECT_EQ(sent[0].Id, (std::vector<std::int32_t>{1, 3}));
  ASSERT_TRUE(bed_.StepUntil([&] { return Data().GetModel(3).SweepTimes == 1; }));
  EXPECT_EQ(Data().GetModel(1).PassedLevel, 2);
}

TEST_F(DailyDungeonDataTest, AutoChallengeClimbsWhileTheNextLevelOpensAndEndsAtTheFirstLoss) {
  DailyDungeonModel& m = Data().GetModel(1);
  battle::testkit::BattleWorldBuilder builder;
  builder.Type(pbproto::BattleType::BattleDailySection);
  battle::testkit::BattleHarness h = builder.Build();
  h.world->result = 1;
  battle::BattleSetting& setting = battle::BattleSetting::GetSetting(pbproto::BattleType::BattleDailySection);

  Cleared(30);
  m.PassedLevel = 3;  // the top: no level after it
  EXPECT_FALSE(DailyDungeonHelper::TrySetAutoChallenge(m, true));
  EXPECT_FALSE(Data().autoChallenge);
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"DailyDungeonUnableToTurnOnAutoChallenge"}));

  m.PassedLevel = 1;
  EXPECT_TRUE(DailyDungeonHelper::TrySetAutoChallenge(m, true));
  EXPECT_TRUE(Data().autoChallenge);
  EXPECT_GT(DailyDungeonHelper::GetAutoChallengeTime().count(), 4000);
  EXPECT_LE(DailyDungeonHelper::GetAutoChallengeTime().count(), 5000);
  EXPECT_TRUE(setting.IsAutoNext(*h.world));  // the battle screens see the loop through the slot

  m.PassedLevel = 2;  // won: level 3 is next
  EXPECT_TRUE(DailyDungeonHelper::CheckAutoChallenge(m));
  m.PassedLevel = 3;  // won the top
  EXPECT_FALSE(DailyDungeonHelper::CheckAutoChallenge(m));
  EXPECT_FALSE(Data().autoChallenge);
  EXPECT_EQ(bed_.tips.back(), "DailyDungeonTurnOffAutoChallengeWhenUnlock");
  const std::size_t shown = bed_.tips.size();
  EXPECT_FALSE(DailyDungeonHelper::CheckAutoChallenge(m));  // already off: no second tip
  EXPECT_EQ(bed_.tips.size(), shown);

  m.PassedLevel = 1;
  ASSERT_TRUE(DailyDungeonHelper::TrySetAutoChallenge(m, true));
  DailyDungeonHelper::TurnOffAutoChallengeWhenFail();
  EXPECT_FALSE(Data().autoChallenge);
  EXPECT_EQ(bed_.tips.back(), "DailyDungeonTurnOffAutoChallengeWhenFail");
  EXPECT_FALSE(setting.IsAutoNext(*h.world));
  ASSERT_TRUE(DailyDungeonHelper::TrySetAutoChallenge(m, true));
  EXPECT_FALSE(DailyDungeonHelper::TrySetAutoChallenge(m, false));
  EXPECT_FALSE(Data().autoChallenge);
}

}  // namespace
}  // namespace modes
