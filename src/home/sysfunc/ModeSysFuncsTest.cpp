/*
 * Exercises the contest entries against fake service callbacks and a test server that records
 * requests. The glacier tests share a fixture whose Answer imitates the server by changing the
 * state and reporting a change for a single frame. The mining and arena tests hold times and
 * counts in locals captured by reference, so assigning a local is enough to move the contest to
 * another phase. Screens, message boxes and tips are recorded by the test bed and compared by name
 * or key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/HomeServices.h"
#include "home/sysfunc/ModeSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/glacier.pb.h"
#include "net/messages/mining.pb.h"
#include "platform/engine/Time.h"
#include "ui/UIDialogManager.h"
#include "unlock/UnlockServices.h"

namespace home {
namespace {

using config::SystemUnlockID;

class GlacierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callbacks read the fixture's members at each call, so a test changes the season just by
    // assigning state_.
    HomeServices::Get().glacier.state = [this] { return state_; };
    HomeServices::Get().glacier.changed = [this] { return changed_; };
    glacier_ = bed_.Loaded<GlacierSysFunc>(SystemUnlockID::Glacier);
    ASSERT_NE(glacier_, nullptr);
    // Start-up requests are dropped, so that Requests counts only what the test itself causes.
    bed_.Home().Game().ClearReceived();
  }
  // The server's answer: the node changes for one frame.
  void Answer(std::int32_t state) {
    state_ = state;
    changed_ = true;
    // The change must be visible for exactly this frame: Update reads it while stepping, and left
    // on it would also answer requests sent later.
    bed_.StepFrames(1);
    changed_ = false;
  }
  int Requests() {
    int n = 0;
    // Only requests of the Rest type count, since the same message can carry other types.
    for (const auto& r : bed_.Shared().Requests<pbproto::SelectCellRequest>("SelectCellRequest"))
      n += r.reqType == pbproto::GlacierRequestType::GlacierRequestRest ? 1 : 0;
    return n;
  }
  EntryTestBed bed_;
  std::shared_ptr<GlacierSysFunc> glacier_;
  std::int32_t state_ = GlacierSysFunc::StateNone;
  bool changed_ = false;
};

TEST_F(GlacierTest, ATapWithoutSeasonDataAsksOnceAndOpensHalfASecondAfterARunningAnswer) {
  EXPECT_TRUE(bed_.Tap(glacier_));
  EXPECT_TRUE(bed_.Tap(glacier_));  // a second tap before the answer
  // Each tap without season data sends its own request; it is the opening that must happen once.
  ASSERT_TRUE(bed_.StepUntil([&] { return Requests() == 2; }));
  EXPECT_EQ(EntryTestScreen::Opened("GlacierDialog"), 0);
  Answer(GlacierSysFunc::StateRunning);
  const float answered = platform::Time::CurrentTime();
  ASSERT_TRUE(bed_.StepUntil([] { return EntryTestScreen::Opened("GlacierDialog") == 1; }));
  // The delay is 0.5 seconds; the lower bound of 0.45 leaves room for the frame in which the
  // answer was taken.
  EXPECT_GE(platform::Time::CurrentTime() - answered, 0.45f);
  // Further frames give a second, unwanted opening time to appear before the count is checked
  // again.
  bed_.StepFrames(40);
  EXPECT_EQ(EntryTestScreen::Opened("GlacierDialog"), 1) << "one opening for both taps";
  EXPECT_FALSE(glacier_->_waitingData);
}

TEST_F(GlacierTest, AnswersInOtherStatesOpenNothingAndAnEndedSeasonOffersAFreshRequest) {
  struct Case {
    std::int32_t answer;
  };
  for (std::int32_t answer : {GlacierSysFunc::StateEnd, GlacierSysFunc::StateNone}) {
    // Back to no data, so that the tap takes the request path and not the branch for the previous
    // round's answer.
    state_ = GlacierSysFunc::StateNone;
    EXPECT_TRUE(bed_.Tap(glacier_));
    Answer(answer);
    // Long enough for the delayed opening to have shown up, had the answer wrongly started one.
    bed_.StepFrames(40);
    EXPECT_EQ(EntryTestScreen::Opened("GlacierDialog"), 0) << answer;
  }
  // The season has ended: the message box, and its OK asks again.
  state_ = GlacierSysFunc::StateEnd;
  const int before = Requests();
  EXPECT_TRUE(bed_.Tap(glacier_));
  ASSERT_TRUE(bed_.StepUntil([] { return !EntryTestScreen::boxes.empty(); }));
  EXPECT_EQ(EntryTestScreen::boxes.back().first, "GlacierSeasonEndTitle");
  EXPECT_EQ(EntryTestScreen::boxes.back().second, "GlacierSeasonEndContent");
  // The message box alone sends nothing; the request belongs to its OK callback, which is called
  // by hand below.
  EXPECT_EQ(Requests(), before);
  ASSERT_TRUE(EntryTestScreen::boxOk);
  EntryTestScreen::boxOk();
  ASSERT_TRUE(bed_.StepUntil([&] { return Requests() == before + 1; }));
  EXPECT_TRUE(glacier_->_waitingData);
  // Running or cleared: the screen opens at once.
  state_ = GlacierSysFunc::StateClear;
  // The handler is still waiting from the request above, yet a cleared season opens directly,
  // because the tap looks at the state and not at the flag.
  EXPECT_TRUE(bed_.Tap(glacier_));
  ASSERT_TRUE(bed_.StepUntil([] { return EntryTestScreen::Opened("GlacierDialog") == 1; }));
}

TEST(ContestEntryTest, MiningAsksForItsStateOnceInAnOpenSeasonWithoutSlots) {
  EntryTestBed bed;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // An end of 0 keeps the season closed while the entry loads, so the handler's single request is
  // not spent before the cases start.
  std::int64_t start = 0, end = 0;
  std::int32_t slots = 0;
  HomeServices::Lode& lode = HomeServices::Get().lode;
  lode.startTime = [&] { return start; };
  lode.endTime = [&] { return end; };
  lode.slotCount = [&] { return slots; };
  auto mining = bed.Loaded<LodeSysFunc>(SystemUnlockID::Lode);
  ASSERT_NE(mining, nullptr);
  // No season start known: unlocked, but the tap only tells so.
  const std::size_t tips = HomeTestBed::Tips().size();
  EXPECT_FALSE(bed.Tap(mining));
  ASSERT_TRUE(bed.StepUntil([&] { return HomeTestBed::Tips().size() > tips; }));
  EXPECT_EQ(HomeTestBed::Tips().back(), "LodeNoOpen");
  bed.Home().Game().ClearReceived();
  struct Case {
    std::int64_t start, end;
    std::int32_t slots;
    int requests;  // in all, so far
  };
  // The order of the rows matters because requests are counted in total and the handler asks once.
  // The two rows that must not ask come before the third, which does, and the fourth repeats it to
  // show that the count stays at 1.
  for (const Case& c : std::vector<Case>{{now + 60, now + 600, 0, 0},     // before the season
                                         {now - 60, now + 600, 2, 0},     // slots known
                                         {now - 60, now + 600, 0, 1},     // open, no slots: asks
                                         {now - 60, now + 600, 0, 1}}) {  // never again
    start = c.start, end = c.end, slots = c.slots;
    EXPECT_TRUE(mining->CheckUnlock());
    // CheckUnlock has already had its chance to send; the frames let the request reach the test
    // server.
    bed.StepFrames(3);
    EXPECT_EQ(bed.Home().Received("MiningRequest"), c.requests) << c.start - now << " " << c.slots;
  }
  for (const auto& sent : bed.Shared().Requests<pbproto::MiningRequest>("MiningRequest"))
    EXPECT_EQ(sent.reqType, pbproto::MiningReqType::MininReqRequest);
  // The last row left a start above 0, so this tap opens the screen instead of showing the tip.
  EXPECT_TRUE(bed.Tap(mining));
  ASSERT_TRUE(bed.StepUntil([] { return EntryTestScreen::Opened("LodeDialog") == 1; }));
}

TEST(ContestEntryTest, TheArenaWaitsForItsStartAndDotsTheFirstTurnsPass) {
  EntryTestBed bed;
  std::int64_t start = 0;
  std::int32_t turn = 1;
  std::vector<std::int32_t> asked;
  HomeServices::Get().arena.startTime = [&] { return start; };
  HomeServices::Get().arena.turn = [&] { return turn; };
  HomeServices::Get().passes.hadFreeItem = [&](std::int32_t type) {
    asked.push_back(type);
    return false;
  };
  auto arena = bed.Loaded<ArenaSysFunc>(SystemUnlockID::Arena);
  ASSERT_NE(arena, nullptr);
  const std::size_t tips = HomeTestBed::Tips().size();
  // The tap returns true although no screen opens: the arena refuses in OnOpenDialog, unlike
  // mining, whose OnClicked returns false.
  EXPECT_TRUE(bed.Tap(arena));
  ASSERT_TRUE(bed.StepUntil([&] { return HomeTestBed::Tips().size() > tips; }));
  EXPECT_EQ(HomeTestBed::Tips().back(), "ArenaNotStart");
  EXPECT_EQ(EntryTestScreen::Opened("ArenaDialog"), 0);
  // Any start other than 0 is enough, so 1 serves as a started arena.
  start = 1;
  EXPECT_TRUE(bed.Tap(arena));
  ASSERT_TRUE(bed.StepUntil([] { return EntryTestScreen::Opened("ArenaDialog") == 1; }));

  struct Case {
    std::int32_t turn, season, pass;
  };
  // Pass 8 is the first-turn one and needs turn and season both below 2. The other rows raise one
  // number each to 2, and either is enough for pass 7.
  for (const Case& c : std::vector<Case>{{1, 1, 8}, {2, 1, 7}, {1, 2, 7}}) {
    turn = c.turn;
    bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "level": 12, "seasonID": )" +
                                     std::to_string(c.season) + "}}");
    asked.clear();
    // The return value is not needed: the fake hadFreeItem records the pass type it is asked
    // about, and that question comes first in HasRedDot.
    arena->HasRedDot();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), c.pass) << c.turn << " " << c.season;
  }
}

TEST(ContestEntryTest, TheHardChapterPreviewLocksOnceHardChaptersUnlock) {
  EntryTestBed bed;
  auto preview = bed.Loaded(SystemUnlockID::HardChapterPreview);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->IsUnlock()) << "hard chapters need chapter 3";
  // Reaching section 3 unlocks hard chapters, which turns the second half of the preview's
  // condition false.
  HomeTestBed::lastSection = 3;
  preview->trigger = true;
  EXPECT_FALSE(bed.UnlockedAfterFrame(*preview));
}

}  // namespace
}  // namespace home
