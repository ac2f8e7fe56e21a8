/*
 * Checks the unlock decision against a simulated world: a server opening time, a server clock, a
 * passed section and a world-map opening time. The fixture builds rows from compact specs, sets
 * the clock through the agent's nodes and collects lock tips in a list, so that tests can assert
 * both the answer and the silence. Further tests cover week arithmetic, the audit and iOS gates,
 * platform masks and the overrides pushed by the server. Much of this state is static, so SetUp
 * and TearDown put it back around each fixture test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "net/LoginNode.h"
#include "net/ServerTime.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/SDKHelper.h"
#include "unlock/PlatformTagHelper.h"
#include "unlock/SystemUnlockData.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"

namespace unlock {
namespace {

using config::PlatformFlag;
using config::SystemUnlockID;

// 2024-01-10 00:00:00 UTC, a Wednesday.
constexpr std::int64_t kUnlockOpenTime = 1704844800;

// One row together with the world it is judged in. The cases fill it by position, so the order of
// the fields matters; trailing fields left out keep defaults that describe an open feature.
struct UnlockRowSpec {
  const char* what;
  std::int32_t section = 0;
  std::int32_t openDays = 0;
  std::int32_t openWeek = 0;
  std::int32_t season = 0;
  std::int32_t slgDay = 0;
  std::vector<PlatformFlag> tags{PlatformFlag::All};
  // The world: the server opened this long ago (on a Wednesday), the last passed section, the
  // world map open this long ago (-1: closed).
  std::int64_t sinceOpen = 0;
  // Compared with section: equal is enough, so 3 against 3 opens and 2 against 3 does not.
  std::int32_t lastSection = 0;
  // 0 means that the map opened at this very moment, which is why closed needs a negative value.
  std::int64_t slgSince = -1;
  bool expected = true;
};

// Gives each test its own agent and tip list, and clean static hooks around it.
class UnlockDecisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnlockServices::Reset();
    tips_.clear();
    // Records tips instead of showing them. The lambda holds this fixture's address, so TearDown
    // must unset it before the fixture is destroyed.
    player::SystemTipHelper::ShowTip = [this](const std::string& t) { tips_.push_back(t); };
    // Week boundaries depend on the zone, so the cases are pinned to UTC.
    core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(0));
  }
  void TearDown() override {
    UnlockServices::Reset();
    player::SystemTipHelper::ShowTip = nullptr;
    // The switch and the detected device are static and would otherwise carry over into the next
    // test.
    data::ClientParameterFields::IOSCloseFuncEnable = false;
    sdk::DeviceInfoHelper::Reset();
    core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(0));
  }
  core::GameAgent* Agent() { return &bed_.Agent(); }
  // The server opened at `open`; the server clock shows `now`.
  void SetClock(std::int64_t open, std::int64_t now) {
    Agent()->Get<player::PlayerData>().serverOpenTime = static_cast<std::uint32_t>(open);
    // Seconds are scaled by 10^9 to nanoseconds for the server clock, while the unlock code reads
    // it back as Unix seconds.
    Agent()->Get<net::ServerTime>().SetServerTime(now * 1'000'000'000LL);
  }
  static config::SystemUnlock Row(const UnlockRowSpec& s) {
    config::SystemUnlock row;
    // The override test relies on this name: its pushes address the row as "Mail".
    row.Name = "Mail";
    row.Desc = "Mail opens at chapter 3";
    row.Section = s.section;
    row.ServerOpenDays = s.openDays;
    row.ServerOpenWeek = s.openWeek;
    row.SeasonID = s.season;
    row.SlgDay = s.slgDay;
    row.PlatformTags = s.tags;
    return row;
  }

  player::PlayerTestBed bed_;
  std::vector<std::string> tips_;
};

// Runs each condition on both sides of its boundary, with the other conditions left neutral, so
// that a failure points to one rule.
TEST_F(UnlockDecisionTest, EachKindOfRowAgainstTheWorld) {
  // After the label the columns are section, open days, open week, season, world-map day,
  // platforms, seconds since opening, last section, seconds since the map opened, and the expected
  // answer. For example, 3 open days need 3 * 86400 = 259200 seconds, so 259199 stays locked.
  // Opened on a Wednesday at 00:00, the server reaches Sunday 23:59:59 after 4 * 86400 + 86399
  // seconds and Monday at 5 * 86400.
  const UnlockRowSpec cases[] = {
      {"no conditions", 0, 0, 0, 0, 0, {PlatformFlag::All}, 0, 0, -1, true},
      {"section -1 never opens", -1, 0, 0, 0, 0, {PlatformFlag::All}, 0, 999, -1, false},
      {"section reached", 3, 0, 0, 0, 0, {PlatformFlag::All}, 0, 3, -1, true},
      {"section not reached", 3, 0, 0, 0, 0, {PlatformFlag::All}, 0, 2, -1, false},
      {"open days: one second short", 0, 3, 0, 0, 0, {PlatformFlag::All}, 259199, 0, -1, false},
      {"open days: exactly reached", 0, 3, 0, 0, 0, {PlatformFlag::All}, 259200, 0, -1, true},
      {"season 1 before any profile", 0, 0, 0, 1, 0, {PlatformFlag::All}, 0, 0, -1, true},
      {"season 2 before any profile", 0, 0, 0, 2, 0, {PlatformFlag::All}, 0, 0, -1, false},
      {"world-map day with the map closed", 0, 0, 0, 0, 1, {PlatformFlag::All}, 0, 0, -1, false},
      {"world-map day 1 as soon as open", 0, 0, 0, 0, 1, {PlatformFlag::All}, 0, 0, 0, true},
      {"world-map day 2 one second early", 0, 0, 0, 0, 2, {PlatformFlag::All}, 0, 0, 86399, false},
      {"world-map day 2 exactly", 0, 0, 0, 0, 2, {PlatformFlag::All}, 0, 0, 86400, true},
      {"open week 1 in the opening week", 0, 0, 1, 0, 0, {PlatformFlag::All}, 0, 0, -1, true},
      {"open week 2 in the opening week (Wed to Sun)", 0, 0, 2, 0, 0, {PlatformFlag::All}, 4 * 86400 + 86399, 0, -1, false},
      {"open week 2 on the next Monday", 0, 0, 2, 0, 0, {PlatformFlag::All}, 5 * 86400, 0, -1, true},
      {"empty platform list", 0, 0, 0, 0, 0, {}, 0, 0, -1, false},
      {"the running platform's bit", 0, 0, 0, 0, 0, {PlatformFlag::NativeWebGL}, 0, 0, -1, true},
      {"another platform only", 0, 0, 0, 0, 0, {PlatformFlag::App}, 0, 0, -1, false},
      {"all but the running platform", 0, 0, 0, 0, 0, {PlatformFlag::All, PlatformFlag::NativeWebGL}, 0, 0, -1, false},
      {"all but another platform", 0, 0, 0, 0, 0, {PlatformFlag::All, PlatformFlag::Wechat}, 0, 0, -1, true},
  };
  for (const UnlockRowSpec& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int64_t now = kUnlockOpenTime + c.sinceOpen;
    SetClock(kUnlockOpenTime, now);
    // A closed map becomes 0, the value CheckSlgDays treats as not open; otherwise the opening
    // lies slgSince seconds before now.
    const std::int64_t slgOpen = c.slgSince >= 0 ? now - c.slgSince : 0;
    UnlockServices::Get().lastSection = [&] { return c.lastSection; };
    // Captured by value, since slgOpen ends with this iteration.
    UnlockServices::Get().slgOpenTime = [slgOpen] { return slgOpen; };
    const config::SystemUnlock row = Row(c);
    EXPECT_EQ(SystemUnlockHelper::CheckUnlock(Agent(), &row, false), c.expected);
  }
  // Every case passed showLockMsg as false, so the locked ones must have stayed silent too.
  EXPECT_TRUE(tips_.empty());
}

// Covers the list overload and the lookups by id and name, which need rows in the shared table.
TEST_F(UnlockDecisionTest, LockMessagesComeFromTheFirstLockedRowOnly) {
  SetClock(kUnlockOpenTime, kUnlockOpenTime);
  // After the header lines come four rows: Mail and Quest are locked by section, Shop by platform,
  // and Rank is open.
  player::LoadCsvText(
      config::SystemUnlockTable::Instance(),
      "Name,Section,PlatformTags,@Desc\nstring,int32,List<PlatformFlag>,string\nname,section,platformtags,desc\n,,,\n"
      "Mail,5,All,Mail locked\nQuest,6,All,Quest locked\nShop,0,App,Shop elsewhere\nRank,0,All,never shown\n");
  // Rank passes, Mail fails and shows its Desc, and Quest is not reached, although it is locked as
  // well.
  EXPECT_FALSE(
      SystemUnlockHelper::CheckUnlock(Agent(), {SystemUnlockID::Rank, SystemUnlockID::Mail, SystemUnlockID::Quest}, true));
  EXPECT_EQ(tips_, std::vector<std::string>{"Mail locked"});
  tips_.clear();
  // A platform-gated row shows nothing; a feature without a row is open.
  EXPECT_FALSE(SystemUnlockHelper::CheckUnlock(Agent(), SystemUnlockID::Shop, true));
  // Bag is not in the loaded text, so the lookup finds no row.
  EXPECT_TRUE(SystemUnlockHelper::CheckUnlock(Agent(), SystemUnlockID::Bag, true));
  EXPECT_TRUE(SystemUnlockHelper::CheckUnlock(Agent(), std::string_view("NoSuchFeature"), true));
  EXPECT_TRUE(tips_.empty());
  // A null row gets opposite answers here: CheckChapter refuses it, CheckSeason sees no condition
  // to fail.
  EXPECT_FALSE(SystemUnlockHelper::CheckChapter(Agent(), nullptr));
  EXPECT_TRUE(SystemUnlockHelper::CheckSeason(nullptr));
  // The table is a shared instance, so its rows would stay loaded for later tests.
  config::SystemUnlockTable::Instance().Unload();
}

// Shows that weeks are counted by Mondays crossed, not by blocks of seven days, and that the year
// change plays no part.
TEST_F(UnlockDecisionTest, OpenWeeksCountMondayBoundariesAcrossTheNewYear) {
  struct WeekCase {
    const char* what;
    std::int64_t open, now, zone, weeks;
  };
  constexpr std::int64_t sun20231231 = 1703980800;  // 00:00 UTC
  constexpr std::int64_t mon20240101 = 1704067200;
  // Sunday 2023-12-31 is day 19722, and (19722 + 3) / 7 gives 2817; the next day gives 19726 / 7 =
  // 2818, hence one week after a single day. In the zone case 15:00 and 17:00 UTC are both Sunday,
  // but at UTC+8 they are Sunday 23:00 and Monday 01:00.
  const WeekCase cases[] = {
      {"same day", sun20231231, sun20231231 + 3600, 0, 0},
      {"Sunday to the Monday of the new year", sun20231231, mon20240101, 0, 1},
      {"Sunday 23:59:59 is still the opening week", mon20240101, mon20240101 + 7 * 86400 - 1, 0, 0},
      {"a year of Mondays", mon20240101, mon20240101 + 52 * 7 * 86400, 0, 52},
      {"the server zone moves the day: UTC+8 sees Monday already", sun20231231 + 15 * 3600, sun20231231 + 17 * 3600, 8 * 3600, 1},
      {"a clock before the opening", mon20240101, sun20231231, 0, -1},
  };
  for (const WeekCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SystemUnlockHelper::WeeksBetween(c.open, c.now, c.zone), c.weeks);
  }
  // Through the row: week 2 opens on Monday 2024-01-01 for a server opened on Sunday 2023-12-31.
  config::SystemUnlock row = Row({"week 2", 0, 0, 2});
  // One second before Monday the difference is 0, and week 2 needs at least 1.
  SetClock(sun20231231, mon20240101 - 1);
  EXPECT_FALSE(SystemUnlockHelper::CheckOpenWeeks(Agent(), &row));
  SetClock(sun20231231, mon20240101);
  EXPECT_TRUE(SystemUnlockHelper::CheckOpenWeeks(Agent(), &row));
  // The full chain agrees, since the row's other conditions are neutral.
  EXPECT_TRUE(SystemUnlockHelper::CheckUnlock(Agent(), &row, false));
}

// On an audit server the running platform's bit alone is not enough: the list must also name
// Audit, or be All, whose mask of -1 has every bit set.
TEST_F(UnlockDecisionTest, AuditServerLocksRowsWithoutTheAuditFlag) {
  auto& login = Agent()->Get<net::LoginNode>();
  // Must be in place before the checks below, which expect audit behaviour from this login data.
  login.playerData = net::LoginNode::PlayerData{1, "", net::ServerState::Hot, "", "audit", "audit", ""};
  SetClock(kUnlockOpenTime, kUnlockOpenTime);
  const config::SystemUnlock plain = Row({"running platform", 0, 0, 0, 0, 0, {PlatformFlag::NativeWebGL}});
  const config::SystemUnlock audited = Row({"with audit", 0, 0, 0, 0, 0, {PlatformFlag::NativeWebGL, PlatformFlag::Audit}});
  const config::SystemUnlock everywhere = Row({"all", 0, 0, 0, 0, 0, {PlatformFlag::All}});
  EXPECT_FALSE(SystemUnlockHelper::CheckUnlock(Agent(), &plain, false));
  EXPECT_TRUE(SystemUnlockHelper::CheckUnlock(Agent(), &audited, false));
  EXPECT_TRUE(SystemUnlockHelper::CheckUnlock(Agent(), &everywhere, false));
}

// The gate closes a row only if the switch is on, the row's iOS list matches and the device is
// iOS. The checks turn these on step by step and expect the row to stay open while one is missing.
TEST_F(UnlockDecisionTest, IosGateNeedsTheSwitchAndAnIosDevice) {
  SetClock(kUnlockOpenTime, kUnlockOpenTime);
  config::SystemUnlock row = Row({"closed on iOS for the running platform"});
  // Names the running platform, so the list itself matches and only the switch and the device hold
  // the gate open.
  row.IOSClose = {PlatformFlag::NativeWebGL};
  EXPECT_TRUE(SystemUnlockHelper::CheckUnlock(Agent(), &row, true));
  data::ClientParameterFields::IOSCloseFuncEnable = true;
  sdk::DeviceInfoHelper::FindDevice();  // this build's device: Android
  EXPECT_TRUE(SystemUnlockHelper::CheckUnlock(Agent(), &row, true));
  // What the gate tests on an iOS device: the row's iOS list holds the running platform.
  EXPECT_TRUE(PlatformTagHelper::CheckPlatformTag(static_cast<std::int32_t>(row.IosCheck()), false));
  // A row without an iOS list matches no platform, so the gate cannot close it.
  EXPECT_FALSE(PlatformTagHelper::CheckPlatformTag(static_cast<std::int32_t>(Row({"no list"}).IosCheck()), false));
  EXPECT_TRUE(tips_.empty());
}

// Tests how flag lists become bit masks, then how a mask is matched for an explicitly given
// platform and audit state, without an agent.
TEST(PlatformTagTest, MasksAgainstEachPlatformVariant) {
  using F = PlatformFlag;
  EXPECT_EQ(PlatformTagHelper::Combine(std::vector<F>{}), 0);
  EXPECT_EQ(PlatformTagHelper::Combine(std::vector<F>{F::All}), -1);
  // With All in the list, the other flags are taken out instead of added: -1 without bit 1 is ~1.
  EXPECT_EQ(PlatformTagHelper::Combine(std::vector<F>{F::All, F::Wechat}), ~1);
  // Without All the flags are joined: 1 | 128 = 129.
  EXPECT_EQ(PlatformTagHelper::Combine(std::vector<F>{F::Wechat, F::IOS}), 129);
  // The raw integer form follows the same rule: -1 is All, and 4 and 8 are removed, which leaves
  // ~12.
  EXPECT_EQ(PlatformTagHelper::Combine(std::vector<std::int32_t>{-1, 4, 8}), ~12);
  struct Case {
    SecondPlatform platform;
    F bit;
  };
  // Pairs each platform with the single bit that must admit it.
  const Case cases[] = {{SecondPlatform::None, F::NativeWebGL},       {SecondPlatform::WebGL_Wechat, F::Wechat},
                        {SecondPlatform::WebGL_Douyin, F::ByteDance}, {SecondPlatform::Android_Wechat, F::WechatAndroid},
                        {SecondPlatform::Editor, F::Editor},          {SecondPlatform::WebGL_Alipay, F::AliPay},
                        {SecondPlatform::Android_App, F::App},        {SecondPlatform::IOS_App, F::IOS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    const auto bit = static_cast<std::int32_t>(c.bit);
    EXPECT_TRUE(PlatformTagHelper::CheckPlatformTag(bit, true, c.platform, false));
    // The inverse mask holds every other bit, so this proves that no foreign bit admits the
    // platform.
    EXPECT_FALSE(PlatformTagHelper::CheckPlatformTag(~bit, true, c.platform, false));
    EXPECT_FALSE(PlatformTagHelper::CheckPlatformTag(bit, true, c.platform, true));  // audit server
    EXPECT_TRUE(PlatformTagHelper::CheckPlatformTag(bit, false, c.platform, true));  // audit not considered
    // Adding 256 to the platform's own bit satisfies the audit server that refused the bit alone.
    EXPECT_TRUE(PlatformTagHelper::CheckPlatformTag(bit | 256, true, c.platform, true));
    EXPECT_TRUE(PlatformTagHelper::CheckPlatformTag(-1, true, c.platform, true));
  }
  // -2 is every bit but the lowest, so platform value 9 must not match any of the higher bits.
  EXPECT_FALSE(PlatformTagHelper::CheckPlatformTag(-2, false, static_cast<SecondPlatform>(9), false));
}

// Follows one row of five open days through three pushes and a reset, on a server that is one day
// old.
TEST_F(UnlockDecisionTest, ServerOverridesReplaceTheOpenDaysAndArePushedWhole) {
  // The reference is kept across the pushes, so it shows the map as each of them leaves it.
  auto& overrides = Agent()->Get<SystemUnlockData>();
  bed_.LogIn("t-ann");
  const config::SystemUnlock row = Row({"five days", 0, 5});
  SetClock(kUnlockOpenTime, kUnlockOpenTime + 86400);
  // Without an override the row's 5 days apply, and only one has passed.
  EXPECT_FALSE(SystemUnlockHelper::CheckUnlock(Agent(), &row, false));
  bed_.Push("PlayerPecSysUnlockNotify", R"({"infoList": [{"Name": "Mail", "Value": 0}, {"Name": "Quest", "Value": 9}]})");
  EXPECT_EQ(overrides.SystemNameValue.size(), 2u);
  // The override of 0 for Mail removes the wait; the one for Quest does not affect this row.
  EXPECT_TRUE(SystemUnlockHelper::CheckUnlock(Agent(), &row, false));
  // Only the low 32 bits of the value count: 2^32 + 1 days is one day.
  bed_.Push("PlayerPecSysUnlockNotify", R"({"infoList": [{"Name": "Mail", "Value": 4294967297}]})");
  // One day has passed exactly, and 86400 >= 1 * 86400 holds.
  EXPECT_TRUE(SystemUnlockHelper::CheckOpenDays(Agent(), &row));
  // This push leaves Mail out, so its earlier override disappears and the row's own five days
  // apply again.
  bed_.Push("PlayerPecSysUnlockNotify", R"({"infoList": [{"Name": "Quest", "Value": 1}]})");
  EXPECT_EQ(overrides.SystemNameValue.count("Mail"), 0u);
  EXPECT_FALSE(SystemUnlockHelper::CheckUnlock(Agent(), &row, false));
  // Quest is still in the map at this point, so the reset has something to clear.
  overrides.OnReset();
  EXPECT_TRUE(overrides.SystemNameValue.empty());
}

}  // namespace
}  // namespace unlock
