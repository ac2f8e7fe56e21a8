#include <gtest/gtest.h>

#include "battle/modes/BattleSetting.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "modes/ModeServices.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/testing/ModesTestBed.h"
#include "net/messages/battle.pb.h"
#include "net/messages/chapter.pb.h"
#include "net/messages/enums.pb.h"

namespace modes {
namespace {

class ChapterHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Chapters 1 to 3 in season 2, chapter 4 in season 3.
    ModesTestBed::LoadSections(
        "101,1,1,500,S101\n102,1,1,500,S102\n103,1,2,5000,S103\n201,2,2,500,S201\n202,2,2,500,S202\n"
        "301,3,2,500,S301\n302,3,2,500,S302\n303,3,2,500,S303\n401,4,3,500,S401\n");
    ModesTestBed::LoadHardSections("1001,1,2,103,100\n1002,1,2,202,100\n");
    ModeServices::Get().reportChapterLevel = [this](std::int32_t chapter) { reports.push_back(chapter); };
    bed_.LogIn();
  }
  ChapterData& Main() { return bed_.Agent().Get<ChapterData>(); }
  HardChapterData& Hard() { return bed_.Agent().Get<HardChapterData>(); }
  void Profile(std::int32_t section, std::int32_t season, std::int32_t hard = 0, std::int64_t force = 1000) {
    bed_.Push("PlayerInfoNotify", "{\"playerInfo\": {\"playerUid\": \"1001\", \"sectionID\": " + std::to_string(section) +
                                      ", \"seasonID\": " + std::to_string(season) + ", \"hardSectionID\": " +
                                      std::to_string(hard) + ", \"force\": " + std::to_string(force) + "}}");
  }
  void Cards(bool month, bool forever) {
    ModeServices::Get().monthCardActive = [month] { return month; };
    ModeServices::Get().foreverCardActive = [forever] { return forever; };
  }
  // Leaves a section battle through the mode's exit with the result.
  void LeaveBattle(std::int32_t result) {
    battle::testkit::BattleWorldBuilder builder;
    builder.Type(pbproto::BattleType::BattleSection);
    battle::testkit::BattleHarness h = builder.Build();
    h.world->result = result;
    battle::BattleSetting::GetSetting(pbproto::BattleType::BattleSection).OnExit(*h.world);
  }
  ModesTestBed bed_;
  std::vector<std::int32_t> reports;
};

TEST_F(ChapterHelperTest, ProgressFollowsTheProfilePush) {
  const struct {
    std::int32_t pushed, season;
    std::int32_t last, lastChapter, current, currentChapter, total;
    bool inMax;
  } cases[] = {
      {102, 2, 102, 0, 103, 1, 2, false},                                     // a middle section: the chapter before
      {103, 2, 103, 1, 201, 2, 3, false},                                     // the end of chapter 1 while in it
      {302, 2, 302, 2, 303, 3, 7, false}, {303, 2, 303, 3, 303, 3, 8, true},  // the season's last section: stays
      {303, 3, 303, 3, 401, 4, 8, false},                                     // the cap moves on: recomputed at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pushed);
    Profile(c.pushed, c.season);
    EXPECT_EQ(Main().lastSectionId, c.last);
    EXPECT_EQ(Main().lastChapterId, c.lastChapter);
    EXPECT_EQ(Main().currentSectionId, c.current);
    EXPECT_EQ(Main().currentChapterId, c.currentChapter);
    EXPECT_EQ(Main().totalSection, c.total);
    EXPECT_EQ(Main().isInMaxSection, c.inMax);
  }
  // Each chapter finished while being fought is reported once, also when the cap recomputes.
  EXPECT_EQ(reports, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(ChapterHelper::LastSection(), 303);
  EXPECT_EQ(ChapterHelper::CurSection(), 401);

  bool changed = false;
  bed_.Hero().Player().WatchFrames([&] { changed = changed || Main().IsDirty(); });
  // The same id again leaves the node clean.
  Profile(303, 3);
  EXPECT_FALSE(changed);
  // A full game login resets the progress; the first push recomputes with the same id.
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Main().currentSectionId, 0);
  Profile(303, 3);
  EXPECT_TRUE(changed);
  EXPECT_EQ(Main().currentSectionId, 401);
  bed_.Hero().Player().StopWatching();
}

TEST_F(ChapterHelperTest, TheHardTrackStartsAtItsLowestSectionAndChecksItsCapOnEveryPush) {
  Profile(0, 2, 0);
  EXPECT_EQ(Main().currentSectionId, 0);
  EXPECT_EQ(Main().currentChapterId, 0);
  EXPECT_EQ(Hard().currentSectionId, 1001);
  Profile(0, 2, 1002);
  EXPECT_TRUE(Hard().isInMaxSection);
  Profile(0, 1, 1002);  // the same id with a season whose cap is lower
  EXPECT_FALSE(Hard().isInMaxSection);
  // The hard section waits for its main-line pre-section.
  Profile(102, 2, 0);
  ChapterHelper::StartHardSection();
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"PreSectionLockTip"}));
  EXPECT_FALSE(ChapterHelper::isClickBattle);
}

TEST_F(ChapterHelperTest, StartingASectionOffersTheSkipOnceThePowerSuffices) {
  std::vector<std::int32_t> skips;
  ModeServices::Get().openSkipDialog = [&](std::int32_t mapId, std::int32_t, std::function<void()>, std::function<void()>) {
    skips.push_back(mapId);
  };
  Profile(101, 2);  // current 102, SkipForce 500 <= power 1000
  ChapterHelper::StartSection();
  EXPECT_EQ(skips, (std::vector<std::int32_t>{102}));
  EXPECT_TRUE(ChapterHelper::isClickBattle);
  ChapterHelper::ResetClickBattle();
  Profile(102, 2);  // current 103, SkipForce 5000: the battle starts
  ChapterHelper::StartSection();
  bed_.Hero().WaitRequests("BattleStartRequest", 1);
  EXPECT_EQ(bed_.Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest")[0].param1(), 103);
  Profile(303, 2);  // at the cap
  ChapterHelper::StartSection();
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"InMaxSection"}));
}

TEST_F(ChapterHelperTest, ThePowerIsComparedWithTheSkipForceInSinglePrecision) {
  // 16,777,217 is no single-precision number: as floats it is 16,777,216, which the power reaches,
  // as the line-up screen's fight button compares the same two numbers.
  ModesTestBed::LoadSections("101,1,1,500,S101\n102,1,1,16777217,S102\n");
  std::vector<std::int32_t> skips;
  ModeServices::Get().openSkipDialog = [&](std::int32_t mapId, std::int32_t, std::function<void()>, std::function<void()>) {
    skips.push_back(mapId);
  };
  Profile(101, 1, 0, 16777216);
  ChapterHelper::StartSection();
  EXPECT_EQ(skips, (std::vector<std::int32_t>{102}));
}

TEST_F(ChapterHelperTest, AutoChallengeNeedsBothCardsAndEndsAfterTwoLossesInARow) {
  Profile(101, 2);
  Cards(true, false);
  EXPECT_FALSE(ChapterHelper::TrySetAutoChallenge(true));
  Cards(true, true);
  ASSERT_TRUE(ChapterHelper::TrySetAutoChallenge(true));
  EXPECT_LE(ChapterHelper::GetAutoChallengeTime().count(), 5000);
  EXPECT_GT(ChapterHelper::GetAutoChallengeTime().count(), 4000);
  ChapterHelper::isClickBattle = true;
  LeaveBattle(-1);
  EXPECT_TRUE(Main().autoChallenge);
  EXPECT_FALSE(ChapterHelper::isClickBattle);
  LeaveBattle(1);  // a win between two losses resets the count
  LeaveBattle(-1);
  EXPECT_TRUE(Main().autoChallenge);
  LeaveBattle(-1);
  EXPECT_FALSE(Main().autoChallenge);
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"DailyDungeonTurnOffAutoChallengeWhenFail"}));
  EXPECT_EQ(bed_.homeScenes, 4);
  // At the cap it cannot be turned on.
  Profile(303, 2);
  EXPECT_FALSE(ChapterHelper::TrySetAutoChallenge(true));
  EXPECT_EQ(bed_.tips.back(), "InMaxSection");
}

TEST_F(ChapterHelperTest, BoxesAndClaims) {
  Profile(103, 2);
  EXPECT_TRUE(ChapterHelper::HasAward());
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 139, "SubType": 0, "Value": 103}]})");
  EXPECT_FALSE(ChapterHelper::HasAward());
  EXPECT_TRUE(ChapterHelper::IsGetAward(102));
  EXPECT_TRUE(ChapterHelper::IsEndSectionInChapter(103));
  EXPECT_FALSE(ChapterHelper::IsEndSectionInChapter(102));
  EXPECT_FALSE(ChapterHelper::IsEndSectionInChapter(999));
  ChapterHelper::ReqGetAward();
  HardChapterHelper::ReqGetAward();
  bed_.Hero().WaitRequests("ChapterAwardRequest", 2);
  const auto claims = bed_.Hero().Requests<pbproto::ChapterAwardRequest>("ChapterAwardRequest");
  EXPECT_EQ(claims[0].chapterID, 0);
  EXPECT_EQ(claims[0].DrawType, pbproto::ChatperDrawType::ChatperDrawChapter);
  EXPECT_EQ(claims[1].DrawType, pbproto::ChatperDrawType::ChatperDrawHardChapter);
  // The world-map chapter after the awarded one; the server's count at the int's end stays there.
  for (auto [awarded, next] : {std::pair{4, 5}, std::pair{2147483647, 2147483647}}) {
    bed_.Push("PlayerValueNotify",
              R"({"isInit": false, "infoList": [{"Type": 150, "SubType": 0, "Value": )" + std::to_string(awarded) + "}]}");
    EXPECT_EQ(ChapterHelper::GetSlgChapterId(), next) << awarded;
  }
}

}  // namespace
}  // namespace modes
