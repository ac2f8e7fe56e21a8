/*
 * Exercises the red-dot checks with small CSV tables, a logged-in agent from the test bed and
 * lambdas placed in RedDotSources. The lambdas mostly capture local records by reference, so a
 * test changes a record and asks again without registering anew. Counters and player info reach
 * the agent as pushed notifications, which take frames and move the clock; tests that depend on
 * exact seconds therefore set the time after the last push. Tables are shared by the process, so
 * the ones loaded here are unloaded in TearDown or at the end of the test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/BattlePassTable.h"
#include "config/OnlineAwardTable.h"
#include "config/PayStoreTable.h"
#include "config/SevenDayAwardTable.h"
#include "config/SignInTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "item/RedDotHelper.h"
#include "item/testing/ItemTestBed.h"
#include "net/ServerTime.h"
#include "player/UserLocalStorageHelper.h"

namespace item {
namespace {

// At UTC+8 this is 23:06:40, 3200 seconds before the next sign-in day begins.
constexpr std::int64_t kRedDotNow = 1'750'000'000;  // a Unix second: 2025-06-15 15:06:40 UTC

class RedDotHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    SetNow(kRedDotNow);
    // The default for each test: the daily total is open and the other totals are locked. A test
    // that needs the reverse calls Unlocks again.
    Unlocks(/*dayPaySection=*/0, /*totalPaySection=*/5);
  }
  // Runs after a failed test too, so rows loaded by one test do not reach the next.
  void TearDown() override {
    config::SystemUnlockTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    config::SignInTable::Instance().Unload();
    config::OnlineAwardTable::Instance().Unload();
  }
  // The server time is set in nanoseconds while the checks read seconds. The product for
  // kRedDotNow, 1.75e18, still fits a signed 64-bit integer.
  void SetNow(std::int64_t now) { bed_.Agent().Get<net::ServerTime>().SetServerTime(now * 1'000'000'000LL); }
  // A section above 0 keeps the feature locked (no section is passed).
  void Unlocks(int dayPaySection, int totalPaySection) {
    // Four lines come before the data in these CSV texts: column names, types, lower-case names
    // and a blank row.
    std::string csv =
        "Name,Section,PlatformTags,@Desc\nstring,int32,List<PlatformFlag>,string\nname,section,platformtags,desc\n,,,\n";
    // FreeSignIn and TotalPaySeason stay at section 0, so those two features are open whatever the
    // arguments are.
    csv += "DayPay," + std::to_string(dayPaySection) + ",All,\nTotalPay," + std::to_string(totalPaySection) +
           ",All,\nFreeSignIn,0,All,\nTotalPaySeason,0,All,\n";
    player::LoadCsvText(config::SystemUnlockTable::Instance(), csv);
  }
  // Sends one counter the way the server does, as JSON with isInit false, so the counters pushed
  // earlier in a test stay in place.
  void Counter(int type, int sub, std::int64_t value) {
    bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": )" + std::to_string(type) + R"(, "SubType": )" +
                                       std::to_string(sub) + R"(, "Value": )" + std::to_string(value) + "}]}");
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  ItemTestBed bed_;
};

TEST_F(RedDotHelperTest, SignInDaysBeginAtMidnightEightHoursAheadOfUtc) {
  struct Case {
    std::int64_t t, start;
  };
  // 1750003200 is 2025-06-16 00:00 at UTC+8 (16:00 UTC the day before).
  for (const Case& c : std::vector<Case>{
           {1750003200, 1750003200}, {1750003199, 1749916800}, {1750003200 + 36000, 1750003200}, {0, -28800}, {-1, -28800}}) {
    EXPECT_EQ(RedDotHelper::DayStart(c.t), c.start) << c.t;
  }
}

// The daily recharge total opens with DayPay and the total one with TotalPay.
TEST_F(RedDotHelperTest, RechargeTotalsAskTheirOwnUnlockAndUnclaimedRowsInReach) {
  // In field order: 150 paid today, 600 paid in total, and an end 1000 seconds away.
  TotalPayRecord pay{150, 600, kRedDotNow + 1000};
  RedDotSources::Get().totalPay = [&] { return std::optional<TotalPayRecord>(pay); };
  EXPECT_TRUE(RedDotHelper::CheckTotalPayRedDot(Agent(), 1));   // DayPay open; 150 reaches row 11's 100
  EXPECT_FALSE(RedDotHelper::CheckTotalPayRedDot(Agent(), 2));  // TotalPay locked
  Counter(126, 11, 1);                                          // row 11 claimed; row 12 needs 300
  // The push moved the clock, so it is put back before the next question.
  SetNow(kRedDotNow);
  EXPECT_FALSE(RedDotHelper::CheckTotalPayRedDot(Agent(), 1));

  Unlocks(5, 0);
  // 300 would reach row 12, so only the lock can make the next answer false.
  pay.PayDay = 300;
  EXPECT_FALSE(RedDotHelper::CheckTotalPayRedDot(Agent(), 1));  // DayPay locked whatever the amounts
  EXPECT_TRUE(RedDotHelper::CheckTotalPayRedDot(Agent(), 2));   // 600 reaches row 21's 500
  // The end equals the current time, which already counts as over.
  pay.ExpireTime = kRedDotNow;                                  // past its end the total is never red
  EXPECT_FALSE(RedDotHelper::CheckTotalPayRedDot(Agent(), 2));
  // Assigning nullptr empties the slot, which must read as no record rather than throw.
  RedDotSources::Get().totalPay = nullptr;
  EXPECT_FALSE(RedDotHelper::CheckTotalPayRedDot(Agent(), 2));

  // The season total: rows of the player's season (2), unclaimed and reached, before its end.
  TotalPaySeasonRecord season{250, kRedDotNow + 100};
  bool claimed = false;
  RedDotSources::Get().totalPaySeason = [&] { return std::optional<TotalPaySeasonRecord>(season); };
  // Only row 31 can become claimed, so the false answer after the flip also shows that no other
  // row of the season is reached by 250.
  RedDotSources::Get().seasonTotalAwardGet = [&](std::int32_t id) { return id == 31 && claimed; };
  EXPECT_TRUE(RedDotHelper::CheckTotalPaySeasonRedDot(Agent()));
  claimed = true;
  EXPECT_FALSE(RedDotHelper::CheckTotalPaySeasonRedDot(Agent()));
  claimed = false;
  season.ExpireTime = kRedDotNow - 1;
  EXPECT_FALSE(RedDotHelper::CheckTotalPaySeasonRedDot(Agent()));
}

TEST_F(RedDotHelperTest, FirstBonusDaysTurnRedADayApartUntilClaimed) {
  player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Param1\nstring,int32\ngoodsid,param1\n,\n7,600\n8,600\n");
  // Bought a day and ten seconds ago: day 2 has been open for 10 seconds and day 3 opens in 86390.
  const std::int64_t bought = kRedDotNow - 86400 - 10;
  // Goods 7, day 1: 7 * 10000 + 1. This counter carries the purchase time.
  Counter(123, 70001, bought);
  SetNow(kRedDotNow);
  EXPECT_TRUE(RedDotHelper::CheckFirstBonusRedDot(Agent(), {"7"}));  // day 2 is open and unclaimed
  Counter(123, 70002, 1);
  SetNow(kRedDotNow);
  EXPECT_FALSE(RedDotHelper::CheckFirstBonusRedDot(Agent(), {"7"}));  // day 3 opens a day later
  // Exactly the second in which day 3 opens, which must count as open.
  SetNow(bought + 2 * 86400);
  EXPECT_TRUE(RedDotHelper::CheckFirstBonusRedDot(Agent(), {"7"}));
  // Goods 8 has a row but a purchase counter of 0. The id "missing" is dropped at the table
  // lookup, before it would be parsed as a number.
  EXPECT_FALSE(RedDotHelper::CheckFirstBonusRedDot(Agent(), {"8", "missing"}));  // not bought; no row
}

TEST_F(RedDotHelperTest, OnlineRewardsCountTodaysLoginAndTheCreditedSeconds) {
  // Row 2 needs one minute only, so it would turn the dot on in the checks that expect false if
  // the rows of day 2 were read.
  player::LoadCsvText(config::OnlineAwardTable::Instance(), "ID,Day,Time\nint32,int32,int32\nid,day,time\n,,\n1,1,30\n2,2,1\n");
  // Ten minutes online are already credited.
  Counter(124, 0, 600);
  const std::int64_t login = kRedDotNow - 1199;  // red from login + 1800 - 600
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "todayLastLoginTime": )" + std::to_string(login) + "}}");
  SetNow(login + 1199);  // the pushes took frames: the clock is set after them
  // One second short: 30 * 60 - 600 leaves 1200 seconds to wait after the login.
  EXPECT_FALSE(RedDotHelper::CheckOnlineRewardsRedDot(Agent()));
  SetNow(login + 1200);
  EXPECT_TRUE(RedDotHelper::CheckOnlineRewardsRedDot(Agent()));
  // Marks reward 1 as claimed, which is the only row that could still answer true.
  Counter(125, 1, 1);
  SetNow(login + 5000);
  EXPECT_FALSE(RedDotHelper::CheckOnlineRewardsRedDot(Agent()));  // claimed; the day-2 row is not today's
}

TEST_F(RedDotHelperTest, SignInsAndTheirPaidDailyGifts) {
  // The number of rows of a type is its number of days: three for type 1, two for type 2, one for
  // type 3 and none for type 4.
  player::LoadCsvText(config::SignInTable::Instance(),
                      "ID,AwardType\nint32,SignInAwardType\nid,awardtype\n,\n1,1\n2,1\n3,1\n11,2\n12,2\n21,3\n");
  std::map<int, SignInRecord> records;
  RedDotSources::Get().signIn = [&](std::int32_t type) -> std::optional<SignInRecord> {
    auto it = records.find(type);
    return it == records.end() ? std::nullopt : std::optional<SignInRecord>(it->second);
  };
  EXPECT_FALSE(RedDotHelper::CheckDay7SignInRedDot());  // no record
  // Started at 10:00 UTC+8 today: day 2 turns red just after the next midnight UTC+8.
  const std::int64_t start = RedDotHelper::DayStart(kRedDotNow) + 10 * 3600;
  // Day 1 is drawn, so the answer hangs on when day 2 opens.
  records[1] = SignInRecord{start, {1}, true};
  // Exactly midnight, which is still too early because the comparison is strict; one second later
  // day 2 is open.
  SetNow(RedDotHelper::DayStart(start + 86400));
  EXPECT_FALSE(RedDotHelper::CheckDay7SignInRedDot());
  SetNow(RedDotHelper::DayStart(start + 86400) + 1);
  EXPECT_TRUE(RedDotHelper::CheckDay7SignInRedDot());

  // Every free day claimed, the paid sign-in and its daily gift not bought: red through the gift.
  records[2] = SignInRecord{start, {1, 2}, true};
  // std::less<> lets find take the string_view directly, without building a string.
  std::map<std::string, std::int32_t, std::less<>> bought;
  RedDotSources::Get().payInfos = [&](std::string_view id) -> std::optional<std::int32_t> {
    auto it = bought.find(id);
    return it == bought.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
  };
  EXPECT_TRUE(RedDotHelper::CheckSignHighInRedDot(Agent(), 2, 5));
  // Buys the daily gifts of types 3 and 4. The paid sign-ins themselves stay unbought, so their
  // days are not looked at and nothing is left to show.
  bought["110"] = 1;
  bought["120"] = 1;
  EXPECT_FALSE(RedDotHelper::CheckSignHighInRedDot(Agent(), 2, 5));
  // Type 2 answers before the lookup is touched, so a null one makes no difference; for type 3 a
  // null lookup means nothing is bought.
  EXPECT_FALSE(RedDotHelper::CheckSignDailyGift(2, nullptr));
  EXPECT_TRUE(RedDotHelper::CheckSignDailyGift(3, nullptr));
  EXPECT_FALSE(RedDotHelper::CheckSignDailyGift(3, RedDotSources::Get().payInfos));
  EXPECT_TRUE(RedDotHelper::CheckActivitySignDailyGift("999", RedDotSources::Get().payInfos));
}

TEST_F(RedDotHelperTest, ThePassAndTheDailyOffersAskTheirFeaturesRecords) {
  player::LoadCsvText(config::BattlePassTable::Instance(),
                      "ID,Type,Index,Value\nint32,BattlePassType,int32,int32\nid,type,index,value\n,,,\n"
                      "40,4,1,10\n40,4,2,20\n41,4,1,5\n");
  std::vector<std::string> asked;
  // Notes each question in order. Level 1 answers 2 and the scan goes on; level 2 answers 1 and
  // ends it.
  RedDotSources::Get().passRewardState = [&](std::int32_t id, std::int32_t index, std::int32_t value, std::int32_t) {
    asked.push_back(std::to_string(id) + "/" + std::to_string(index) + "/" + std::to_string(value));
    return index == 2 ? 1 : 2;  // level 2 reached and not drawn
  };
  EXPECT_TRUE(RedDotHelper::CheckKiolRedDot(Agent()));
  EXPECT_EQ(asked, (std::vector<std::string>{"40/1/10", "40/2/20"}));  // the first pass id only
  // EXPECT failures do not leave the test body, so this line is reached even when a check above
  // has failed.
  config::BattlePassTable::Instance().Unload();

  player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Param1\nstring,int32\ngoodsid,param1\n,\n7,0\n8,0\n");
  // Offer 7 is bought, 8 is not, and the last id has no PayStore row. The check over all offers
  // finds 8, while the single one stops at 7.
  RedDotSources::Get().dailyOfferIds = [] { return std::vector<std::string>{"7", "8", "no-row"}; };
  RedDotSources::Get().dailyOfferHadBuy = [](std::string_view id) { return id == "7"; };
  EXPECT_TRUE(RedDotHelper::CheckALLDailyOfferRedDot());
  EXPECT_FALSE(RedDotHelper::CheckDailyOfferRedDot());  // the first offer is bought
  RedDotSources::Get().dailyOfferHadBuy = [](std::string_view) { return true; };
  EXPECT_FALSE(RedDotHelper::CheckALLDailyOfferRedDot());
}

TEST_F(RedDotHelperTest, AnArtifactSkillSlotIsRedUntilItsMarkIsStored) {
  RedDotSources::Get().artifact = [](std::string_view uid) -> std::optional<ArtifactRecord> {
    if (uid != "h1") return std::nullopt;
    // 20 stars give two slots and one skill is chosen, so one slot is free.
    return ArtifactRecord{20, 1};
  };
  EXPECT_TRUE(RedDotHelper::CheckSkillRedDot("h1"));
  EXPECT_FALSE(RedDotHelper::CheckSkillRedDot("h2"));
  // The mark equals 20 / 10, which hides the dot although the second slot is still empty.
  player::UserLocalStorageHelper::SetInt("HeroArtifactStarBaseh1", 2, core::DataValidityType::Permanent);
  EXPECT_FALSE(RedDotHelper::CheckSkillRedDot("h1"));
}

TEST_F(RedDotHelperTest, SevenDayQuestsAreRedForAReachedAwardOrADayWithSomethingToClaim) {
  player::LoadCsvText(config::SevenDayAwardTable::Instance(), "ID,Value\nint32,int32\nid,value\n,\n1,10\n2,30\n");
  auto& sources = RedDotSources::Get();
  // Award 1 is drawn, 20 points are held and the player is on day 2.
  Day7QuestRecord quest{std::vector<std::int32_t>{1}, 20, 2};
  sources.day7Quest = [&] { return std::optional<Day7QuestRecord>(quest); };
  std::vector<std::int32_t> giftDaysAsked;
  // Answers false but notes the day, so the test can see which days were asked.
  sources.day7QuestGiftRedTime = [&](std::int32_t day) {
    giftDaysAsked.push_back(day);
    return false;
  };
  EXPECT_FALSE(RedDotHelper::CheckDay7QuestRedDot());           // award 1 drawn, 30 not reached
  EXPECT_EQ(giftDaysAsked, (std::vector<std::int32_t>{1, 2}));  // only the days reached
  // No list at all must read as nothing drawn, so award 1 counts again.
  quest.drawList.reset();
  EXPECT_TRUE(RedDotHelper::CheckDay7QuestRedDot());  // 20 reaches award 1
  // With both awards drawn the points cannot light the dot. The callback answers for day 5, past
  // the current day 2, so awards must be asked for later days too.
  quest.drawList = std::vector<std::int32_t>{1, 2};
  sources.day7QuestHaveAward = [](std::int32_t day, std::int32_t) { return day == 5; };
  EXPECT_TRUE(RedDotHelper::CheckDay7QuestRedDot());
  config::SevenDayAwardTable::Instance().Unload();
}

// Artifact level and star dots: the next row must exist, its minimum-artifact
// rule hold, and the bag cover its cost.
TEST_F(RedDotHelperTest, ArtifactLevelAndStarDotsNeedTheNextRowItsRuleAndItsCost) {
  player::LoadCsvText(config::ArtifactTable::Instance(), "HeroID,Name\nint32,string\nheroid,name\n,\n7,Blade\n");
  // Level 1 has a cost but no rule. Level 2 adds the rule "1,2", one artifact of level 2.
  player::LoadCsvText(config::ArtifactLevelTable::Instance(),
                      "Level,NeedItems,NeedMinLevel\nint32,List<int32>,List<int32>\nlevel,needitems,needminlevel\n,,\n"
                      "1,\"2001,5\",\n2,\"2001,8\",\"1,2\"\n");
  player::LoadCsvText(config::ArtifactStarTable::Instance(),
                      "Star,NeedItems,NeedMinStar\nint32,List<int32>,List<int32>\nstar,needitems,needminstar\n,,\n"
                      "1,\"2001,1\",\n2,\"2002,1\",\n");
  // The star check compares the next star with this limit besides looking for its row.
  config::ArtifactStarTable::Instance().MaxStar = 2;
  auto& sources = RedDotSources::Get();
  // Empty at first, so the hero starts without an artifact; the lambda below reads the variable on
  // every call.
  std::optional<ArtifactRecord> record;
  sources.hasArtifactData = [] { return true; };
  sources.heroId = [](std::string_view uid) -> std::optional<std::int32_t> {
    return uid == "h1" ? std::optional<std::int32_t>(7) : std::nullopt;
  };
  sources.artifact = [&](std::string_view) { return record; };
  std::pair<int, int> asked{0, 0};
  // Keeps its arguments, to show that level and number arrive in the right order, and refuses, so
  // the rule alone blocks level 2.
  sources.canLvUp = [&](std::int32_t lv, std::int32_t num) {
    asked = {lv, num};
    return false;
  };

  EXPECT_TRUE(RedDotHelper::CheckHeroArtifactLevel(Agent(), "h1"));         // level 1 costs 5 of the 7 herbs
  EXPECT_FALSE(RedDotHelper::CheckHeroArtifactStar(Agent(), "h1", false));  // no record: no star dot
  // Star 1, no skill chosen, level 1: the next star and the next level are both row 2 of their
  // tables.
  record = ArtifactRecord{1, 0, 1};
  EXPECT_FALSE(RedDotHelper::CheckHeroArtifactLevel(Agent(), "h1"));  // level 2 asks one artifact of level 2
  EXPECT_EQ(asked, (std::pair<int, int>{2, 1}));
  EXPECT_FALSE(RedDotHelper::CheckHeroArtifactStar(Agent(), "h1", false));  // star 2 costs an ore
  // Back at star 0 while the level rule still refuses, so the true below has to come from the
  // star.
  record = ArtifactRecord{0, 0, 1};
  EXPECT_TRUE(RedDotHelper::CheckHeroArtifact(Agent(), "h1", false));  // star 1 costs a herb
  // A level or star at the int's top has no next row: no dot, and no overflow looking for one.
  record = ArtifactRecord{std::numeric_limits<std::int32_t>::max(), 0, std::numeric_limits<std::int32_t>::max()};
  EXPECT_FALSE(RedDotHelper::CheckHeroArtifactLevel(Agent(), "h1"));
  EXPECT_FALSE(RedDotHelper::CheckHeroArtifactStar(Agent(), "h1", false));
  record = ArtifactRecord{0, 0, 1};
  EXPECT_FALSE(RedDotHelper::CheckHeroArtifact(Agent(), "nobody", false));
  // The first uid has no hero id and gives false; the scan must go on to h1.
  sources.seatedHeroes = [] { return std::vector<std::string>{"nobody", "h1"}; };
  EXPECT_TRUE(RedDotHelper::CheckAllSeatHeroArtifact(Agent()));
  sources.isFollowerHero = [](std::string_view) { return true; };
  EXPECT_FALSE(RedDotHelper::CheckHeroArtifactLevel(Agent(), "h1"));
  // Skill slots are asked for here, but 0 stars give none, so even the follower's own path stays
  // dark.
  EXPECT_FALSE(RedDotHelper::CheckHeroArtifactStar(Agent(), "h1", true));  // a follower only shows its skill slots

  // TearDown does not unload these three tables, so the test does it itself.
  config::ArtifactTable::Instance().Unload();
  config::ArtifactLevelTable::Instance().Unload();
  config::ArtifactStarTable::Instance().Unload();
}

}  // namespace
}  // namespace item
