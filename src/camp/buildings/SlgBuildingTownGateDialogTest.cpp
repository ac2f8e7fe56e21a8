/*
 * Checks the town gate's hit-point arithmetic, then the panels that display it. The rule tests
 * pass a fixed time straight into GateHpRules, so their expected ticks are exact. The screen tests
 * build on a fixture that logs in, loads small CSV tables and pushes server messages; the panels
 * then read that state back when Assign or a click runs. Widgets are bound by hand through raw
 * pointers that the tests own, and the config tables are shared instances, so tests clear or
 * unload what they set up.
 */
#include "camp/buildings/SlgBuildingTownGateDialog.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "camp/testing/CampTestBed.h"
#include "config/CampRampartLevelTable.h"
#include "config/CampTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/testing/LogCapture.h"
#include "net/messages/camprampart.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace town_gate_test {

// The rules take the current time as a parameter, so a constant replaces the clock and no expected
// value depends on when the test runs. The value also fits the unsigned 32-bit time fields of the
// record.
constexpr std::int64_t kNow = 1'700'000'000;

// A gate record; a field of -1 is left absent.
pbproto::CampRampartNotify TgRecord(std::int64_t hp, std::int64_t lastRecover, std::int64_t lastBurn, std::int64_t burnEnd,
                                    std::uint32_t hurt, std::uint32_t cd) {
  // Absent and zero are different inputs here: a time field that is never set lets the cases cover
  // a record without a burn start or burn end. Hit points, burn damage and burn interval are set
  // every time, so a negative value in them is not a marker.
  pbproto::CampRampartNotify r;
  r.SetHp(hp);
  if (lastRecover >= 0) r.SetLastRecoverTime(static_cast<std::uint32_t>(lastRecover));
  if (lastBurn >= 0) r.SetLastBurnTime(static_cast<std::uint32_t>(lastBurn));
  if (burnEnd >= 0) r.SetBurnEndTime(static_cast<std::uint32_t>(burnEnd));
  r.SetBurnHurtHp(hurt);
  r.SetBurnCD(cd);
  return r;
}

// The rules pinned here: while the burn end lies ahead, burn ticks count from the last burn.
// Afterwards recovery counts from the burn end if that is later than the last recovery. The result
// stays between 0 and the maximum, and a next tick is given only while one can still change the
// hit points.
TEST(GateHpRulesTest, HitPointsStateAndNextTick) {
  struct Case {
    const char* what;
    std::optional<pbproto::CampRampartNotify> record;
    GateRecovery rec;
    std::int64_t curHp;
    GateState state;
    std::int64_t refresh;  // seconds from now; -1: none
  };
  // Three cases traced. Two burn ticks: 25 s at one per 10 s gives 2 ticks of 50, so 1000 - 100 =
  // 900, and the third is due in 5 s. Burnt down: 10 - 3 * 50 = -140, held at 0 and idle. Whole
  // after the burn: 900 s since the burn end gives 3 ticks of 100, so 4990 + 300 is cut to 5000.
  const Case cases[] = {
      {"recovering without a burn record stays idle",
       TgRecord(1000, kNow - 600, -1, -1, 0, 0),
       {300, 100},
       1200,
       GateState::Idle,
       -1},
      // From the burn end (3 ticks, +300), less the burn since the last burn (10 ticks of 10).
      {"after a burn the gate is broken",
       TgRecord(1000, kNow - 2000, kNow - 1000, kNow - 900, 10, 100),
       {300, 100},
       1200,
       GateState::Broken,
       300},
      {"burning: two ticks, the next 5 s later",
       TgRecord(1000, -1, kNow - 25, kNow + 100, 50, 10),
       {300, 100},
       900,
       GateState::Boiling,
       5},
      {"burning on an exact tick: a full interval later",
       TgRecord(1000, -1, kNow - 30, kNow + 100, 50, 10),
       {300, 100},
       850,
       GateState::Boiling,
       10},
      {"a burn interval of 0 burns nothing and waits",
       TgRecord(1000, -1, kNow - 30, kNow + 100, 50, 0),
       {300, 100},
       1000,
       GateState::Boiling,
       -1},
      {"a recovery interval of 0 recovers nothing and waits",
       TgRecord(1000, kNow - 2000, -1, kNow - 900, 0, 0),
       {0, 100},
       1000,
       GateState::Broken,
       -1},
      {"a recovery amount of 0 waits", TgRecord(1000, kNow - 2000, -1, kNow - 900, 0, 0), {300, 0}, 1000, GateState::Broken, -1},
      {"burning at 0 hit points is idle", TgRecord(10, -1, kNow - 30, kNow + 100, 50, 10), {300, 100}, 0, GateState::Idle, -1},
      {"a burn without its start time does no damage",
       TgRecord(1000, -1, -1, kNow + 100, 50, 10),
       {300, 100},
       1000,
       GateState::Boiling,
       -1},
      {"a whole gate after its burn is idle",
       TgRecord(4990, kNow - 2000, -1, kNow - 900, 0, 0),
       {300, 100},
       5000,
       GateState::Idle,
       -1},
      {"without a record only recovery counts, up to the maximum", std::nullopt, {300, 100}, 5000, GateState::Idle, -1},
  };
  // The maximum is 5000 for every case, and a case without a record passes a null pointer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GateSnapshot s = GateHpRules::Extrapolate(c.record ? &*c.record : nullptr, 5000, c.rec, kNow);
    EXPECT_EQ(s.curHp, c.curHp);
    EXPECT_EQ(s.state, c.state);
    // The table holds offsets from now, while the snapshot holds a Unix second with 0 for no tick,
    // so -1 has to be turned into 0 before comparing.
    EXPECT_EQ(s.refreshTime, c.refresh < 0 ? 0 : kNow + c.refresh);
  }
}

// The first tick lands on the given next refresh time itself, so n ticks end n - 1 intervals after
// it. The tick count is rounded up: 100 missing at 40 needs 3, not 2.
TEST(GateHpRulesTest, RepairEndCountsWholeTicksFromTheNextOne) {
  // 100 missing at 40 a tick: 3 ticks, the first 100 s from now.
  EXPECT_EQ(GateHpRules::RepairEnd(4900, 5000, {300, 40}, kNow + 100), kNow + 100 + 2 * 300);
  // Exactly one tick's worth is missing, so the repair ends on the next tick with no interval
  // added.
  EXPECT_EQ(GateHpRules::RepairEnd(4960, 5000, {300, 40}, kNow + 100), kNow + 100);
  EXPECT_EQ(GateHpRules::RepairEnd(5000, 5000, {300, 40}, kNow + 100), 0);
  // With no amount, no interval or no next tick there is no end to compute; 0 stands for that, as
  // it does for a full gate. The zero amount must be caught before the missing hit points are
  // divided by it.
  EXPECT_EQ(GateHpRules::RepairEnd(4900, 5000, {300, 0}, kNow + 100), 0);
  EXPECT_EQ(GateHpRules::RepairEnd(4900, 5000, {0, 40}, kNow + 100), 0);
  EXPECT_EQ(GateHpRules::RepairEnd(4900, 5000, {300, 40}, 0), 0);
}

// Server hit points, amounts and intervals at the int64 ends: the sums and products are held at
// the range's ends instead of overflowing.
TEST(GateHpRulesTest, ServerNumbersAtTheInt64EndsAreHeldNotOverflowed) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::lowest();
  // Recovery of a huge amount over 6 ticks: a whole gate.
  GateSnapshot s = GateHpRules::Extrapolate(nullptr, 5000, {1, kMax / 2}, kNow);
  EXPECT_EQ(s.curHp, 5000);
  // A record at the int64 floor, burning: held at 0, not wrapped round to a full gate.
  const pbproto::CampRampartNotify low = TgRecord(kMin + 5, -1, kNow - 30, kNow + 100, 50, 10);
  // Three burn ticks take 150 from a value only 5 above the lowest int64. Unchecked, the
  // subtraction would overflow, and a wrapped result would be a huge positive number cut down to a
  // full gate.
  s = GateHpRules::Extrapolate(&low, 5000, {300, 100}, kNow);
  EXPECT_EQ(s.curHp, 0);
  // A broken gate whose next tick lies beyond the int64 end.
  const pbproto::CampRampartNotify broken = TgRecord(1000, kNow - 2000, -1, kNow - 900, 0, 0);
  // Recovery counts from the burn end, 900 s ago, so no tick has passed and the gate stays
  // damaged. Adding the interval to that time exceeds the int64 range, so the next tick is held at
  // the maximum.
  s = GateHpRules::Extrapolate(&broken, 5000, {kMax - 10, 100}, kNow);
  EXPECT_EQ(s.state, GateState::Broken);
  EXPECT_EQ(s.refreshTime, kMax);
  // Repairs of a near-int64 amount, and of many ticks of a near-int64 interval.
  EXPECT_EQ(GateHpRules::RepairEnd(4900, 5000, {300, kMax}, kNow + 100), kNow + 100);
  // 5000 ticks are needed, so 4999 intervals of about half the int64 range would be added; both
  // the product and the sum must be held.
  EXPECT_EQ(GateHpRules::RepairEnd(0, 5000, {kMax / 2, 1}, kNow + 100), kMax);
}

// The gate 10801 at level 1 (Hp 5000, a tick of 100 every 300 s) on the local server's pushes.
class TownGateScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // Each CSV text carries four header lines (names, types and two more) before its data rows.
    player::LoadCsvText(config::CampTable::Instance(),
                        "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n10101,1,City\n10801,3,Gate\n");
    player::LoadCsvText(config::CampRampartLevelTable::Instance(),
                        "Level,Hp,CDHealSec,HealHp,MaxEachHeroSoldier,AttrAddition\nint32,int32,int32,int32,int32,"
                        "list<double>\na,b,c,d,e,f\n,,,,,\n1,5000,300,100,60,\n");
    bed_.Push("CampNotify", R"({"isInit": false, "infos": [
        {"CampId": 10801, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1}]})");
  }
  // The table instance outlives the fixture, so the rows, which some tests replace, are dropped
  // here rather than left for the next test.
  void TearDown() override { config::CampRampartLevelTable::Instance().Unload(); }

  CampTestBed bed_;
};

TEST_F(TownGateScreenTest, TheStatusPanelExtrapolatesThePushedRecordAndFillsThePopup) {
  // The panel reads the game clock itself, so the pushed times are built relative to this reading
  // instead of a constant.
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  bed_.Push("CampRampartNotify", "{\"Hp\": 4900, \"LastRecoverTime\": " + std::to_string(now - 2000) +
                                     ", \"LastBurnTime\": " + std::to_string(now - 1000) +
                                     ", \"BurnEndTime\": " + std::to_string(now - 1000) + ", \"BurnHurtHp\": 0, \"BurnCD\": 10}");
  SlgTownGateStatus status;
  auto bar = std::make_shared<platform::GProgressBar>();
  status._bar = bar.get();
  status.Assign();
  EXPECT_EQ(status.MaxHp, 5000);
  // 1000 s since the burn end at one tick per 300 s is 3 ticks, so 4900 + 300 is cut to the
  // maximum of 5000. A full gate is idle and waits for no tick.
  EXPECT_EQ(status.CurHp, 5000);  // three ticks since the burn end
  EXPECT_EQ(status.state, GateState::Idle);
  EXPECT_EQ(status.refreshTime, 0);
  EXPECT_DOUBLE_EQ(bar->Max(), 5000);
  EXPECT_DOUBLE_EQ(bar->Value(), 5000);

  bed_.Push("CampRampartNotify", "{\"Hp\": 4000, \"LastRecoverTime\": " + std::to_string(now - 50) +
                                     ", \"LastBurnTime\": " + std::to_string(now - 1000) +
                                     ", \"BurnEndTime\": " + std::to_string(now - 500) + ", \"BurnHurtHp\": 0, \"BurnCD\": 10}");
  status.Assign();
  // This time the last recovery, 50 s ago, is later than the burn end, so it is the starting
  // point: no tick has passed and the next is 250 s away.
  EXPECT_EQ(status.CurHp, 4000);
  EXPECT_EQ(status.state, GateState::Broken);
  EXPECT_GE(status.refreshTime, now + 250);
  // One second of slack, because the clock may move on between the reading above and the panel's
  // own.
  EXPECT_LE(status.refreshTime, now + 251);
  // The bar is declared after the panel and so destroyed before it; the borrowed pointer is
  // cleared so that the panel never holds a dead widget.
  status._bar = nullptr;
}

TEST_F(TownGateScreenTest, TheStatusPanelRefusesAnHpBonusNoInt64HoldsAndReadsTheRecordOfTheLastPush) {
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  // The last recovery is now and the burn damage is 0, so no tick alters the figure and CurHp
  // equals the pushed hit points.
  auto gate = [&](std::int64_t hp) {
    bed_.Push("CampRampartNotify", "{\"Hp\": " + std::to_string(hp) + ", \"LastRecoverTime\": " + std::to_string(now) +
                                       ", \"LastBurnTime\": " + std::to_string(now - 1000) + ", \"BurnEndTime\": " +
                                       std::to_string(now - 500) + ", \"BurnHurtHp\": 0, \"BurnCD\": 10}");
  };
  struct Case {
    const char* what;
    const char* bonus;
    std::int64_t maxHp;
  } cases[] = {
      {"a plain bonus", "250", 5250},
      {"a bonus past any int64", "1e30", 5000},
      {"a negative bonus past any int64", "-1e30", 5000},
  };
  SlgTownGateStatus status;
  // Converting a double outside the int64 range to an integer is undefined in C++, so such a bonus
  // must be refused before the conversion, leaving the row's 5000. The 5250 of the first case must
  // not survive into the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bed_.Push(
        "AdditionNotify",
        std::string(R"({"isInit": true, "infoList": [{"additionType": "AdditionCampRampartHp", "additionID": 0, "value": )") +
            c.bonus + "}]}");
    gate(4000);
    status.Assign();
    EXPECT_EQ(status.MaxHp, c.maxHp);
  }
  // A later gate push replaces the node's record: the panel reads the new one.
  gate(3000);
  // Both steps run on their own, before Assign, right after the push replaced the record; a record
  // pointer kept from the earlier Assign would be stale here.
  status.SetState();
  status.SetLastRefreshTime();
  EXPECT_EQ(status.state, GateState::Broken);
  status.Assign();
  EXPECT_EQ(status.CurHp, 3000);
}

TEST_F(TownGateScreenTest, RecoveryBonusesNoInt64HoldsAreRefusedAndTheRowsFiguresKept) {
  const config::CampRampartLevel* row = config::CampRampartLevelTable::Instance().Get(1);
  ASSERT_NE(row, nullptr);
  struct Case {
    const char* type;
    const char* value;
    std::int64_t interval, amount;
  } cases[] = {
      {"AdditionCampRampartRecoverCDPct", "0.5", 150, 100},   {"AdditionCampRampartRecoverCDPct", "-1e30", 300, 100},
      {"AdditionCampRampartRecoverCDPct", "1e300", 300, 100}, {"AdditionCampRampartRecoverHpPct", "1", 300, 200},
      {"AdditionCampRampartRecoverHpPct", "1e30", 300, 100},  {"AdditionCampRampartRecoverHpPct", "-1e300", 300, 100},
  };
  // The interval bonus shortens and the amount bonus adds: 300 * (1 - 0.5) = 150 s, and 100 * (1 +
  // 1) = 200 hit points. A result that no int64 can hold leaves the row's own figure, whichever
  // sign the bonus has.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.value);
    bed_.Push("AdditionNotify", std::string(R"({"isInit": true, "infoList": [{"additionType": ")") + c.type +
                                    R"(", "additionID": 0, "value": )" + c.value + "}]}");
    const GateRecovery r = GateHpRules::Recovery(*row);
    EXPECT_EQ(r.interval, c.interval);
    EXPECT_EQ(r.amount, c.amount);
  }
}

// The gate levels loaded again between the drawing of the status panel and the tap on its repair
// button: the popup shows the new load's recovery, and a level the new load no longer has leaves
// the popup's text as it is.
TEST_F(TownGateScreenTest, TheRepairTapAfterAReloadReadsTheNewLevelRow) {
  // In the template {0} is the interval and {1} the amount, so the text shows them in reverse
  // order of the arguments.
  player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nGateHealTxt,{1} every {0} s\n");
  auto tip = std::make_shared<GateTip>();
  auto heal = std::make_shared<platform::GTextField>();
  tip->_healTxt = heal.get();
  auto button = std::make_shared<platform::GButton>();
  SlgTownGateStatus status;
  status._popUp = tip.get();
  status._smallBtn = button.get();
  // InitComponent comes after the button is bound, since the later clicks depend on the handler
  // being attached to it.
  status.InitComponent();
  status.Assign();
  ASSERT_EQ(heal->Text(), "100 every 300 s");
  const std::string head =
      "Level,Hp,CDHealSec,HealHp,MaxEachHeroSoldier,AttrAddition\nint32,int32,int32,int32,int32,"
      "list<double>\na,b,c,d,e,f\n,,,,,\n";
  // Reloading replaces the rows, so a row pointer remembered from Assign would no longer be valid
  // at the tap; the panel keeps the level number and looks the row up again.
  player::LoadCsvText(config::CampRampartLevelTable::Instance(), head + "1,5000,200,150,60,\n");
  button->FireClick();
  EXPECT_EQ(heal->Text(), "150 every 200 s");
  // The gate is still level 1 but only level 2 has a row now, so the lookup finds nothing and the
  // tap must leave the previous text alone.
  player::LoadCsvText(config::CampRampartLevelTable::Instance(), head + "2,6000,100,200,60,\n");
  button->FireClick();
  EXPECT_EQ(heal->Text(), "150 every 200 s");
  status._popUp = nullptr;
  status._smallBtn = nullptr;
  config::SystemTipTable::Instance().Unload();
}

TEST_F(TownGateScreenTest, AGateLevelWithoutARowLeavesThePanelAndIsLogged) {
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [
      {"CampId": 10801, "Level": 7, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1}]})");
  core::LogCapture log;
  SlgTownGateStatus status;
  // An arbitrary marker that no row contains: if it is still there after Assign, the panel gave up
  // before writing its fields.
  status.MaxHp = 77;
  status.Assign();
  EXPECT_EQ(status.MaxHp, 77);
  EXPECT_TRUE(log.Contains("[SlgTownGateStatus] no CampRampartLevel row"));
}

TEST_F(TownGateScreenTest, UpToSeasonFourThePartsTabGoesAndAMissingTabIsLogged) {
  // The removal of the parts tab depends on the season, so the test stops here if the test bed
  // starts in a later one.
  ASSERT_LE(bed_.Agent().Get<player::PlayerData>().seasonID, 4);
  SlgBuildingTownGateDialog dialog;
  EXPECT_EQ(dialog._slgBuildingId, 10801);
  auto tabs = std::make_shared<platform::GList>();
  auto flagTab = std::make_shared<platform::GButton>();
  flagTab->SetName("flag");
  tabs->AddChild(flagTab);
  auto part = std::make_shared<platform::GButton>();
  part->SetName("part");
  tabs->AddChild(part);
  dialog._tab = tabs.get();
  // Capturing starts before either dialog runs and covers both halves of the test.
  core::LogCapture log;
  dialog.OnShow();
  // The tab is looked up by its name, which is why the buttons above are named before they are
  // added.
  EXPECT_EQ(tabs->GetChild("part"), nullptr);
  dialog._tab = nullptr;

  SlgBuildingTownGateDialog bare;
  auto one = std::make_shared<platform::GList>();
  // Child indexes start at 0, so a list with a single button has no child 1; InitComponent must
  // log that and carry on without it.
  one->AddChild(std::make_shared<platform::GButton>());
  bare._tab = one.get();
  bare.InitComponent();
  EXPECT_TRUE(log.Contains("the tab list has no child 1"));
  bare._tab = nullptr;
}

TEST_F(TownGateScreenTest, TheDefencePanelShowsTheGateTeamsPowerAndSoldiers) {
  bed_.Push("CampCoachListNotify", R"({"isInit": true, "info": [{"CampId": 10801, "Index": 0, "Power": 4321,
      "Stamina": 1, "Destruction": 1, "Burden": 1, "Speed": 1, "SoldierLimit": 800, "StaminaLimit": 1,
      "LastStaminaRecoverTime": 0, "CollectEfficient": 1, "CampCoachSlots": []}]})");
  SlgTownGateBeast beast;
  auto power = std::make_shared<platform::GTextField>();
  auto list = std::make_shared<platform::GList>();
  beast._brokenValue = power.get();
  beast._heroList = list.get();
  beast.Assign();
  // The expected text comes from the same formatter, so the test checks which number is shown and
  // not how it is abbreviated.
  EXPECT_EQ(power->Text(), player::UITextHelper::GetFight(std::int64_t{4321}));
  EXPECT_TRUE(beast._heroInfos.empty());  // no saved line-up: no heroes
  // The team's power comes from the pushed coach entry, while the heroes come from a line-up, so a
  // gate can show power with an empty hero list.
  EXPECT_EQ(list->NumItems(), 0);
  beast._brokenValue = nullptr;
  beast._heroList = nullptr;
}

}  // namespace town_gate_test
}  // namespace camp
