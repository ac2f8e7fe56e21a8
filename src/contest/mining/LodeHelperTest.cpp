// The mining contest's rules and requests against the local game server (testdata/server/lode.json):
// accrued output and rates, free line-ups, the play window, the fight request and its result, the
// purchase counts and the red dots.
#include "contest/mining/LodeHelper.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <utility>
#include <vector>

#include "config/PayStoreTable.h"
#include "config/SystemGiftTable.h"
#include "config/rules/Contest.h"
#include "contest/mining/LodeData.h"
#include "contest/testing/LodeTestBed.h"
#include "core/GameAgent.h"
#include "data/params/ActivityAds.h"
#include "data/params/Replay.h"
#include "hero/testing/HeroTestBed.h"
#include "net/SessionHooks.h"
#include "net/messages/mining.pb.h"
#include "player/SessionPlayer.h"
#include "replay/CombatData.h"

namespace contest {
namespace {

// 2026-12-29 20:00:00 UTC.
constexpr std::int64_t kMineNow = 1798574400;

// Fixture that runs LodeHelper against a test bed with one known mine and the clock held at 20:00.
// The rules under test read static config parameters, which outlive a test, so SetUp saves three
// of them before it overwrites them and TearDown puts them back. gtest builds a new fixture for
// each test, so the pits, tips and sent requests in the bed start over, while the config tables
// and session hooks a test sets up are cleared by that test itself.
class LodeHelperTest : public ::testing::Test {
 protected:
  // The parameters and the mine row go in before the login, and the clock is set on both sides of
  // it. A new parameter changed here also has to be put back in TearDown.
  void SetUp() override {
    // Aggregate initialisation fills Saved by position, so this list has to follow the order in
    // which the struct declares its fields.
    saved_ = {config::ParameterTable::MiningPlayTime, config::ParameterTable::MiningClanRatio,
              config::ParameterTable::MiningFightFreeTimes};
    // Hours of the day. At 20:00 the window is open, so a test of the closed window has to move
    // the clock itself.
    config::ParameterTable::MiningPlayTime = {10, 22};
    // In thousandths: 100 adds a tenth, so an output of 100 becomes 110.
    config::ParameterTable::MiningClanRatio = 100;
    // The red-dot test counts against this: 3 fights used leave none free, 2 leave one.
    config::ParameterTable::MiningFightFreeTimes = 3;
    config::ClientParameterTable::CombatRequestTimeout = 10;
    // Mine 3: 10 a minute in pit 0, 7 in pit 1; no pit 2 output listed.
    LodeTestBed::LoadMines("3,\"1;9\",Copper,3,1,2,\"10;7\"\n");
    bed_.SetNow(kMineNow);
    bed_.LogIn("t-ann");
    bed_.SetNow(kMineNow);  // again: the login's settle ran the clock on with its frames
  }
  // Runs before bed_ is destroyed, so the values are restored while the bed still exists.
  void TearDown() override {
    config::ParameterTable::MiningPlayTime = saved_.playTime;
    config::ParameterTable::MiningClanRatio = saved_.clanRatio;
    config::ParameterTable::MiningFightFreeTimes = saved_.free;
    config::ClientParameterTable::CombatRequestTimeout = 0;
  }
  // Pit 0 of mine 3 slot 1 with the given MiningPlayerInfo extras.
  pbproto::MiningPlayerInfo PitWith(std::int32_t index, std::int64_t start, std::int32_t rate = 0, std::int64_t buffStart = 0,
                                    std::int64_t buffEnd = 0, std::string clan = {}) {
    // The occupant is 2001, not the logged-in player 1001 that OwnPit uses. These pits are handed
    // straight to GetCount and ShowProduce and are never pushed into LodeData.
    pbproto::MiningPlayerInfo pit;
    pit.Index = index;
    pit.playerID = "2001";
    pit.clanUID = std::move(clan);
    // Set even when it is 0, which is how a test describes a free pit.
    pit.SetStartTime(static_cast<std::uint32_t>(start));
    // A zero argument leaves the optional field absent instead of present with 0, so a test can
    // describe a buff that has an end but no start.
    if (rate) pit.SetExtraAddRate(rate);
    if (buffStart) pit.SetExtraAddStartTime(static_cast<std::uint32_t>(buffStart));
    if (buffEnd) pit.SetExtraAddEndTime(static_cast<std::uint32_t>(buffEnd));
    return pit;
  }
  LodeData& Lode() { return bed_.Lode(); }

  // The config values as they were before SetUp, in the order SetUp lists them.
  struct Saved {
    std::vector<std::int32_t> playTime;
    std::int32_t clanRatio, free;
  } saved_;
  LodeTestBed bed_;
};

TEST_F(LodeHelperTest, AccruedOutputCountsMinutesBuffAndClanBonus) {
  // A minute and a half, so that a result computed from whole minutes only would show: 10 instead
  // of 15.
  const std::int64_t t0 = kMineNow - 90;
  // Fractions are dropped: pit 1 makes 7 * 90 / 60 = 10.5 and shows 10. A buff is in thousandths
  // and counts just for the seconds it shares with the occupation: 500 over all 90 s adds 7.5 to
  // 15, shown as 22, and 1000 over the first 30 s adds 5, giving 20. The free pit still names an
  // occupant, so its 0 follows from the start time 0.
  const struct {
    const char* name;
    pbproto::MiningPlayerInfo pit;
    std::int64_t count;
  } cases[] = {
      {"90 s at 10 a minute", PitWith(0, t0), 15},
      {"a whole-time buff of 500", PitWith(0, t0, 500, t0, kMineNow + 600), 22},
      {"a buff that ended before the start", PitWith(0, t0, 500, t0 - 600, t0 - 1), 15},
      {"a buff that ended after 30 s", PitWith(0, t0, 1000, t0 - 600, t0 + 30), 20},
      {"a buff that starts in a minute counts 0", PitWith(0, t0, 1000, kMineNow + 60, kMineNow + 600), 15},
      {"pit 1 at 7", PitWith(1, t0), 10},
      {"a pit past the output list", PitWith(2, t0), 0},
      {"a free pit", PitWith(0, 0), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LodeHelper::GetCount(c.pit, 3, 1), c.count) << c.name;
  // The total already credited to the pit is added to what has accrued since the start: 100 + 15.
  pbproto::MiningPlayerInfo credited = PitWith(0, t0);
  credited.SetTotalNum(100);
  EXPECT_EQ(LodeHelper::GetCount(credited, 3, 1), 115);
  // A credited total at the int64's end stays there, and so does the output of a pit started at the
  // int64's low end.
  credited.SetTotalNum(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(LodeHelper::GetCount(credited, 3, 1), std::numeric_limits<std::int64_t>::max());
  pbproto::MiningPlayerInfo early = PitWith(0, std::numeric_limits<std::int64_t>::min() + 1);
  early.SetTotalNum(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(LodeHelper::GetCount(early, 3, 1), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(LodeHelper::GetCount(PitWith(0, t0), 4, 1), 0) << "no row for mine 4";
}

TEST_F(LodeHelperTest, TheDominantClansOccupantsEarnTheClanBonus) {
  // Clan c holds two of the slot's three pits and the third is free, which makes it the dominant
  // clan. The bonus is decided from these pushed pits, while the pits measured below only supply a
  // clan to compare with it.
  bed_.PushPits(
      true, {LodeTestBed::Pit(3, 1, 0, "2001", "c"), LodeTestBed::Pit(3, 1, 1, "2002", "c"), LodeTestBed::Pit(3, 1, 2, "", "")});
  ASSERT_NE(Lode().SlotClanInfo(3, 1), nullptr);
  bed_.SetNow(kMineNow);  // the server time runs on with the frames the pushes took
  // 10 minutes at 10 = 100, the clan's 100 thousandths = 10.
  EXPECT_EQ(LodeHelper::GetCount(PitWith(0, kMineNow - 600, 0, 0, 0, "c"), 3, 1), 110);
  // Same ten minutes for an occupant of another clan: the plain 100, without the bonus.
  EXPECT_EQ(LodeHelper::GetCount(PitWith(0, kMineNow - 600, 0, 0, 0, "d"), 3, 1), 100);
  // 7 with a running buff of 150 and the clan's 100: 7 + 1 + 0.
  EXPECT_EQ(LodeHelper::ShowProduce(PitWith(1, kMineNow - 60, 150, 0, kMineNow + 60, "c"), 3, 1), 8);
  // The buff start is passed as 0 and so is absent, yet the buff runs: 10 plus 500 thousandths of
  // 10 is 15. The end is inclusive; one second later the rate is back to 10.
  EXPECT_EQ(LodeHelper::ShowProduce(PitWith(0, kMineNow - 60, 500, 0, kMineNow, "d"), 3, 1), 15) << "the end second counts";
  EXPECT_EQ(LodeHelper::ShowProduce(PitWith(0, kMineNow - 60, 500, 0, kMineNow - 1, "d"), 3, 1), 10);
  EXPECT_EQ(LodeHelper::ShowProduce(PitWith(0, kMineNow - 60), 4, 1), 0);
}

// A pit held by the logged-in player 1001 with the given line-up in it, as the JSON that PushPits
// takes.
std::string OwnPit(std::int32_t index, std::int32_t plan) {
  return LodeTestBed::Pit(3, 1, index, "1001", "", "\"battlePlan\": {\"PlanID\": " + std::to_string(plan) + "}");
}

TEST_F(LodeHelperTest, AGroupIsFreeWhileOneOfItsPlansIsInNoPit) {
  const std::vector<pbproto::PlanDefine> group = LodeHelper::ShowTeam2;
  EXPECT_TRUE(LodeHelper::GetPlanInfo(group)) << "no pits";
  // Plans 3 and 4 are placed, and pit 2 belongs to the player but names no plan, so plan 11 of the
  // group is still free.
  bed_.PushPits(true, {OwnPit(0, 3), OwnPit(1, 4), LodeTestBed::Pit(3, 1, 2, "1001")});
  EXPECT_TRUE(LodeHelper::GetPlanInfo(group));
  // Plan 4 alone is asked for, and it sits in pit 1.
  EXPECT_FALSE(LodeHelper::GetPlanInfo({pbproto::PlanDefine::PlanDefineMining2}));
  // This push names only pit 2. The group is used up because pits 0 and 1 keep their plans 3 and 4
  // from the push before it.
  bed_.PushPits(false, {OwnPit(2, 11)});
  EXPECT_FALSE(LodeHelper::GetPlanInfo(group));
  // With no plan in the list there is none that could be free, so an empty list gives false.
  EXPECT_FALSE(LodeHelper::GetPlanInfo({}));
}

TEST_F(LodeHelperTest, TheSeasonDecidesTheLineUpGroup) {
  player::SessionPlayer::Install();  // the season comes from the profile, as at start-up
  EXPECT_EQ(LodeHelper::GetSeasonLodeGroup().size(), 2u);
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 2}})");
  EXPECT_EQ(LodeHelper::GetSeasonLodeGroup().size(), 2u);
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 3}})");
  // Season 3 is the first with the larger group; season 2 above still gets two line-ups.
  EXPECT_EQ(LodeHelper::GetSeasonLodeGroup(), LodeHelper::ShowTeam2);
  // The hook is static and would carry the installed player into later tests.
  net::SessionHooks::SetPlayer(nullptr);
}

TEST_F(LodeHelperTest, ALineUpIsNotUsableWithoutItsPlanOrWithAHeroThePlayerLacks) {
  // h1 is the one hero the player owns; any other uid in a saved plan counts as missing.
  bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 11, 1) + "]}");
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 3, "HeroUidList": ["h1"]},
                                                          {"PlanID": 4, "HeroUidList": ["h1", "gone"]},
                                                          {"PlanID": 11, "HeroUidList": []}]})");
  // Plans 3, 4 and 11 of the push are Mining, Mining2 and Mining3. Plan 4 fails on its second hero
  // although the first is owned. Plan 11 passes because the check looks for a bad entry and an
  // empty list has none.
  EXPECT_FALSE(LodeHelper::PlanGroupNotConfig(pbproto::PlanDefine::PlanDefineMining));
  EXPECT_TRUE(LodeHelper::PlanGroupNotConfig(pbproto::PlanDefine::PlanDefineMining2));
  EXPECT_FALSE(LodeHelper::PlanGroupNotConfig(pbproto::PlanDefine::PlanDefineMining3)) << "an empty hero list";
  EXPECT_TRUE(LodeHelper::PlanGroupNotConfig(pbproto::PlanDefine::PlanDefineArena)) << "no saved plan";
}

// The times are 09:00:00, 10:00:00 and 23:59:59. The last is open although the parameter ends at
// 22, because EndHour gives 24 while no main screen is open, as here.
TEST_F(LodeHelperTest, ThePlayWindowOpensAtTheStartHourAndKeepsTheWholeEndHour) {
  const struct {
    std::int64_t now;
    bool open;
  } cases[] = {{kMineNow - 11 * 3600, false}, {kMineNow - 10 * 3600, true}, {kMineNow + 3 * 3600 + 3599, true}};
  for (const auto& c : cases) {
    bed_.SetNow(c.now);
    EXPECT_EQ(LodeHelper::InPlayWindow(), c.open) << (c.now - kMineNow) / 3600;
  }
  // Back to 09:00, where both calls must refuse. The tips are read straight after the calls, with
  // no loop step between.
  bed_.SetNow(kMineNow - 11 * 3600);
  LodeHelper::ShowPit(3, 1);
  LodeHelper::GoFight(3, 1, 0);
  EXPECT_EQ(bed_.TakeTips(), (std::vector<std::string>{"LodeCantFightDesc", "LodeCantFightDesc"}));
}

TEST_F(LodeHelperTest, EachRequestCarriesItsKindAndFields) {
  core::GameAgentBase& agent = bed_.Agent();
  LodeHelper::CallMiningInfoSer(agent);
  LodeHelper::CallOccupySer(agent, 3, 1, 2, 4);
  LodeHelper::CallDrawSer(agent, 3, 1, 0);
  LodeHelper::CallCheckSer(agent, 3, 1, 1);
  LodeHelper::CallRenewSer(agent, 3, 1, 0, 2);
  ASSERT_TRUE(bed_.WaitSent("MiningRequest", 5));
  // The requests are checked by position, so the order of the calls above matters.
  const auto sent = bed_.Sent<pbproto::MiningRequest>("MiningRequest");
  ASSERT_EQ(sent.size(), 5u);
  using T = pbproto::MiningReqType;
  EXPECT_EQ(sent[0].reqType, T::MininReqRequest);
  // Checks absence, not a value: a field set to 0 would still be serialised and would fail here.
  EXPECT_FALSE(sent[0].ShouldSerializeId() || sent[0].ShouldSerializeSlot() || sent[0].ShouldSerializePlanID());
  EXPECT_EQ(sent[1].reqType, T::MiningReqOccupy);
  // Packs four one-digit fields into one number, 3 * 1000 + 1 * 100 + 2 * 10 + 4 = 3124, so two
  // swapped arguments would change it.
  EXPECT_EQ(sent[1].Id() * 1000 + sent[1].Slot() * 100 + sent[1].Index() * 10 + sent[1].PlanID(), 3124);
  EXPECT_EQ(sent[2].reqType, T::MiningReqDraw);
  EXPECT_TRUE(sent[2].ShouldSerializePlanID()) << "present with 0";
  EXPECT_EQ(sent[2].PlanID(), 0);
  EXPECT_EQ(sent[3].reqType, T::MiningReqDetection);
  EXPECT_EQ(sent[3].Index(), 1);
  EXPECT_EQ(sent[4].reqType, T::MiningReqRenew);
  // The number of renewal items travels in Param, and PlanID stays absent, unlike in the recall,
  // which sends it as 0.
  EXPECT_EQ(sent[4].Param(), 2);
  EXPECT_FALSE(sent[4].ShouldSerializePlanID());
  // The server's answers reached the node: the state, the occupation, the recall, the scouting.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Lode().FindSlot(3, 1) && Lode().FindSlot(3, 1)->Pit(0)->RenewTimes() == 1; }));
}

TEST_F(LodeHelperTest, AFightWhileOneIsPendingIsRefusedAndTheResultReplaysInsideTheWindow) {
  bed_.SetNow(kMineNow - 11 * 3600);  // 09:00, before the window
  LodeHelper::CallFightSer(bed_.Agent(), 3, 1, 1, 3);
  // The loop has not been stepped since the first call, so that request is still pending.
  LodeHelper::CallFightSer(bed_.Agent(), 3, 1, 1, 3);
  // Taking the tips also empties the list, so the later check sees only what the result brought.
  EXPECT_EQ(bed_.TakeTips(), (std::vector<std::string>{"LodeChallengeRequesting"}));
  ASSERT_TRUE(bed_.WaitSent("MiningRequest", 1));
  const auto sent = bed_.Sent<pbproto::MiningRequest>("MiningRequest");
  ASSERT_EQ(sent.size(), 1u) << "the second press sent nothing";
  EXPECT_EQ(sent[0].reqType, pbproto::MiningReqType::MiningReqBattle);
  EXPECT_EQ(sent[0].PlanID(), 3);
  // The result arrived outside the window: no replay, the tip instead; the reward stays kept.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Lode().HasRewards(); }));
  EXPECT_EQ(bed_.TakeTips(), (std::vector<std::string>{"LodeCantFightDesc"}));
  // The result ends the pending state even when no replay follows; otherwise the next fight would
  // be refused.
  EXPECT_FALSE(replay::CombatHelper::IsRequestingCombat());
}

TEST_F(LodeHelperTest, PurchaseCountsAndTheAdvertGiftRedDot) {
  player::LoadCsvText(
      config::SystemGiftTable::Instance(),
      "ID,SystemType,Name,Type,Cost,Award,Count\nint32,ZoneSystemType,string,ZoneGiftType,list<int32>,list<int32>,int32\n"
      "i,s,n,t,c,a,n\n,,,,,,\n501,1,Ad,1,,\"1001;5\",0\n502,1,Gold,2,\"1001;10\",\"5;1\",3\n");
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,Name,Price,AdCount,LimitTimes,WxAdUid\nstring,string,int32,int32,int32,string\n"
                      "g,n,p,a,l,w\n,,,,,\n501,Ad,0,2,-1,ad-1\n");
  // Holds pointers to table rows, so it is taken after the load and must not be used after Unload.
  const auto gifts = LodeHelper::AllGifts();
  // The advert gift 501 is matched with the goods item of the same number, whose AdCount is 2: one
  // claim is used and one is left, so the dot shows.
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "501", "Count": 0, "ADCount": 1}]})");
  EXPECT_EQ(LodeHelper::GetAdBuyNum(501), 1);
  EXPECT_EQ(LodeHelper::GetStoreBuyNum(501), 0);
  EXPECT_TRUE(LodeHelper::CheckRedDot(&gifts));
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "501", "Count": 0, "ADCount": 2}]})");
  EXPECT_FALSE(LodeHelper::CheckRedDot(&gifts)) << "2 claims of 2, no permanent card";
  EXPECT_FALSE(LodeHelper::CheckRedDot(nullptr));
  // The permanent card (ForeverCardId, a card that does not lapse) adds one claim: 2 < 3.
  bed_.Push("MonthCardNotify",
            "{\"isInit\": true, \"infoList\": [{\"ID\": " + std::to_string(config::ClientParameterTable::ForeverCardId) +
                ", \"ExpireDay\": 1, \"ExpireTime\": 0, \"IsDraw\": false}]}");
  EXPECT_TRUE(LodeHelper::CheckRedDot(&gifts));

  EXPECT_EQ(LodeHelper::GetGiftBuyNum(502), 0);
  // The count does not change by the call itself; it becomes 1 once the server's answer has
  // arrived, hence the wait.
  LodeHelper::BuyGift(502);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return LodeHelper::GetGiftBuyNum(502) == 1; }));
  EXPECT_EQ(bed_.Sent<pbproto::PlayerGiftRequest>("PlayerGiftRequest").at(0).ID, 502);
  EXPECT_EQ(LodeHelper::GetGiftBuyNum(999), 0) << "no row";
  // Both tables are singletons, and their rows would otherwise stay loaded for the next test.
  config::SystemGiftTable::Instance().Unload();
  config::PayStoreTable::Instance().Unload();
}

TEST_F(LodeHelperTest, RedDotsNeedTheRunningContest) {
  // The data for a dot is in place first: a new mining record and a group whose plan 4 is not
  // saved. The three checks that follow are false only because no contest is running.
  bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 11, 1) + "]}");
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 3, "HeroUidList": ["h1"]}]})");
  bed_.Push("CombatRecordsNotify", R"({"CombatType": "Mining", "isInit": true, "RecordList": [
             {"CombatUid": "a", "CombatType": "Mining", "CreatedTime": 1, "IsNew": true}]})");
  EXPECT_FALSE(LodeHelper::FreeGroupRedDot() || LodeHelper::NotConfigGroupRedDot() ||
               LodeHelper::RecordRedDot(bed_.Agent(), pbproto::CombatType::Mining))
      << "no contest";
  // The contest runs from 08:00 to one minute past the test's 20:00. Ticker is the number of
  // fights used: 3 of the 3 free ones.
  bed_.Push("MiningNotify", "{\"SeasonID\": 1, \"StartTime\": " + std::to_string(kMineNow - 12 * 3600) + ", \"EndTime\": " +
                                std::to_string(kMineNow + 60) + R"(, "ShowEndTime": 0, "Ticker": 3, "ItemId": 0,
                                "ExtraAddRate": 0, "ExtraAddStartTime": 0, "ExtraAddEndTime": 0, "Value": 0})");
  // Set again because the push lets the clock run on, and the contest ends only 60 s later.
  bed_.SetNow(kMineNow);
  EXPECT_TRUE(LodeHelper::RecordRedDot(bed_.Agent(), pbproto::CombatType::Mining));
  EXPECT_FALSE(LodeHelper::RecordRedDot(bed_.Agent(), pbproto::CombatType::Arena));
  EXPECT_TRUE(LodeHelper::NotConfigGroupRedDot()) << "plan 4 is not saved";
  EXPECT_FALSE(LodeHelper::FreeGroupRedDot()) << "no free fight and no cost item";
  // Only Ticker differs from the push before: 3 - 2 leaves one free fight, and with no pits pushed
  // a line-up is free as well.
  bed_.Push("MiningNotify", "{\"SeasonID\": 1, \"StartTime\": " + std::to_string(kMineNow - 12 * 3600) + ", \"EndTime\": " +
                                std::to_string(kMineNow + 60) + R"(, "ShowEndTime": 0, "Ticker": 2, "ItemId": 0,
                                "ExtraAddRate": 0, "ExtraAddStartTime": 0, "ExtraAddEndTime": 0, "Value": 0})");
  bed_.SetNow(kMineNow);
  EXPECT_TRUE(LodeHelper::FreeGroupRedDot());
  // 09:00:30 lies inside the contest, which began at 08:00, so it is the daily window alone that
  // hides the dot.
  bed_.SetNow(kMineNow - 11 * 3600 + 30);
  EXPECT_FALSE(LodeHelper::FreeGroupRedDot()) << "before the start hour";
  // Fights used at the int's ends: the free fights left are held, not overflowed.
  for (const auto& [ticker, free] : {std::pair<std::int64_t, bool>{std::numeric_limits<std::int32_t>::min(), true},
                                     {std::numeric_limits<std::int32_t>::max(), false}}) {
    // With the lowest int, 3 - (-2147483648) is 2147483651, past the int32 maximum of 2147483647;
    // a wrapped result would be negative and hide the dot. With the highest, the difference is far
    // below 0 and no fight is free.
    bed_.Push("MiningNotify",
              "{\"SeasonID\": 1, \"StartTime\": " + std::to_string(kMineNow - 12 * 3600) + ", \"EndTime\": " +
                  std::to_string(kMineNow + 60) + ", \"ShowEndTime\": 0, \"Ticker\": " + std::to_string(ticker) +
                  R"(, "ItemId": 0, "ExtraAddRate": 0, "ExtraAddStartTime": 0, "ExtraAddEndTime": 0, "Value": 0})");
    bed_.SetNow(kMineNow);
    EXPECT_EQ(LodeHelper::FreeGroupRedDot(), free) << "fights used " << ticker;
  }
}

}  // namespace
}  // namespace contest
