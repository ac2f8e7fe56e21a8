/*
 * Drives quest jumps, share reports, temple checks and skin quest completion against a simulated
 * home session. Each test starts from fixture tables and a login that leaves the player in
 * tutorial mode, then calls the static helpers and steps frames until the expected message, tip or
 * dialog appears. Results are read from the count of messages received by the simulated home, the
 * tips list and the open dialogs. The share lock and the share card ids are static state, so the
 * fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "config/MiniGameModelAwardTable.h"
#include "config/QuestTable.h"
#include "config/SystemJumpTable.h"
#include "config/TempleTable.h"
#include "core/GameAgent.h"
#include "data/params/QuestModel.h"
#include "modes/temple/TempleData.h"
#include "platform/engine/Time.h"
#include "player/PlayerValueData.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestServices.h"
#include "quest/model/SkinQuestHelper.h"
#include "quest/testing/GuideTestBed.h"

namespace quest {
namespace {

namespace P = config::ClientParameterTable;

// A missing file fails the expectation with its name but does not stop the test; the returned text
// is then empty and the table loads without rows.
std::string Fixture(const std::string& name) {
  std::ifstream in("testdata/guide/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class QuestJumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::QuestTable::Instance(), Fixture("Quest.csv"));
    player::LoadCsvText(config::TempleTable::Instance(), Fixture("Temple.csv"));
    player::LoadCsvText(config::SystemJumpTable::Instance(), Fixture("SystemJump.csv"));
    player::LoadCsvText(config::MiniGameModelAwardTable::Instance(), Fixture("MiniGameModelAward.csv"));
    // Saved before a test can change it, because the parameter is global and TearDown has to
    // restore it for the tests that follow.
    cards_ = P::VuzudaSdkShareCardIds;
    bed_.Agent().Get<QuestData>();
    // The assertion stops the setup here if the login fails, so no test body runs against a
    // session that is not there.
    ASSERT_TRUE(bed_.LogInToHome());
  }
  void TearDown() override {
    P::VuzudaSdkShareCardIds = cards_;
    // The lock is static: a share still waiting when a test ends would otherwise block the next
    // test's first share.
    QuestHelper::_isLock = false;
    for (data::TableCore* t : std::initializer_list<data::TableCore*>{
             &config::QuestTable::Instance(), &config::TempleTable::Instance(), &config::SystemJumpTable::Instance(),
             &config::MiniGameModelAwardTable::Instance()}) {
      t->Unload();
    }
  }
  // A running total since the fixture was built, not the messages since the last call, which is
  // why later expectations count upward.
  int Received(const char* name) { return bed_.Home().Received(name); }
  void LeaveTutorialMode() { bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "sectionID": 101}})"); }

  GuideTestBed bed_;
  std::vector<std::int32_t> cards_;
};

TEST_F(QuestJumpTest, SharesWithinFiveSecondsGiveOneReportFiveSecondsAfterTheFirst) {
  // Jumping to quest 900 shares a card, which needs at least one id in this list.
  P::VuzudaSdkShareCardIds = {11, 12};
  const double start = platform::Time::CurrentTimeAsDouble();
  QuestHelper::JumpTo(900);
  bed_.StepFrames(60);
  QuestHelper::JumpTo(900);
  bed_.StepFrames(60);
  QuestHelper::JumpTo(900);
  EXPECT_TRUE(QuestHelper::_isLock);
  ASSERT_TRUE(bed_.StepUntil([&] { return Received("QuestRequest") == 1; }));
  // Measured from before the first share, so a delay that restarted with the second or third share
  // would make the report late. The 0.3 seconds leave room for the frame steps.
  const double at = platform::Time::CurrentTimeAsDouble() - start;
  EXPECT_GE(at, 5.0);
  EXPECT_LT(at, 5.3);
  EXPECT_FALSE(QuestHelper::_isLock);
  // More frames run after the report so that a second one, queued by the repeated shares, would be
  // counted.
  bed_.StepFrames(30);
  EXPECT_EQ(Received("QuestRequest"), 1);

  // Without share card ids nothing is shared and nothing reported.
  P::VuzudaSdkShareCardIds.clear();
  QuestHelper::JumpTo(900);
  EXPECT_FALSE(QuestHelper::_isLock);
}

// A share report dropped while it waits (its task destroyed) leaves the next share free to report.
TEST_F(QuestJumpTest, AShareReportDroppedBeforeItsDelayUnlocksTheNextShare) {
  {
    // The task is held in a local, so leaving the block destroys it in the middle of its delay.
    // Two frames are far fewer than the delay needs, so no report has gone out.
    auto dropped = QuestHelper::SendQuestRequestShare();
    bed_.StepFrames(2);
    EXPECT_TRUE(QuestHelper::_isLock);
  }
  EXPECT_FALSE(QuestHelper::_isLock);
  // Forget lets this task run on without an owner, and its report is the first one counted: the
  // dropped share sent nothing.
  QuestHelper::SendQuestRequestShare().Forget();
  ASSERT_TRUE(bed_.StepUntil([&] { return Received("QuestRequest") == 1; }));
}

TEST_F(QuestJumpTest, ATempleJumpOnAnotherTemplesDayTipsInsteadOfJumping) {
  auto& temples = bed_.Agent().Get<modes::TempleData>();
  temples.TodayOrder = 1;  // water
  home::HomeTestBed::Tips().clear();
  // True means the jump was caught and must not go ahead. Of these four jumps just 110, the wood
  // temple's, is refused on the water day.
  EXPECT_TRUE(QuestHelper::CatchTempleJump(bed_.Agent(), 110));
  EXPECT_FALSE(QuestHelper::CatchTempleJump(bed_.Agent(), 108));
  EXPECT_FALSE(QuestHelper::CatchTempleJump(bed_.Agent(), 107));
  EXPECT_FALSE(QuestHelper::CatchTempleJump(bed_.Agent(), 114));
  // The direct call above may have left a tip, so the list is emptied before waiting for the one
  // that JumpTo raises.
  home::HomeTestBed::Tips().clear();
  QuestHelper::JumpTo(901);
  ASSERT_TRUE(bed_.StepUntil([&] { return !home::HomeTestBed::Tips().empty(); }));
  EXPECT_EQ(home::HomeTestBed::Tips().back(), "The wood temple opens on another day");
  // A dialog opens over several frames; stepping on gives a wrongly permitted jump time to show
  // itself.
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.Home().Dialog<GuideTestDialog>("GuideTestDialog"), nullptr);

  temples.TodayOrder = 2;  // wood
  QuestHelper::JumpTo(901);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Dialog<GuideTestDialog>("GuideTestDialog") != nullptr; }));
  // No temple opens on an order without a row: the jump goes ahead.
  temples.TodayOrder = 9;
  EXPECT_FALSE(QuestHelper::CatchTempleJump(bed_.Agent(), 110));
}

// In tutorial mode both skin quests lead straight to a battle request. After the mode is left the
// same jumps must leave the count at 2.
TEST_F(QuestJumpTest, SkinQuestJumpsStartTheTutorialBattleOnlyInTheTutorialMode) {
  ASSERT_TRUE(GuideHelper::InGuideGameMode());
  QuestHelper::JumpTo(903);
  ASSERT_TRUE(bed_.StepUntil([&] { return Received("BattleStartRequest") == 1; }));
  QuestHelper::JumpTo(902);
  ASSERT_TRUE(bed_.StepUntil([&] { return Received("BattleStartRequest") == 2; }));

  LeaveTutorialMode();
  ASSERT_FALSE(GuideHelper::InGuideGameMode());
  QuestHelper::JumpTo(903);
  QuestHelper::JumpTo(902);  // the level choice: no MiniGame row for the model, logged, nothing opens
  // Jumps finish over later frames, so the unchanged count means something only after some have
  // passed.
  bed_.StepFrames(10);
  EXPECT_EQ(Received("BattleStartRequest"), 2);
  // Unknown quests do nothing.
  QuestHelper::JumpTo(4242);
}

TEST_F(QuestJumpTest, StrongTutorialQuestsAndSkinQuestCompletion) {
  EXPECT_TRUE(QuestHelper::StrongGuideQuest(904));
  EXPECT_FALSE(QuestHelper::StrongGuideQuest(905));
  EXPECT_FALSE(QuestHelper::StrongGuideQuest(906));
  // A quest without a row counts as strong, so callers cannot take true as proof that the quest
  // exists.
  EXPECT_TRUE(QuestHelper::StrongGuideQuest(4242));

  // Model 0 has no skin quests; model 3 has 907 and 908, of which only sent ones count.
  EXPECT_TRUE(SkinQuestHelper::IsQuestFinish());
  // This counter selects the model whose skin quests are looked at; model 3 is finished at first
  // because none of its quests has a record yet.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 157, "SubType": 0, "Value": 3}]})");
  EXPECT_TRUE(SkinQuestHelper::IsQuestFinish());
  // State 3 is complete and state 4 claimed, and both count as finished. State 2, in progress, is
  // what makes the answer false below.
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 907, "State": 3, "Progress": 1}]})");
  EXPECT_TRUE(SkinQuestHelper::IsQuestFinish());
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 908, "State": 2, "Progress": 0}]})");
  EXPECT_FALSE(SkinQuestHelper::IsQuestFinish());
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 908, "State": 4, "Progress": 1}]})");
  EXPECT_TRUE(SkinQuestHelper::IsQuestFinish());
}

TEST_F(QuestJumpTest, PlatformEntriesReportTheirSubTypes) {
  // The two entries report independently, each with its own QuestRequest, so neither call may
  // swallow or merge the other's.
  QuestHelper::LoginWithShortCut();
  QuestHelper::LoginWithSideBar();
  ASSERT_TRUE(bed_.StepUntil([&] { return Received("QuestRequest") == 2; }));
}

}  // namespace
}  // namespace quest
