/*
 * Runs the championship entry handlers inside a home test bed and checks which dialog a tap opens,
 * which requests reach the game server and when the dots light. The fixture installs a service
 * that returns times_, so a test moves the championship to another stage by assigning times_
 * before it asks the handler again. Other inputs come from service slots and from server counters
 * set through the bed. Dialogs, tips and requests arrive some frames after a tap, so the tests
 * step the bed until they appear, or for a fixed number of frames when nothing is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/rules/Contest.h"
#include "home/HomeServices.h"
#include "home/sysfunc/ChampSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/champ.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/rank.pb.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace home {
namespace {

using config::SystemUnlockID;
using Times = HomeServices::ChampTimes;

class ChampSysFuncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads times_ at each call, so assigning times_ later is enough and the slot need
    // not be installed again.
    HomeServices::Get().champ.times = [this] { return times_; };
  }
  // A championship whose stages lie `signUp`, `quality` seconds from now.
  Times At(bool signedUp, std::int64_t signUp, std::int64_t quality) const {
    // Offsets are relative to the server clock and a negative one lies in the past: At(true, -10,
    // 100) is a signed-up player whose sign-up closed ten seconds ago and whose qualifiers run for
    // another 100 seconds. The rounds start seven days ahead, so these times are always before the
    // rounds unless a test overwrites them.
    const std::int64_t now = net::ServerTimeHelper::unixTime();
    Times t;
    t.startTime = now - 86400;
    t.signUpEndTime = now + signUp;
    t.qualifierEndTime = now + quality;
    t.roundStartTime = now + 7 * 86400;
    t.champFinishedTime = now + 8 * 86400;
    t.isSignUp = signedUp;
    return t;
  }
  EntryTestBed bed_;
  Times times_;
};

TEST_F(ChampSysFuncTest, TheMainEntryRoutesToTheScreenOfTheStage) {
  auto champ = bed_.Loaded(SystemUnlockID::Champ);
  ASSERT_NE(champ, nullptr);
  struct Case {
    const char* what;
    Times times;
    const char* screen;  // null: the tip and false
  };
  // The second and third rows both have the qualifier end behind them and differ in the sign-up
  // end, -10 against 100. The results show that a passed sign-up end wins over a passed qualifier
  // end.
  const std::vector<Case> cases = {
      {"signed up, past the sign-up end", At(true, -10, 100), "ChampBattleDialog"},
      {"signed up, past both ends", At(true, -10, -5), "ChampBattleDialog"},
      {"signed up, past the qualifiers, before the sign-up end", At(true, 100, -10), "ChampScheduleDialog"},
      {"signed up, before both", At(true, 100, 200), "ChampSignUpDialog"},
      {"not signed up, any stage", At(false, -10, -5), "ChampSignUpDialog"},
      {"nothing scheduled", Times{}, nullptr},
  };
  for (const Case& c : cases) {
    times_ = c.times;
    // The record of openings is shared by the cases, so it is emptied here to let the total of one
    // below count this tap alone.
    EntryTestScreen::Clear();
    // Tips pile up over the cases, so the wait below looks for growth beyond this count and not
    // for a first tip.
    const std::size_t tips = HomeTestBed::Tips().size();
    const bool accepted = bed_.Tap(champ);
    if (!c.screen) {
      EXPECT_FALSE(accepted) << c.what;
      ASSERT_TRUE(bed_.StepUntil([&] { return HomeTestBed::Tips().size() > tips; })) << c.what;
      EXPECT_EQ(HomeTestBed::Tips().back(), "ActivityNotOpen");
      continue;
    }
    EXPECT_TRUE(accepted) << c.what;
    ASSERT_TRUE(bed_.StepUntil([&] { return EntryTestScreen::Opened(c.screen) == 1; })) << c.what;
    // The total is checked besides the named screen, so a tap that opened a second dialog as well
    // would fail.
    EXPECT_EQ(EntryTestScreen::openings.size(), 1u) << c.what;
    // The next case may expect the same dialog, as the first two do, so the loop waits until the
    // manager has let go of this one before it taps again.
    ui::UIHelper::CloseDialog(c.screen, true);
    ASSERT_TRUE(bed_.StepUntil([&] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend(c.screen); }));
  }
}

TEST_F(ChampSysFuncTest, SignUpAndBattleFollowTheSignUpStateAlone) {
  times_ = At(false, 100, 200);
  auto signUp = bed_.Loaded(SystemUnlockID::ChampSignUp);
  auto battle = bed_.Loaded(SystemUnlockID::ChampBattle);
  ASSERT_NE(signUp, nullptr);
  ASSERT_NE(battle, nullptr);
  struct Case {
    Times times;
    bool signUp, battle;
  };
  // Exactly one of the two entries is open in each row. Battle needs both the sign-up and a passed
  // sign-up end; a player who missed the sign-up, as in the second row, still gets the sign-up
  // entry.
  for (const Case& c : std::vector<Case>{{At(false, 100, 200), true, false},
                                         {At(false, -10, 200), true, false},
                                         {At(true, 100, 200), true, false},
                                         {At(true, -10, 200), false, true}}) {
    times_ = c.times;
    // CheckUnlock is called directly, so the answer comes from the times just assigned and not
    // from an unlock state stored earlier.
    EXPECT_EQ(signUp->CheckUnlock(), c.signUp) << c.times.isSignUp << c.times.signUpEndTime;
    EXPECT_EQ(battle->CheckUnlock(), c.battle) << c.times.isSignUp << c.times.signUpEndTime;
  }
}

// The sign-up dot follows the qualifier line-up: a change of the wall counts as one of the heroes does.
TEST_F(ChampSysFuncTest, TheSignUpDotIsRecomputedWhenTheWallChanges) {
  times_ = At(true, 100, 200);  // signed up: only the line-up can light it
  bool wanted = false, wallChanged = false;
  HomeServices::Get().champ.qualifierPlanWanted = [&] { return wanted; };
  HomeServices::Get().daily.wallChanged = [&] { return wallChanged; };
  auto signUp = bed_.Loaded(SystemUnlockID::ChampSignUp);
  ASSERT_NE(signUp, nullptr);
  ASSERT_TRUE(signUp->IsUnlock());
  // A forced refresh computes the dot whatever has changed, which gives a known dark start.
  signUp->UpdateRedPoint(true);
  EXPECT_FALSE(signUp->RDValueSelf);
  wanted = true;  // the wall skills left a slot free
  // An unforced refresh first asks whether something changed. The line-up already wants attention
  // here, but wallChanged is still false, so the old value has to stay.
  signUp->UpdateRedPoint(false);
  EXPECT_FALSE(signUp->RDValueSelf) << "nothing changed this frame";
  wallChanged = true;
  signUp->UpdateRedPoint(false);
  EXPECT_TRUE(signUp->RDValueSelf);
  // Both slots hold references to locals of this test, so they are emptied before those locals go
  // out of scope.
  HomeServices::Get().champ.qualifierPlanWanted = nullptr;
  HomeServices::Get().daily.wallChanged = nullptr;
}

TEST_F(ChampSysFuncTest, TheBattleTapAsksForTheScoreRankFirstAndItsDotAfterTheQualifiersIsTheServerFlag) {
  times_ = At(true, -10, -5);                               // past the qualifiers
  // Free matches and waiting rewards are both on offer, so the dark dot below proves that neither
  // counts once the qualifiers are over.
  HomeServices::Get().champ.battleNum = [] { return 0; };   // free matches left
  HomeServices::Get().champ.rewardRank = [] { return 3; };  // rewards waiting
  auto battle = bed_.Loaded(SystemUnlockID::ChampBattle);
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(battle->IsUnlock());
  battle->UpdateRedPoint(true);
  EXPECT_FALSE(battle->RDValueSelf) << "after the qualifiers only the server's flag counts";
  // Type 143 with subtype 2 is the same counter that the qualifier-record tap resets to 0.
  bed_.SetCounter(143, 2, 1);
  battle->UpdateRedPoint(true);
  EXPECT_TRUE(battle->RDValueSelf);

  // Requests sent while loading are dropped, so the single rank request below belongs to this tap.
  bed_.Home().Game().ClearReceived();
  EXPECT_TRUE(bed_.Tap(battle));
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("RankPlayerRankRequest") == 1; }));
  const auto ranks = bed_.Shared().Requests<pbproto::RankPlayerRankRequest>("RankPlayerRankRequest");
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(static_cast<int>(ranks[0].rankType), 29);
  ASSERT_TRUE(bed_.StepUntil([] { return EntryTestScreen::Opened("ChampBattleDialog") == 1; }));

  // During the qualifiers the free matches light it.
  times_ = At(true, -10, 100);
  // With the flag back at 0, the lit dot must come from the conditions of the qualifier stage and
  // not from the server.
  bed_.SetCounter(143, 2, 0);
  battle->UpdateRedPoint(true);
  EXPECT_TRUE(battle->RDValueSelf);
}

TEST_F(ChampSysFuncTest, ScheduleAndBetTapsAskForTheScheduleOnlyDuringTheRounds) {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  auto schedule = bed_.Loaded(SystemUnlockID::ChampSchedule);
  auto bets = bed_.Loaded(SystemUnlockID::ChampGuess);
  ASSERT_NE(schedule, nullptr);
  ASSERT_NE(bets, nullptr);
  const std::int64_t combat = config::ParameterTable::ChampCombatDuration;
  struct Case {
    std::int64_t roundStart, finish;
    int requests;
  };
  // The schedule is asked for from the round start until one combat length before the finish. In
  // the third row the finish is now + combat - 10, so that limit passed ten seconds ago; in the
  // first it is still 100 seconds ahead.
  for (const Case& c : std::vector<Case>{{now - 10, now + combat + 100, 1},     // inside the rounds
                                         {now + 10, now + combat + 100, 0},     // before them
                                         {now - 100, now + combat - 10, 0}}) {  // too late for a combat
    // The bet handler inherits its tap from the schedule handler, so both must give the same
    // counts.
    for (auto& handler : {schedule, bets}) {
      times_ = At(true, -10, -5);
      times_.roundStartTime = c.roundStart;
      times_.champFinishedTime = c.finish;
      bed_.Home().Game().ClearReceived();
      // The tap is accepted in all three rows; only the extra request depends on the time.
      EXPECT_TRUE(bed_.Tap(handler));
      // A request that must not come cannot be waited for, so a few frames are run before
      // counting.
      bed_.StepFrames(5);
      EXPECT_EQ(bed_.Home().Received("ChampFetchScheduleInfoRequest"), c.requests) << c.roundStart - now;
      for (const auto& asked : bed_.Shared().Requests<pbproto::ChampFetchScheduleInfoRequest>("ChampFetchScheduleInfoRequest")) {
        EXPECT_EQ(asked.Pid, "1001");
      }
    }
  }
}

TEST_F(ChampSysFuncTest, TheRecordTapClearsTheServerFlagOnlyWhileItIsSet) {
  bool opened = false;
  // This replaces the record dialog and finishes at once, so the step that follows it, clearing
  // the flag, can run in the test.
  HomeServices::Get().champ.openQualifyRecord = [&]() -> platform::Task<> {
    opened = true;
    co_return;
  };
  auto records = bed_.Loaded(SystemUnlockID::ChampQualifyRecord);
  ASSERT_NE(records, nullptr);
  ASSERT_TRUE(records->IsUnlock());
  bed_.SetCounter(143, 2, 1);
  // No refresh is called here: the counter change alone has to light the dot within the stepped
  // frames.
  ASSERT_TRUE(bed_.StepUntil([&] { return records->RDValueSelf; }));

  bed_.Home().Game().ClearReceived();
  EXPECT_TRUE(bed_.Tap(records));
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("PlayerValueSetRequest") == 1; }));
  EXPECT_TRUE(opened);
  const auto sent = bed_.Shared().Requests<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<int>(sent[0].type), 143);
  EXPECT_EQ(sent[0].subType, 2);
  EXPECT_EQ(sent[0].value, 0u);
  // The dot goes off with the server's counter push.
  ASSERT_TRUE(bed_.StepUntil([&] { return !records->RDValueSelf; }));

  // The flag already clear: nothing sent.
  bed_.Home().Game().ClearReceived();
  // The tap is still accepted with the flag at 0; it only skips the request.
  EXPECT_TRUE(bed_.Tap(records));
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.Home().Received("PlayerValueSetRequest"), 0);
}

}  // namespace
}  // namespace home
