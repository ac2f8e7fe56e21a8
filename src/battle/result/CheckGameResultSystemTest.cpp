// The order in which the result is decided, the minimum duration, and the one
// end request of each battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/result/BattleResultServices.h"
#include "battle/result/CheckGameResultSystem.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "net/messages/battle.pb.h"

namespace battle {
namespace {

// Differs from the battleParam1 of 1 that Build sets, so the guide calls stay out of a test unless
// it asks for them.
constexpr std::int32_t kResultGuideMap = 77;
// Must equal the map style of the builder's map; the first test asserts this, since the fault
// cases depend on it.
constexpr std::int32_t kResultFaultStyle = 1;

// The stubbed services write each call as a short string into calls_, so a test can check both
// what was sent and in which order.
class GameResultTest : public ::testing::Test {
 protected:
  GameResultTest() {
    builder_.Tables().Add(testkit::EnemyRow(9001, 100, 1));
    builder_.Parameters([](BattleClientParameters& p) {
      p.GuideMapId = kResultGuideMap;
      p.BattleMinDurationTime = 5;
      p.DropDelayWaitTime = 3;
    });
    // The last number is the count of different item ids, not of items: {{9, 9}} gives 1. A won
    // battle of 6 seconds with that map reads "end 1 6 1".
    services_->ReqEndBattle = [this](BattleWorld&, bool passed, std::uint32_t time,
                                     const std::map<std::int32_t, std::int32_t>& items) {
      calls_.push_back("end " + std::to_string(passed) + " " + std::to_string(time) + " " + std::to_string(items.size()));
    };
    // Leaves the time out, so an offline end reads "offline", passed, then the number of award
    // ids.
    services_->ReqOfflineEnd = [this](BattleWorld&, bool passed, std::uint32_t,
                                      const std::map<std::int32_t, std::int32_t>& awards) {
      calls_.push_back("offline " + std::to_string(passed) + " " + std::to_string(awards.size()));
    };
    services_->SetGuideFinish = [this](BattleWorld&, std::int32_t type, std::int32_t group) {
      calls_.push_back("guide " + std::to_string(type) + " " + std::to_string(group));
    };
    services_->ReportEndGuideMap = [this](BattleWorld&) { calls_.push_back("guide map"); };
    services_->RememberPassedSection = [this](BattleWorld&, std::int32_t s) { calls_.push_back("section " + std::to_string(s)); };
    services_->ShowTip = [this](BattleWorld& w, const std::string& key, float value) {
      calls_.push_back("tip " + key + " " + std::to_string(value) + " at " + std::to_string(w.time));
    };
    services_->TrackEvent = [this](BattleWorld&, const std::string& name, const std::map<std::string, std::string>& props) {
      // Only the properties of battle_result are kept, so another event cannot overwrite them; its
      // name still goes into calls_.
      if (name == "battle_result") props_ = props;
      calls_.push_back("track " + name);
    };
  }

  testkit::BattleHarness Build(std::function<void(BattleClientParameters&)> params = {}) {
    if (params) builder_.Parameters(std::move(params));
    testkit::BattleHarness h = builder_.Build();
    // Set by hand because Finish compares battleParam1, not the map id, with GuideMapId.
    h.world->battleParam1 = 1;
    h.world->timeMax = h.world->map.duration;  // as the time system's start does
    return h;
  }
  // Runs the system at each time, as long as the world is not paused (the
  // system manager stops ticking from the frame after a pause).
  void RunAt(BattleWorld& w, CheckGameResultSystem& s, std::vector<float> times) {
    for (float t : times) {
      // The pause is tested before the time is set, so after a decision w.time stays at the
      // deciding frame and the remaining times are dropped.
      if (w.IsPause()) return;
      w.time = t;
      s.OnUpdate(0.1f);
    }
  }
  std::vector<std::string> Ends() const {
    std::vector<std::string> ends;
    // rfind with position 0 matches only at the start of the string, so this keeps both kinds of
    // end request and drops tips, guide calls and tracking.
    for (const std::string& c : calls_) {
      if (c.rfind("end", 0) == 0 || c.rfind("offline", 0) == 0) ends.push_back(c);
    }
    return ends;
  }

  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  ScopedBattleResultServices services_;
  // Build does not empty this list, so a test that runs several battles clears it between them.
  std::vector<std::string> calls_;
  std::map<std::string, std::string> props_;
};

TEST_F(GameResultTest, ATimeOutIsAWinUnlessTheMapStyleFaultsAndComesBeforeTheWallsDeath) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> faultStyles;
    bool wallDies;
    std::int32_t result;
  } cases[] = {
      {"time-out on a plain style", {}, false, 1},
      {"time-out on a faulting style", {3, kResultFaultStyle}, false, -1},
      {"wall death and time-out in one frame: the time-out decides", {}, true, 1},
  };
  for (const Case& c : cases) {
    calls_.clear();
    testkit::BattleHarness h = Build([&](BattleClientParameters& p) { p.CheckTimeMaxToFault = c.faultStyles; });
    BattleWorld& w = *h.world;
    ASSERT_EQ(w.map.mapStyle, kResultFaultStyle);
    ASSERT_FLOAT_EQ(w.timeMax, 180);
    NpcHelper::CreateNpc(w, 9001, {0, 10, 0}, {}, 0);  // the field is not clear
    CheckGameResultSystem s(w);
    // Neither time is past timeMax 180, and the living enemy rules out a clear field, so the
    // battle must still be open.
    RunAt(w, s, {100, 179.9f});
    EXPECT_EQ(w.result, 0) << c.what;
    // Added only now, because a dead wall at 100 would already have lost the battle. At 180.01
    // both conditions hold and the order of the checks decides.
    if (c.wallDies) w.player().actor.status.Add(config::StatusTag::Dead, 1);
    RunAt(w, s, {180.01f});
    EXPECT_EQ(w.result, c.result) << c.what;
    EXPECT_TRUE(w.IsPause()) << c.what;
    // The time 180.01 is cut to 180, and nothing was collected, hence the final 0.
    EXPECT_EQ(Ends(), std::vector<std::string>{"end " + std::to_string(c.result > 0) + " 180 0"}) << c.what;
  }
}

TEST_F(GameResultTest, TheTimeTipShowsOnceAMinuteBeforeTheEndOnAFaultingStyle) {
  testkit::BattleHarness h = Build([](BattleClientParameters& p) { p.CheckTimeMaxToFault = {kResultFaultStyle}; });
  BattleWorld& w = *h.world;
  NpcHelper::CreateNpc(w, 9001, {0, 10, 0}, {}, 0);
  CheckGameResultSystem s(w);
  // The tip is due from 180 - 60 = 120: 119.9 is too early, 120 shows it, and 150 and 170 must not
  // repeat it. The value 3 is 180 / 60, printed by std::to_string with six decimals.
  RunAt(w, s, {119.9f, 120, 150, 170});
  std::vector<std::string> tips;
  for (const std::string& c : calls_) {
    if (c.rfind("tip", 0) == 0) tips.push_back(c);
  }
  EXPECT_EQ(tips, std::vector<std::string>{"tip BattleTimeMaxTip 3.000000 at 120.000000"});
}

TEST_F(GameResultTest, TheWallsDeathLosesAndAClearFieldWinsAfterTheLastWave) {
  {
    testkit::BattleHarness h = Build();
    BattleWorld& w = *h.world;
    NpcHelper::CreateNpc(w, 9001, {0, 10, 0}, {}, 0);
    CheckGameResultSystem s(w);
    w.player().actor.status.Add(config::StatusTag::Dead, 1);
    // Past the minimum of 5 and well before the time-out at 180, with an enemy still alive, so
    // only the wall's death can decide.
    RunAt(w, s, {30});
    EXPECT_EQ(w.result, -1);
  }
  // Two placed obstacles left: they count as a clear field when the count allows two.
  for (std::int32_t count : {2, 1}) {
    testkit::BattleHarness h = Build([count](BattleClientParameters& p) { p.CheckResultEnemyTagCount = count; });
    BattleWorld& w = *h.world;
    w.npcSpawnBuildData = std::make_shared<NpcSpawnBuildData>();
    config::MapWave wave;
    wave.ID = 1;
    wave.Wave = 1;
    wave.EndTime = 60;
    w.npcSpawnBuildData->cacheWaveTable = testkit::WaveTableOf({wave});
    for (int i = 0; i < 2; ++i) {
      NpcHelper::CreateNpc(w, 9001, {0, 10, 0}, {}, 0);
      w.enemyList.Ref(i).actor.status.Add(config::StatusTag::PlacementObj, 1);
    }
    CheckGameResultSystem s(w);
    // The check is time > 60, so a frame at exactly 60 is still too early even with the field
    // counted as clear.
    RunAt(w, s, {59, 60});
    EXPECT_EQ(w.result, 0) << "the last wave's end time has not passed";
    RunAt(w, s, {60.5f});
    // With a count of 1 the two obstacles exceed the limit, so CheckEnemyAllDeath refuses before
    // looking at their tags and the battle goes on.
    EXPECT_EQ(w.result, count == 2 ? 1 : 0) << count;
    if (count == 2) {
      EXPECT_TRUE(w.enemyAllDie);
      // Half of the DropDelayWaitTime of 3 set in the fixture.
      EXPECT_FLOAT_EQ(w.cfgCollectDropInterval, 1.5f);
    }
  }
  calls_.clear();
  {
    // Without spawn data every wave is over at time 0.
    testkit::BattleHarness h = Build();
    BattleWorld& w = *h.world;
    CheckGameResultSystem s(w);
    // Just past the minimum duration of 5; with no enemies and a final wave time of 0, the first
    // frame allowed to decide is a win.
    RunAt(w, s, {5.01f});
    EXPECT_EQ(w.result, 1);
    EXPECT_EQ(props_.at("battle_result"), "1");
    EXPECT_EQ(props_.at("battle_time"), "5");
    EXPECT_EQ(props_.at("battle_type"), "BattleSection");
    EXPECT_EQ(props_.at("map_id"), "1");
    EXPECT_EQ(Ends(), std::vector<std::string>{"end 1 5 0"});
  }
}

TEST_F(GameResultTest, NothingIsDecidedInTheFirstSecondsExceptOnTheTutorialMap) {
  {
    testkit::BattleHarness h = Build();
    BattleWorld& w = *h.world;
    w.player().actor.status.Add(config::StatusTag::Dead, 1);
    CheckGameResultSystem s(w);
    // All three times are below the minimum of 5, so even a dead wall decides nothing and no
    // service is called.
    RunAt(w, s, {0.1f, 2, 4.99f});
    EXPECT_EQ(w.result, 0);
    EXPECT_TRUE(calls_.empty());
    w.reviveUIShow = true;
    // The minimum duration has passed by now, so the open revive window alone holds the loss back
    // until 6.1.
    RunAt(w, s, {6});
    EXPECT_EQ(w.result, 0) << "the revive window holds the result";
    w.reviveUIShow = false;
    RunAt(w, s, {6.1f});
    EXPECT_EQ(w.result, -1);
  }
  calls_.clear();
  {
    testkit::BattleHarness h = Build();
    BattleWorld& w = *h.world;
    // Both ids are needed: map.mapId lifts the minimum duration, while battleParam1 makes Finish
    // send the guide calls.
    w.map.mapId = kResultGuideMap;
    w.battleParam1 = kResultGuideMap;
    w.player().actor.status.Add(config::StatusTag::Dead, 1);
    CheckGameResultSystem s(w);
    RunAt(w, s, {0.5f});
    EXPECT_EQ(w.result, -1);
    // Guards the range below, which reads the first three calls. The guide calls come before the
    // end request, and 0.5 seconds is sent as 0.
    ASSERT_GE(calls_.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls_.begin(), calls_.begin() + 3),
              (std::vector<std::string>{"guide 1 99", "guide map", "end 0 0 0"}));
  }
}

TEST_F(GameResultTest, AnAbandonSendsItsOneEndRequestEvenInTheFirstSeconds) {
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;
  NpcHelper::CreateNpc(w, 9001, {0, 10, 0}, {}, 0);
  CheckGameResultSystem s(w);
  RunAt(w, s, {1});
  w.abandon = true;
  // Still inside the minimum duration of 5, so only the abandon can end the battle here; 2.5 is
  // sent as 2.
  RunAt(w, s, {2.5f});
  EXPECT_EQ(w.result, -1);
  EXPECT_EQ(Ends(), std::vector<std::string>{"end 0 2 0"});
  // Resumed and run on (a screen that resumes too early), it still sends nothing more.
  while (w.IsPause()) w.Resume();
  w.abandon = false;
  // A dead wall, and later times past 180, would each decide a fresh battle; here the request
  // already sent must block them.
  w.player().actor.status.Add(config::StatusTag::Dead, 1);
  RunAt(w, s, {10, 200, 300});
  EXPECT_EQ(Ends().size(), 1u);
  EXPECT_EQ(w.result, -1);
}

TEST_F(GameResultTest, TheEvilModeEndsOfflineWithItsStaticAwardsAndAPassedSectionIsRemembered) {
  {
    builder_.Type(pbproto::BattleType::BattleEvil);
    testkit::BattleHarness h = Build();
    BattleWorld& w = *h.world;
    // Two awards against one collected item: "offline 1 2" shows that the static awards are sent
    // and not collectItems2.
    w.StaticAwards = {{1, 2}, {3, 4}};
    w.player().collectItems2 = {{9, 9}};
    CheckGameResultSystem s(w);
    RunAt(w, s, {6});
    EXPECT_EQ(Ends(), std::vector<std::string>{"offline 1 2"});
  }
  calls_.clear();
  // The builder still holds the evil type from the block above, and only a passed BattleSection is
  // remembered.
  builder_.Type(pbproto::BattleType::BattleSection);
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;
  w.player().collectItems2 = {{9, 9}};
  CheckGameResultSystem s(w);
  RunAt(w, s, {6});
  // Only the first two calls are compared because the tracking event follows them.
  EXPECT_EQ(std::vector<std::string>(calls_.begin(), calls_.begin() + 2), (std::vector<std::string>{"end 1 6 1", "section 1"}));
}

}  // namespace
}  // namespace battle
