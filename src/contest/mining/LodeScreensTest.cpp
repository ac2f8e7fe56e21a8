// The mining contest's screens on the home test bed against the local game server
// (testdata/server/lode.json): the main screen's map, times, buff button and red dots, the record
// renderers, and the screens it opens.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "clan/ClanData.h"
#include "clan/ClanMemberData.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/ClanPermissionTable.h"
#include "config/ItemTable.h"
#include "config/MiningTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemGiftTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Contest.h"
#include "contest/mining/LodeBuffDialog.h"
#include "contest/mining/LodeCashDialog.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeDialog.h"
#include "contest/mining/LodeFightDialog.h"
#include "contest/mining/LodeHelper.h"
#include "contest/mining/LodeScreens.h"
#include "contest/mining/LodeViewHelper.h"
#include "contest/mining/PitDialog.h"
#include "contest/testing/LodeTestBed.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "data/params/ActivityAds.h"
#include "devserver/GameScript.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/testing/HeroTestBed.h"
#include "home/testing/HomeTestBed.h"
#include "home/wall/WallSkillDetailDialog.h"
#include "item/ItemUIRules.h"
#include "item/ItemUseDialog.h"
#include "login/testing/LoginTestBed.h"
#include "net/PacketHelper.h"
#include "net/ServerTime.h"
#include "net/ServerTimeHelper.h"
#include "net/SessionHooks.h"
#include "net/messages/Codec.h"
#include "net/messages/mining.pb.h"
#include "net/messages/pay.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Touches.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "player/UITextHelper.h"
#include "quest/MsgDialog.h"
#include "replay/CombatData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {
namespace {

// A finger goes down on `target` and lifts: the stage's touch and the control's, as a screen
// gets them. FingerTap adds the tap the lift makes on the control.
void FingerDown(platform::GObject& target) {
  // The centre of the control is used for both the press and the lift, so the gesture has no
  // movement between them and counts as a touch in one spot.
  const auto [x, y] = platform::touch::Centre(target);
  platform::touch::Down(target, x, y);
  platform::touch::Up(target, x, y);
}
// The click is fired separately after the stage has seen the touch, so stage-wide touch handlers
// run before the control's click handler. The expectation fails when the control does not accept
// the click. The order matters for popups that close on a touch and open on a click.
void FingerTap(platform::GObject& target) {
  FingerDown(target);
  EXPECT_TRUE(target.FireClick());
}

// 2026-12-29 17:00:00 UTC, the server's zone being UTC in these tests.
constexpr std::int64_t kScreenNow = 1798563600;

// Shared ground for the mining screen tests: a logged-in home bed with a scripted server, a clock
// pinned at 17:00 UTC, and known mining parameters and mines. Tests push server notifications,
// step frames and read the controls. The config tables and parameters are process-wide, so
// whatever a test or SetUp changes there has to be put back for the tests that follow.
class LodeScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/lode.json", &error);
    ASSERT_TRUE(script) << error;
    // The script has to be added before LogInToHome, because the login and the main screen's
    // request are both answered by this server.
    bed_.Game().AddScript(*script);
    // The zone is saved before it is overwritten, since TearDown puts this value back. A default
    // TimeSpan is a zero offset, which makes the hours in the tests plain UTC hours.
    zone_ = core::GameTime::TimeZone();
    core::GameTime::SetTimeZone(core::TimeSpan());
    bed_.Agent().Get<LodeData>();
    bed_.Agent().Get<hero::HeroData>();
    bed_.Agent().Get<hero::HeroPlanData>();
    bed_.Agent().Get<clan::ClanData>();
    bed_.Agent().Get<clan::ClanMemberData>();
    bed_.Agent().Get<commerce::PayInfoData>();
    bed_.Agent().Get<commerce::MonthCardData>();
    // The cell classes are registered before any dialog is opened; the tests later cast list items
    // to these classes, and those casts give null for items built as something else.
    RegisterLodeScreens();
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<LodeDialog>(LodeDialog::DialogName), ui::MakeDialogType<LodeFightDialog>(LodeFightDialog::DialogName),
         ui::MakeDialogType<PitDialog>(PitDialog::DialogName), ui::MakeDialogType<LodeTeamDialog>(LodeTeamDialog::DialogName),
         ui::MakeDialogType<LodeBuffDialog>(LodeBuffDialog::DialogName),
         ui::MakeDialogType<LodeCashDialog>(LodeCashDialog::DialogName),
         // The message box the client's start-up registers.
         ui::MakeDialogType<quest::MsgDialog>("MsgDialog")});
    // The order in this vector is a contract with TearDown: element 0 is the free fights and
    // element 1 the loot ratio. A parameter added here needs its own line there.
    saved2_ = {config::ParameterTable::MiningFightFreeTimes, config::ParameterTable::MiningLootRatio};
    savedCost_ = config::ParameterTable::MiningFightCost;
    // The values the expectations are worked out from: 3 free fights, a loot ratio counted in
    // thousandths (200 is one fifth), and a fight cost of 10 pieces of item 1001.
    config::ParameterTable::MiningFightFreeTimes = 3;
    config::ParameterTable::MiningLootRatio = 200;
    config::ParameterTable::MiningFightCost = {1001, 10};
    saved_ = config::ParameterTable::MiningPlayTime;
    // Play runs from hour 10 to hour 22. Element 1 is the end hour the screens fall back to on
    // days that are not the contest's last.
    config::ParameterTable::MiningPlayTime = {10, 22};
    // Mine 9 of quality 5 .. mine 2 of quality 1; mine 3 (the script's) has no row.
    LodeTestBed::LoadMines(
        "9,\"1;9\",Gold,5,1,1,\"30\"\n8,\"1;9\",Silver,4,2,1,\"20\"\n6,\"1;9\",Copper,3,3,1,\"10\"\n"
        "5,\"1;9\",Tin,3,3,1,\"10\"\n2,\"1;9\",Stone,1,0,1,\"5\"\n7,\"1;1\",Old,1,0,1,\"5\"\n");
    // Time is set before the login so that the login already runs at the test's moment, and set
    // again after it, because the tests compute their hours and countdowns from exactly 17:00.
    SetNow(kScreenNow);
    ASSERT_TRUE(bed_.LogInToHome());
    core::GameTime::SetTimeZone(core::TimeSpan());  // the login set the server's zone
    // Saved only after the login, so TearDown restores the value the login left rather than the
    // one from before it. Zero then puts server hours on the same footing as the UTC game time.
    serverZone_ = net::ServerTimeHelper::SerTzong;
    net::ServerTimeHelper::SerTzong = 0;
    SetNow(kScreenNow);
    // Tips are collected in a shared list. Emptying it here keeps tips from the login out of tests
    // that check for an empty list or read the last entry.
    home::HomeTestBed::Tips().clear();
  }
  // Undoes the process-wide changes of SetUp and returns the game clock from the pinned moment to
  // real time. Derived fixtures call this last, after removing their own tables and hooks.
  void TearDown() override {
    config::ParameterTable::MiningPlayTime = saved_;
    config::ParameterTable::MiningFightFreeTimes = saved2_[0];
    config::ParameterTable::MiningLootRatio = saved2_[1];
    config::ParameterTable::MiningFightCost = savedCost_;
    config::MiningTable::Instance().Unload();
    net::ServerTimeHelper::SerTzong = serverZone_;
    core::GameTime::SetTimeZone(zone_);
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
  }
  // Moves the three clocks together: the local server's, the agent's server time and the game
  // time. Moving just one would let a countdown and the server disagree about the same moment. The
  // lambda captures ns by value because it outlives this call. Present-day seconds times
  // 1000000000 still fit in 64 bits: 1798563600 becomes about 1.8e18, below the limit of about
  // 9.2e18.
  void SetNow(std::int64_t seconds) {
    const std::int64_t ns = seconds * 1000000000LL;
    bed_.Game().SetClock([ns] { return ns; });
    bed_.Agent().Get<net::ServerTime>().SetServerTime(ns);
    core::GameTime::CorrectionByUnixTimeNs(ns);
  }
  LodeData& Lode() { return bed_.Agent().Get<LodeData>(); }
  template <class T>
  std::shared_ptr<T> Visible(const char* name) {
    // The dialog is looked up afresh on each try, since opening takes some frames and the first
    // lookups may find nothing. The variable keeps the last lookup's result, so a screen that
    // never appears comes back as null, which callers must test before use.
    std::shared_ptr<T> dialog;
    bed_.StepUntil([&] {
      dialog = bed_.Dialog<T>(name);
      // The base class is named explicitly so that the dialog's own visibility state is read even
      // if T declares a member called state, which would otherwise hide it.
      return dialog && dialog->ui::UIDialog::state == ui::State::Visible;
    });
    return dialog;
  }
  // Opens the main screen and waits for the state its request brings.
  std::shared_ptr<LodeDialog> OpenMain() {
    ui::UIHelper::OpenDialog<LodeDialog>(LodeDialog::DialogName).Forget();
    auto main = Visible<LodeDialog>(LodeDialog::DialogName);
    // The screen becomes visible before its data is there. Waiting for Infos keeps the server's
    // late answer from overwriting what a test pushes next, and the extra frames let the screen
    // draw.
    bed_.StepUntil([&] { return !Lode().Infos.empty(); });
    bed_.StepFrames(2);
    return main;
  }
  // The notification is always sent whole, with neutral defaults. Extra is pasted after them, so
  // it must begin with a comma and may name a key a second time. Tests rely on the later one
  // counting: PushTicker sends Ticker 0 and then its own value, and the buff tests override ItemId
  // the same way.
  void PushContest(std::int64_t start, std::int64_t end, std::int64_t showEnd, std::string extra = {}) {
    bed_.Push("MiningNotify", "{\"SeasonID\": 1, \"StartTime\": " + std::to_string(start) +
                                  ", \"EndTime\": " + std::to_string(end) + ", \"ShowEndTime\": " + std::to_string(showEnd) +
                                  ", \"Ticker\": 0, \"ItemId\": 0, \"ExtraAddRate\": 0, \"ExtraAddStartTime\": 0, "
                                  "\"ExtraAddEndTime\": 0, \"Value\": 0" +
                                  extra + "}");
  }
  static std::string Text(platform::GObject* o) {
    auto* t = dynamic_cast<platform::GTextField*>(o);
    return t ? t->Text() : "<none>";
  }
  static std::string Number(LodeItem* item) { return item && item->_number ? item->_number->Text() : "<none>"; }
  static std::vector<std::string> Numbers(platform::GList* list) {
    std::vector<std::string> out;
    for (int i = 0; list && i < list->NumItems(); ++i) out.push_back(Number(dynamic_cast<LodeItem*>(list->GetItemAt(i))));
    return out;
  }

  home::HomeTestBed bed_;
  core::TimeSpan zone_;
  int serverZone_ = 0;
  std::vector<std::int32_t> saved_;
  std::vector<std::int32_t> saved2_;
  std::vector<std::int32_t> savedCost_;

  // The fight screen of a pit, opened as a pit cell's tap does.
  std::shared_ptr<LodeFightDialog> OpenFight(std::int32_t id, std::int32_t slot, std::int32_t index) {
    LodeHelper::GoFight(id, slot, index);
    auto fight = Visible<LodeFightDialog>(LodeFightDialog::DialogName);
    bed_.StepFrames(2);
    return fight;
  }
  // A contest running from 16:00 to 18:00 with its results shown until 19:00. Ticker is the number
  // of fights already made, so with 3 free fights a ticker of 1 leaves two and a ticker of 3
  // leaves none.
  void PushTicker(std::int32_t ticker) {
    PushContest(kScreenNow - 3600, kScreenNow + 3600, kScreenNow + 7200, ", \"Ticker\": " + std::to_string(ticker));
  }
  // Each plan holds one hero of its own, so a hero's uid tells which plan a screen is showing: h1
  // means plan 3, h2 plan 4 and h3 plan 11. The heroes are pushed first, so the plans name heroes
  // that exist.
  void SavePlans() {
    bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 11, 1, 0, 700) + ", " +
                                hero::HeroTestBed::Hero("h2", 11, 1, 0, 500) + ", " +
                                hero::HeroTestBed::Hero("h3", 11, 1, 0, 300) + "]}");
    bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 3, "HeroUidList": ["h1"]},
                                                            {"PlanID": 4, "HeroUidList": ["h2"]},
                                                            {"PlanID": 11, "HeroUidList": ["h3"]}]})");
  }
  // The requests come back decoded and in sending order, so back() is the latest one. Callers
  // check for an empty vector first, because back() on one is undefined.
  template <class M>
  std::vector<M> SentOf(std::string_view name) {
    return net::SentOf<M>(bed_.Game(), name);
  }
};

// One mine of quality 5 (2 slots), one of 4 (3 slots), two of 3 and one of 1 with the lowest id.
TEST_F(LodeScreensTest, TheMapPlacesSlotsByQualityAndNumbersThemInOrder) {
  auto main = OpenMain();
  ASSERT_TRUE(main && main->_slot);
  // Slots are pushed out of order on purpose: slot 2 before slot 1 for mine 9, and slot 3 first
  // for mine 8. The expectations below then hold only if the map sorts the slots itself.
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" + LodeTestBed::Pit(9, 2, 0, "") + ", " +
                                    LodeTestBed::Pit(9, 1, 0, "1001") + ", " + LodeTestBed::Pit(8, 3, 0, "") + ", " +
                                    LodeTestBed::Pit(8, 1, 0, "") + ", " + LodeTestBed::Pit(8, 2, 0, "") + ", " +
                                    LodeTestBed::Pit(6, 1, 0, "") + ", " + LodeTestBed::Pit(5, 1, 0, "") + ", " +
                                    LodeTestBed::Pit(2, 1, 0, "") + ", " + LodeTestBed::Pit(2, 2, 0, "") + ", " +
                                    LodeTestBed::Pit(3, 1, 0, "") + "]}");
  LodeList& map = *main->_slot;
  ASSERT_NE(map._icon1, nullptr);
  EXPECT_EQ(map._icon1->Slot, 1) << "the lowest slot of the quality-5 mine";
  EXPECT_EQ(Number(map._icon1), "1");
  EXPECT_EQ(map._icon1->_me->SelectedIndex(), 1) << "the player holds a pit there";
  // The two labels are joined, so "23" checks in one go that the cells read 2 and 3 in that order,
  // following the 1 of the quality-5 cell.
  EXPECT_EQ(Number(map._icon2[0]) + Number(map._icon2[1]), "23");
  EXPECT_EQ(map._icon2[1]->Slot, 2) << "the third slot is not shown";
  EXPECT_EQ(Numbers(map._type3list), (std::vector<std::string>{"4", "5"}));
  EXPECT_EQ(map.Qua3[0].Id, 6) << "mines in descending id";
  // Numbering runs on through the qualities: 1 for the quality-5 cell, 2 and 3 for quality 4, 4
  // and 5 for the two quality-3 mines, and therefore 6 and 7 for the two slots of mine 2.
  EXPECT_EQ(Numbers(map._type4list), (std::vector<std::string>{"6", "7"}));
  EXPECT_EQ(map.Qua1_2.size(), 2u) << "mine 3 without a row is not shown";
  EXPECT_TRUE(map._BgCell.contains(-1));

  // A quality-1 mine with a higher id than the quality-3 mines takes its offset before them.
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" + LodeTestBed::Pit(8, 1, 0, "") + ", " +
                                    LodeTestBed::Pit(8, 2, 0, "") + ", " + LodeTestBed::Pit(6, 1, 0, "") + ", " +
                                    LodeTestBed::Pit(7, 1, 0, "") + "]}");
  // Both lists are expected to start at 4. Mine 7 is reached before mine 6 because of its higher
  // id, at a point where no quality-3 slot has been counted, so its cell follows the three numbers
  // kept for the upper cells, and so does mine 6's.
  EXPECT_EQ(Numbers(map._type4list), (std::vector<std::string>{"4"}));
  EXPECT_EQ(Numbers(map._type3list), (std::vector<std::string>{"4"}));

  // Each fill numbers afresh: without a quality-4 mine the lists start at 1.
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" + LodeTestBed::Pit(6, 1, 0, "") + "]}");
  EXPECT_EQ(Numbers(map._type3list), (std::vector<std::string>{"1"}));
}

TEST_F(LodeScreensTest, TheEndHourIsTheContestsHourOnItsLastDayAndThePlayTimeOnOthers) {
  auto main = OpenMain();
  ASSERT_TRUE(main);
  // Today 18:00 is the contest's end.
  PushContest(kScreenNow - 86400, kScreenNow + 3600, kScreenNow + 7200);
  // 17:00 plus 3600 seconds is 18:00, and that day is the contest's last, so the contest's own
  // hour replaces the 22 of MiningPlayTime.
  EXPECT_EQ(main->endHour, 18);
  // The helper has no end hour of its own to offer here: it gives the open main screen's value,
  // which is why closing that screen further down changes its answer.
  EXPECT_EQ(LodeHelper::EndHour(), 18);
  EXPECT_EQ(main->_page->SelectedIndex(), 0) << "running";
  EXPECT_EQ(main->_state->SelectedIndex(), 1);
  // Ending tomorrow: today's window ends at MiningPlayTime[1].
  PushContest(kScreenNow - 86400, kScreenNow + 86400, kScreenNow + 90000);
  EXPECT_EQ(main->endHour, 22);
  // At 18:30 the window is open only while the main screen says it ends at 22, not at 18.
  SetNow(kScreenNow + 5400);
  EXPECT_TRUE(LodeHelper::InPlayWindow());
  SetNow(kScreenNow + 5 * 3600 + 1800);  // 22:30: the whole end hour belongs to the window
  EXPECT_TRUE(LodeHelper::InPlayWindow());
  // 23:00 is the first moment past the end hour. Together with the 22:30 check this pins the edge
  // of the window to the hour number and not to 22:00 sharp.
  SetNow(kScreenNow + 6 * 3600);
  EXPECT_FALSE(LodeHelper::InPlayWindow());
  main->Close();
  bed_.StepFrames(3);
  EXPECT_EQ(LodeHelper::EndHour(), 24) << "no main screen";
}

TEST_F(LodeScreensTest, BeforeTheStartAndAfterTheEndTheScreenCountsDownOnPageOne) {
  auto main = OpenMain();
  ASSERT_TRUE(main);
  // The start lies ten minutes ahead, so the screen is on the waiting page and has no closing text
  // yet.
  PushContest(kScreenNow + 600, kScreenNow + 3600, kScreenNow + 7200);
  EXPECT_EQ(main->_page->SelectedIndex(), 1);
  EXPECT_EQ(Text(main->_showtime), "");
  // Ended an hour ago but still on show for two more hours. Page 1 is shared with the time before
  // the start; the text tells the two apart.
  PushContest(kScreenNow - 7200, kScreenNow - 3600, kScreenNow + 7200);
  EXPECT_EQ(main->_page->SelectedIndex(), 1);
  EXPECT_EQ(Text(main->_showtime), "ActivityFinish");
  PushContest(0, 0, 0);
  EXPECT_EQ(main->_state->SelectedIndex(), 0) << "no contest scheduled";
}

// Before a start this week the play time is the text of the latest season at or below the
// player's, and no later than the mines' last season (9 here): a season near the int's end once
// counted down to the texts one lookup at a time.
TEST_F(LodeScreensTest, ThePlayTimeTextIsTheLatestSeasonsUpToTheMinesLastSeason) {
  // Texts exist for seasons 1, 3 and 12 only. The gaps make the search downwards visible, and 12
  // lies above the mines' last season 9, so it must never be chosen.
  player::LoadCsvText(config::SystemTipTable::Instance(),
                      "Name,Content\nstring,string\nn,c\n,\nLodePlayTimeSeason1,first\nLodePlayTimeSeason3,third\n"
                      "LodePlayTimeSeason12,twelfth\n");
  player::SessionPlayer::Install();  // the season comes from the profile, as at start-up
  auto main = OpenMain();
  ASSERT_TRUE(main);
  const struct {
    std::int32_t season;
    const char* text;
  } cases[] = {{1, "first"}, {2, "first"}, {5, "third"}, {12, "third"}, {2147483647, "third"}, {0, ""}, {-2147483647 - 1, ""}};
  std::int64_t start = kScreenNow + 600;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    // The season arrives through the player's profile. It is pushed before the contest, since the
    // contest push is what makes the screen read it.
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": )" + std::to_string(c.season) + "}}");
    PushContest(++start, kScreenNow + 3600, kScreenNow + 7200);  // a changed contest draws the screen again
    ASSERT_EQ(main->_page->SelectedIndex(), 1);
    EXPECT_EQ(Text(main->_playtime), c.text);
  }
  // The table and the installed player hook outlive the test, so both are removed here. Later
  // tests would otherwise see these texts and this season.
  config::SystemTipTable::Instance().Unload();
  net::SessionHooks::SetPlayer(nullptr);
}

TEST_F(LodeScreensTest, TheBuffButtonShowsTheActiveBuffOrItsPlainText) {
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,@Name,Type,Quality,Value1\nint32,string,ItemType,int32,int32\n"
                      "id,name,type,quality,v\n,,,,\n7051,Buff,2,4,500\n");
  auto main = OpenMain();
  ASSERT_TRUE(main && main->_buff);
  EXPECT_EQ(main->_buff->_state->SelectedIndex(), 0);
  // The extra keys name item 7051 and an end ten minutes ahead. Both are needed for the active
  // page: the item gives the bonus, the end time says it is still running.
  PushContest(kScreenNow - 3600, kScreenNow + 3600, kScreenNow + 7200,
              ", \"ItemId\": 7051, \"ExtraAddEndTime\": " + std::to_string(kScreenNow + 600));
  EXPECT_EQ(main->_buff->_state->SelectedIndex(), 1);
  // Value1 of the item is counted in thousandths, so the row's 500 shows as 50%.
  EXPECT_EQ(Text(main->_buff->_text), "50%");
  config::ItemTable::Instance().Unload();
}

// The buff button's title reads "buff" without a buff and counts down the active one's time.
TEST_F(LodeScreensTest, TheBuffButtonsTitleReadsBuffOrCountsDownTheActiveBuff) {
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,@Name,Type,Quality,Value1\nint32,string,ItemType,int32,int32\n"
                      "id,name,type,quality,v\n,,,,\n7051,Buff,2,4,500\n");
  auto main = OpenMain();
  ASSERT_TRUE(main && main->_buff && main->_buff->_title);
  EXPECT_EQ(Text(main->_buff->_title->Content()), "buff") << "no buff";
  // Pushing the contest again with a running buff has to switch the title from the plain word to a
  // countdown. The exact wording of the countdown belongs to the title's widget, so the checks ask
  // only for a text that is neither "buff" nor empty.
  PushContest(kScreenNow - 3600, kScreenNow + 3600, kScreenNow + 7200,
              ", \"ItemId\": 7051, \"ExtraAddEndTime\": " + std::to_string(kScreenNow + 600));
  bed_.StepFrames(2);
  const std::string running = Text(main->_buff->_title->Content());
  EXPECT_NE(running, "buff") << "the active buff's time left";
  EXPECT_FALSE(running.empty());
  // One second past the buff's end, with no push from the server. The button must return to its
  // plain state by itself in the frames that follow.
  SetNow(kScreenNow + 601);
  bed_.StepFrames(3);
  EXPECT_EQ(main->_buff->_state->SelectedIndex(), 0) << "the buff ended";
  EXPECT_EQ(Text(main->_buff->_title->Content()), "buff");
  config::ItemTable::Instance().Unload();
}

TEST_F(LodeScreensTest, RecordRowsShowTheOpponentsLaterMineAndRefuseAProtectedPit) {
  auto main = OpenMain();
  // The opponent 2001 holds pits in two slots; the later slot in the list wins.
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" + LodeTestBed::Pit(6, 1, 1, "2001") + ", " +
                                    LodeTestBed::Pit(8, 1, 0, "2001", "", "\"ProtectTime\": " + std::to_string(kScreenNow + 60)) +
                                    "]}");
  SetNow(kScreenNow);
  pbproto::CombatRecordInfo record;
  record.CombatType = pbproto::CombatType::Mining;
  // Both player entries are optional in the message, so they are created before their uid is
  // filled in. The player is the attacker here, which makes 2001 the opponent whose pit the row
  // shows.
  record.AttackPlayerInfo.emplace();
  record.AttackPlayerInfo->PlayerUid = "1001";
  record.DefensePlayerInfo.emplace();
  record.DefensePlayerInfo->PlayerUid = "2001";
  // A bare row with one text field stands for the package's record cell. The name num3 must match,
  // because the renderers are handed only the row and write into its child.
  auto row = std::make_shared<platform::GComponent>();
  auto num3 = std::make_shared<platform::GTextField>();
  num3->SetName("num3");
  row->AddChild(num3);
  LodeViewHelper::OnRecordValueRender(record, *row);
  EXPECT_EQ(num3->Text(), "Silver");
  // The rendered field also reacts to a tap. Since the opponent's pit is protected for another 60
  // seconds, the tap ends in a tip and not in a visit to the pit.
  EXPECT_TRUE(num3->FireClick());
  bed_.StepFrames(3);
  ASSERT_FALSE(home::HomeTestBed::Tips().empty());
  EXPECT_EQ(home::HomeTestBed::Tips().back(), "LodeInProtect");
  // A two-page controller without an owner is enough to watch the protection mark: page 1 while
  // the opponent's pit is protected, page 0 otherwise.
  platform::Controller protect(nullptr, "protect", {"off", "on"});
  LodeViewHelper::OnTimeRenderRender(record, nullptr, &protect);
  EXPECT_EQ(protect.SelectedIndex(), 1);

  // An opponent without any pit. The same row and controller are used again, so this also checks
  // that a redraw replaces the earlier mine name and switches the mark off.
  record.DefensePlayerInfo->PlayerUid = "2999";
  LodeViewHelper::OnRecordValueRender(record, *row);
  EXPECT_EQ(num3->Text(), "None");  // the sample text of "NULLValue"
  LodeViewHelper::OnTimeRenderRender(record, nullptr, &protect);
  EXPECT_EQ(protect.SelectedIndex(), 0);

  pbproto::CombatRecordPlayerInfo plate;
  plate.Force = 123456;
  LodeViewHelper::OnScoreValueRender(plate, *row);
  // The field still holds "None" from the previous step, so any other text proves that the power
  // was written. How the number is shortened is left to the text helper.
  EXPECT_NE(num3->Text(), "None");
}

// The main screen's entries open the contest's screens by their rows; a refresh closes them again.
TEST_F(LodeScreensTest, TheMainScreensEntriesOpenTheContestsScreensAndARefreshClosesThem) {
  auto main = OpenMain();
  ASSERT_TRUE(main && main->_buff && main->_buff->Content() && main->_gift && main->_group);
  // The screens are opened one after another without closing the earlier ones, so all three are
  // open when Refresh runs and its effect on each can be told apart.
  EXPECT_TRUE(main->_buff->Content()->FireClick());
  EXPECT_NE(Visible<LodeBuffDialog>(LodeBuffDialog::DialogName), nullptr);
  ASSERT_TRUE(main->_gift->Content() && main->_gift->Content()->FireClick());
  EXPECT_NE(Visible<LodeCashDialog>(LodeCashDialog::DialogName), nullptr);
  ASSERT_TRUE(main->_group->Content() && main->_group->Content()->FireClick());
  EXPECT_NE(Visible<LodeTeamDialog>(LodeTeamDialog::DialogName), nullptr);
  // Refresh closes the buff and team screens as children of the main screen. The frames afterwards
  // let the closing finish before the lookups.
  main->Refresh();
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Dialog<LodeBuffDialog>(LodeBuffDialog::DialogName), nullptr);
  EXPECT_EQ(bed_.Dialog<LodeTeamDialog>(LodeTeamDialog::DialogName), nullptr);
  EXPECT_NE(bed_.Dialog<LodeCashDialog>(LodeCashDialog::DialogName), nullptr) << "the gift shop is not a child screen";
}

TEST_F(LodeScreensTest, FreeFightsLeftHideTheCostAndNameTheButtonFree) {
  // The ticker and the pit are pushed before the screen is opened, so its first drawing already
  // has them: one fight made of three free ones, and a pit held by player 2001.
  PushTicker(1);
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" + LodeTestBed::Pit(6, 1, 0, "2001", "c") + "]}");
  auto fight = OpenFight(6, 1, 0);
  ASSERT_TRUE(fight && fight->_fightcost && fight->_fightcost->Content());
  EXPECT_EQ(fight->_type->SelectedIndex(), 0) << "another player's pit";
  EXPECT_FALSE(fight->_fightcost->Content()->Visible());
  EXPECT_EQ(fight->_fight->Title(), player::UITextHelper::GetStr("FreeName"));
  EXPECT_TRUE(fight->enoughFight);
  EXPECT_NE(Text(fight->_freeTime), "");
  // No free fight left: the cost shows and the 10 gold it asks are not owned.
  PushTicker(3);
  EXPECT_TRUE(fight->_fightcost->Content()->Visible());
  EXPECT_EQ(Text(fight->_freeTime), "");
  EXPECT_FALSE(fight->enoughFight);
  EXPECT_TRUE(fight->_fight->Grayed());
  // A count of fights at the int's low end leaves free fights held at its top.
  PushTicker(std::numeric_limits<std::int32_t>::min());
  EXPECT_FALSE(fight->_fightcost->Content()->Visible());
}

// The occupant's power is the held sum of its heroes' powers: two at the int64's end stay there.
TEST_F(LodeScreensTest, TheOccupantsPowerIsAHeldSum) {
  PushTicker(1);
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" +
                                    LodeTestBed::Pit(6, 1, 0, "2001", "c",
                                                     "\"battlePlan\": {\"PlanID\": 4, \"heroList\": [{\"Force\": "
                                                     "9223372036854775807}, {\"Force\": 5}]}") +
                                    "]}");
  auto fight = OpenFight(6, 1, 0);
  ASSERT_TRUE(fight && fight->_enemy && fight->_enemy->_fight);
  // The largest int64 plus 5 would wrap to a negative number. Comparing with the helper's text for
  // the maximum shows that the sum stops there, whatever format the helper uses.
  EXPECT_EQ(fight->_enemy->_fight->Text(), player::UITextHelper::GetFight(std::numeric_limits<std::int64_t>::max()));
}

// The occupant's wall skills open from the wall button only once the player has scouted the pit.
TEST_F(LodeScreensTest, TheOccupantsWallSkillsOpenOnlyOnceThePitIsScouted) {
  // The dialog needs both a template row and a registered type before it can open. Without them
  // the first half of the test would pass for the wrong reason, as no click could ever open it.
  ui::UITemplateRow row;
  row.Name = "WallSkillDialog";
  row.Package = {"Lode"};
  row.Component = "bg2";  // an empty component: only the open counts here
  row.Layer = ui::DialogLayer::Popop;
  login::LoginTestBed::AddRow(row);
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<home::WallSkillDialog>("WallSkillDialog")});
  PushTicker(1);
  // The same plan goes into both pushes, so the DetectionList of the second is the only difference
  // between the refused click and the accepted one.
  const std::string plan = "\"battlePlan\": {\"PlanID\": 4, \"WallSkillList\": [7]}";
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" + LodeTestBed::Pit(6, 1, 0, "2001", "c", plan) + "]}");
  auto fight = OpenFight(6, 1, 0);
  ASSERT_TRUE(fight && fight->_enemy && fight->_enemy->_wall);
  auto walls = [this] { return bed_.Dialog<home::WallSkillDialog>("WallSkillDialog"); };
  EXPECT_TRUE(fight->_enemy->_wall->FireClick());
  bed_.StepFrames(3);
  EXPECT_EQ(walls(), nullptr) << "not scouted yet";
  // With isInit false the push updates the one pit and leaves the rest in place. The list names
  // 1001, the player's own uid, which is what counts as having scouted.
  bed_.Push("MiningSlotNotify", "{\"isInit\": false, \"infoList\": [" +
                                    LodeTestBed::Pit(6, 1, 0, "2001", "c", "\"DetectionList\": [\"1001\"], " + plan) + "]}");
  bed_.StepFrames(2);
  EXPECT_TRUE(fight->_enemy->_wall->FireClick());
  EXPECT_NE(Visible<home::WallSkillDialog>("WallSkillDialog"), nullptr);
  // The dialog is closed before the test ends, so that it does not stay open over what follows.
  ui::UIHelper::CloseDialog("WallSkillDialog", true);
  bed_.StepFrames(2);
}

// Season 3's group [3, 4, 11] with plan 4 in a pit offers positions 1 and 3; the second entry
// sends plan 11.
TEST_F(LodeScreensTest, TheLineUpsOfferedAreTheGroupsPlansInNoPitAndTheChosenOneIsSent) {
  player::SessionPlayer::Install();  // the season comes from the profile, as at start-up
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "level": 12, "seasonID": 3}})");
  SavePlans();
  PushTicker(0);
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" +
                                    LodeTestBed::Pit(6, 1, 0, "2001", "c",
                                                     "\"TotalNum\": 12345, \"StartTime\": " + std::to_string(kScreenNow) +
                                                         ", \"EndTime\": " + std::to_string(kScreenNow + 600)) +
                                    ", " + LodeTestBed::Pit(5, 1, 0, "1001", "", "\"battlePlan\": {\"PlanID\": 4}") + "]}");
  // The clock is put back to 17:00 just before opening, so the pit's ten minutes begin exactly
  // when the screen draws.
  SetNow(kScreenNow);
  auto fight = OpenFight(6, 1, 0);
  ASSERT_TRUE(fight && fight->_me);
  MeInfo& me = *fight->_me;
  ASSERT_EQ(me.ShowGroup.size(), 2u);
  EXPECT_EQ(me.ShowGroup[0].PlanID, 3);
  EXPECT_EQ(me.ShowGroup[1].PlanID, 11);
  EXPECT_EQ(me._check->SelectedIndex(), 0);
  EXPECT_EQ(fight->_lootCount, 2469) << "12345 x 200 / 1000";
  ASSERT_TRUE(me._combo);
  // Index 1 counts within the offered line-ups, not within the season's group: the group's second
  // plan is 4, but the second one offered is 11, as hero h3 shows.
  me._combo->Pick(1);
  EXPECT_EQ(me.curIndex, 1);
  ASSERT_EQ(me.heroList.size(), 1u);
  EXPECT_EQ(me.heroList[0].HeroUid, "h3");

  // A refill that offers fewer line-ups than the kept choice falls back to the first.
  const std::string pit52 =
      "{\"isInit\": false, \"infoList\": [" + LodeTestBed::Pit(5, 2, 0, "1001", "", "\"battlePlan\": {\"PlanID\": 11}") + "]}";
  bed_.Push("MiningSlotNotify", pit52);
  ASSERT_EQ(me.ShowGroup.size(), 1u);
  EXPECT_EQ(me.curIndex, 0);
  EXPECT_EQ(me.Chosen()->PlanID, 3);
  // Emptying that pit frees plan 11 again. The choice does not jump back with it, which is why the
  // second entry is picked once more below.
  bed_.Push("MiningSlotNotify", "{\"isInit\": false, \"infoList\": [" + LodeTestBed::Pit(5, 2, 0, "") + "]}");
  ASSERT_EQ(me.ShowGroup.size(), 2u);

  me._combo->Pick(1);
  // This switch is static and survives the screen, so it is set back to false at the end of the
  // test. Left on, it would suppress the question in other tests too.
  LodeFightDialog::SetSelect(true);  // no line-up question
  EXPECT_TRUE(fight->_fight->FireClick());
  ASSERT_TRUE(bed_.StepUntil([&] {
    // Requests of other kinds use the same message, so waiting for any MiningRequest is not
    // enough. The emptiness test comes first to protect the call of back().
    return !SentOf<pbproto::MiningRequest>("MiningRequest").empty() &&
           SentOf<pbproto::MiningRequest>("MiningRequest").back().reqType == pbproto::MiningReqType::MiningReqBattle;
  }));
  EXPECT_EQ(SentOf<pbproto::MiningRequest>("MiningRequest").back().PlanID(), 11);
  LodeFightDialog::SetSelect(false);
  net::SessionHooks::SetPlayer(nullptr);
}

TEST_F(LodeScreensTest, TheOwnPitsButtonRecallsAndTheInfoPopupClosesOnTheNextTap) {
  PushTicker(3);
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" +
                                    LodeTestBed::Pit(6, 1, 0, "1001", "", "\"battlePlan\": {\"PlanID\": 3}") + "]}");
  auto fight = OpenFight(6, 1, 0);
  ASSERT_TRUE(fight);
  EXPECT_EQ(fight->_type->SelectedIndex(), 2);
  // No free fight is left and the cost cannot be paid, yet the button stays active: in the
  // player's own pit it recalls the team, and a recall does not depend on fights.
  EXPECT_FALSE(fight->_fight->Grayed());
  EXPECT_EQ(fight->_me->_check->SelectedIndex(), 2);

  // The finger goes down on the info button (the stage sees the touch first) and its tap opens
  // the popup; the next touch anywhere, a frame later, closes it.
  FingerTap(*fight->_infoBtn);
  EXPECT_EQ(fight->_info->SelectedIndex(), 1);
  EXPECT_EQ(Text(fight->_num1), "0%");
  // The frame in between matters. The popup closes on a touch of a later frame than the one that
  // opened it, otherwise the opening tap would close it at once.
  bed_.StepFrames(1);
  FingerDown(*fight->Content);
  EXPECT_EQ(fight->_info->SelectedIndex(), 0);

  // The same button that would start a fight in another player's pit sends MiningReqDraw here, and
  // the screen closes after it.
  EXPECT_TRUE(fight->_fight->FireClick());
  ASSERT_TRUE(bed_.StepUntil([&] {
    return !SentOf<pbproto::MiningRequest>("MiningRequest").empty() &&
           SentOf<pbproto::MiningRequest>("MiningRequest").back().reqType == pbproto::MiningReqType::MiningReqDraw;
  }));
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Dialog<LodeFightDialog>(LodeFightDialog::DialogName), nullptr) << "the screen closed";
}

// Builds a full push for slot 1 of mine 6 with five pits, indices 0 to 4. Index 1 belongs to
// player 2001 and is protected until 17:01, index 4 belongs to the player, and the others are
// free. The argument holds extra JSON fields for the player's pit, without a leading comma, and
// may be empty.
std::string FivePits(std::string_view ownExtra) {
  std::string list;
  for (int i = 0; i < 5; ++i) {
    const std::string pit = i == 4 ? LodeTestBed::Pit(6, 1, i, "1001", "c", ownExtra)
                                   : LodeTestBed::Pit(6, 1, i, i == 1 ? "2001" : "", i == 1 ? "d" : "",
                                                      i == 1 ? "\"ProtectTime\": " + std::to_string(kScreenNow + 60) : "");
    list += (list.empty() ? "" : ", ") + pit;
  }
  return "{\"isInit\": true, \"infoList\": [" + list + "]}";
}

TEST_F(LodeScreensTest, ThePitScreenShowsThreeFixedCellsThenTheListAndScrollsToTheOwnPitOnce) {
  bed_.Push("MiningSlotNotify", FivePits("\"ProtectTime\": " + std::to_string(kScreenNow + 60)));
  SetNow(kScreenNow);
  // The pits are pushed and the clock is set before the screen opens, because the scroll to the
  // player's own pit happens once and needs the pit to be known by then.
  LodeHelper::ShowPit(6, 1);
  auto pit = Visible<PitDialog>(PitDialog::DialogName);
  ASSERT_TRUE(pit && pit->list);
  bed_.StepFrames(2);
  PitList& list = *pit->list;
  EXPECT_EQ(Text(pit->title), "Copper");
  ASSERT_TRUE(list.list);
  // Five pits less the three in the separate cells leave indices 3 and 4 for the list. The
  // player's pit, index 4, is therefore item 1 of the list, while scrolledTo holds the pit's
  // index.
  EXPECT_EQ(list.list->NumItems(), 2);
  EXPECT_TRUE(list.pits[2]->Visible());
  EXPECT_EQ(list.scrolledTo, 4) << "list item 1";
  EXPECT_EQ(list.pits[0]->state->SelectedIndex(), 1) << "a free pit";
  EXPECT_EQ(list.pits[1]->protect->SelectedIndex(), 1);
  // Another player's protected pit refuses; the player's own protected pit opens the fight screen.
  EXPECT_TRUE(list.pits[1]->FireClick());
  bed_.StepFrames(3);
  ASSERT_FALSE(home::HomeTestBed::Tips().empty());
  EXPECT_EQ(home::HomeTestBed::Tips().back(), "LodeInProtect");
  auto* own = dynamic_cast<PitItem*>(list.list->GetItemAt(1));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->me->SelectedIndex(), 1);
  EXPECT_TRUE(own->FireClick());
  EXPECT_NE(Visible<LodeFightDialog>(LodeFightDialog::DialogName), nullptr);

  // A slot of two pits: the third fixed cell hides, the list is empty; the scroll is not redone.
  bed_.Push("MiningSlotNotify",
            "{\"isInit\": true, \"infoList\": [" + LodeTestBed::Pit(6, 1, 0, "") + ", " + LodeTestBed::Pit(6, 1, 1, "") + "]}");
  EXPECT_FALSE(list.pits[2]->Visible());
  EXPECT_EQ(list.list->NumItems(), 0);
  EXPECT_EQ(list.scrolledTo, 4);
}

TEST_F(LodeScreensTest, APitsProtectionMarkGoesWhenItsCountdownEnds) {
  bed_.Push("MiningSlotNotify", FivePits(""));
  SetNow(kScreenNow);
  LodeHelper::ShowPit(6, 1);
  auto pit = Visible<PitDialog>(PitDialog::DialogName);
  ASSERT_TRUE(pit && pit->list && pit->list->pits[1]);
  bed_.StepFrames(2);
  EXPECT_EQ(pit->list->pits[1]->protect->SelectedIndex(), 1);
  // The protection ends at 17:01:00 and the clock goes one second past it. Nothing is pushed, so
  // the mark can only go through the cell's own countdown.
  SetNow(kScreenNow + 61);
  bed_.StepFrames(3);
  EXPECT_EQ(pit->list->pits[1]->protect->SelectedIndex(), 0);
}

// The mark button's page follows the marking permission; the click sends whatever the title (the
// server refuses a member without the permission); the clan's answer redraws it.
TEST_F(LodeScreensTest, TheMarkPageFollowsThePermissionAndTheClickLeavesItToTheServer) {
  // The table grants permission 10 to title 1 alone. The test moves the same member from title 0
  // to title 1, so one screen is seen without and then with the permission.
  player::LoadCsvText(config::ClanPermissionTable::Instance(),
                      "Title,Permission\nClanTitleType,ClanPermissionType\na,b\n,\n1,10\n");
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "ClanUid": "c-9"}})");
  // The key "titile" must keep this spelling: it is the name under which the member's title is
  // read, and the page checks below depend on it.
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001", "titile": 0}]})");
  bed_.Push("MiningSlotNotify", FivePits(""));
  LodeHelper::ShowPit(6, 1);
  auto pit = Visible<PitDialog>(PitDialog::DialogName);
  ASSERT_TRUE(pit);
  bed_.StepFrames(2);
  EXPECT_EQ(pit->markstate->SelectedIndex(), 0);
  pit->Mark->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Game().ReceivedOf("ClanMiningSetRequest").empty(); }))
      << "the click does not test the permission";
  EXPECT_TRUE(SentOf<pbproto::ClanMiningSetRequest>("ClanMiningSetRequest").at(0).mark);
  // Remembers how many mark requests exist after the first click. The next request then sits at
  // exactly this index, however many the first part produced.
  const std::size_t sentBefore = bed_.Game().ReceivedOf("ClanMiningSetRequest").size();
  bed_.StepFrames(3);
  // The local server does not test titles; a refusal leaves the clan without marks.
  bed_.Push("ClanMiningMarkNotify", R"({"isInit": true, "infoList": []})");

  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001", "titile": 1}]})");
  // The title's change is followed by a call of Refresh by hand. The mark changes further down are
  // checked without one, because the screen redraws by itself on those.
  pit->Refresh();
  EXPECT_EQ(pit->markstate->SelectedIndex(), 1);
  pit->Mark->FireClick();
  // Page 2 means the slot is marked. It is reached through the server's answer and not by the
  // click itself, hence the wait.
  ASSERT_TRUE(bed_.StepUntil([&] { return pit->markstate->SelectedIndex() == 2; }));
  EXPECT_TRUE(SentOf<pbproto::ClanMiningSetRequest>("ClanMiningSetRequest").at(sentBefore).mark);
  // Two other slots marked already: an unmarked slot cannot take a third.
  bed_.Push("ClanMiningMarkNotify", R"({"isInit": true, "infoList": [{"MiningID": 5, "Slot": 1, "Mark": true},
                                                                    {"MiningID": 2, "Slot": 1, "Mark": true}]})");
  EXPECT_EQ(pit->markstate->SelectedIndex(), 1);
  home::HomeTestBed::Tips().clear();
  pit->Mark->FireClick();
  bed_.StepFrames(3);
  ASSERT_FALSE(home::HomeTestBed::Tips().empty());
  EXPECT_EQ(home::HomeTestBed::Tips().back(), "MiningMarkFull");
  config::ClanPermissionTable::Instance().Unload();
}

TEST_F(LodeScreensTest, TeamsShowTheirPitAndForgetAPitTheyLost) {
  SavePlans();
  // This full push replaces the three heroes of SavePlans by h1 alone. Plan 4 still names h2, who
  // no longer exists, and that gives the second team its empty state.
  bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 11, 1, 0, 700) + "]}");
  bed_.Push("MiningSlotNotify", FivePits("\"battlePlan\": {\"PlanID\": 3}"));
  ui::UIHelper::OpenDialog<LodeTeamDialog>(LodeTeamDialog::DialogName).Forget();
  auto teams = Visible<LodeTeamDialog>(LodeTeamDialog::DialogName);
  ASSERT_TRUE(teams && teams->list);
  bed_.StepFrames(2);
  ASSERT_EQ(teams->list->NumItems(), 2) << "two line-ups before season 3";
  auto* first = dynamic_cast<LodeTeamItem*>(teams->list->GetItemAt(0));
  auto* second = dynamic_cast<LodeTeamItem*>(teams->list->GetItemAt(1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->state->SelectedIndex(), 0) << "occupying";
  EXPECT_EQ(first->infolist->NumItems(), 4);
  EXPECT_EQ(first->MiningId, 6);
  EXPECT_EQ(second->state->SelectedIndex(), 2) << "plan 4's hero h2 is gone";
  EXPECT_EQ(second->rolelist->NumItems(), 0);

  // The occupying team's recall button asks for the team back from its pit.
  const auto recalls = [&] {
    std::vector<pbproto::MiningRequest> out;
    for (const auto& req : SentOf<pbproto::MiningRequest>("MiningRequest")) {
      if (req.reqType == pbproto::MiningReqType::MiningReqDraw) out.push_back(req);
    }
    return out;
  };
  ASSERT_TRUE(first->callbackBtn);
  first->callbackBtn->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return recalls().size() == 1; }));
  EXPECT_EQ(recalls()[0].Id(), 6);

  // The pit is lost: the team forgets it and may be edited again.
  bed_.Push("MiningSlotNotify", "{\"isInit\": false, \"infoList\": [" + LodeTestBed::Pit(6, 1, 4, "2002") + "]}");
  // The cell is fetched again because the push redraws the list, and the item at this position
  // need not be the same object as before.
  first = dynamic_cast<LodeTeamItem*>(teams->list->GetItemAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->state->SelectedIndex(), 1);
  EXPECT_FALSE(first->miningPlayerInfo.has_value());
  EXPECT_EQ(first->infolist->NumItems(), 0);
  // Both recall buttons are pressed on the team without a pit. The count must stay at the one
  // recall made earlier, so neither button may remember the lost pit.
  for (platform::GButton* button : {first->callbackBtn, first->callbackBtn3}) {
    ASSERT_TRUE(button);
    button->FireClick();
  }
  bed_.StepFrames(3);
  EXPECT_EQ(recalls().size(), 1u) << "no recall of a lost pit";
}

// Adds what the buff screen needs on top of the base: an item table with two buff items, five
// pieces of 7051 and none of 7052, and an open main screen, which supplies today's end hour.
class LodeBuffScreenTest : public LodeScreensTest {
 protected:
  static constexpr std::int64_t k2010 = kScreenNow + 3 * 3600 + 600;  // 20:10
  void SetUp() override {
    LodeScreensTest::SetUp();
    // Installed after the base SetUp and removed again in TearDown before the base one runs, as
    // the rules hook is process-wide.
    ui::IUIItemRules::Install(std::make_shared<item::ItemUIRules>());  // the cost box, as at start-up
    // In these rows Value1 is the bonus in thousandths and Value2 the minutes one item lasts: both
    // items run 60 minutes, and 7051 gives the larger bonus.
    player::LoadCsvText(
        config::ItemTable::Instance(),
        "ID,@Name,Type,SubType,Quality,Value1,Value2,@Desc\nint32,string,ItemType,ItemSubType,int32,int32,int32,string\n"
        "id,name,type,sub,quality,v1,v2,desc\n,,,,,,,\n7051,Buff1,2,7050,4,500,60,More\n7052,Buff2,2,7050,4,300,60,Less\n");
    bed_.Push("ItemNotify", R"({"isInit": false, "infoList": [{"ItemUid": "b1", "ItemID": 7051, "Num": 5, "IsNew": false,
                                                              "ExtarParam": 0, "ExtraParam2": 0}]})");
    // The contest ends tomorrow: today's window ends at 22.
    OpenMain();
    PushBuff(0, 0);
  }
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    // The pending use is static and outlives the dialog. Left set, it could match a contest push
    // of a later test and bring a success tip there.
    LodeBuffDialog::pendingUse.reset();
    ui::IUIItemRules::Install(nullptr);
    LodeScreensTest::TearDown();
  }
  // Sends the whole contest each time with only the buff changed. An item and end of 0 mean no
  // buff. The contest always ends on the next day, so the end hour stays 22.
  void PushBuff(std::int32_t item, std::int64_t end) {
    PushContest(kScreenNow - 86400, kScreenNow + 86400, kScreenNow + 90000,
                ", \"ItemId\": " + std::to_string(item) + ", \"ExtraAddEndTime\": " + std::to_string(end));
  }
  // The list cell of the buff item.
  LodeBuffItem* Cell(std::int32_t itemId) {
    auto buff = bed_.Dialog<LodeBuffDialog>(LodeBuffDialog::DialogName);
    for (int i = 0; buff && buff->_list && i < buff->_list->NumItems(); ++i) {
      auto* cell = dynamic_cast<LodeBuffItem*>(buff->_list->GetItemAt(i));
      if (cell && cell->_itemId == itemId) return cell;
    }
    return nullptr;
  }
  std::string LastBoxTitle() {
    auto box = bed_.Dialog<quest::MsgDialog>("MsgDialog");
    return box ? box->title() : "<none>";
  }
  // Taps the open box's OK button through its control.
  void TapBoxOk() {
    auto box = bed_.Dialog<quest::MsgDialog>("MsgDialog");
    ASSERT_NE(box, nullptr);
    platform::GObject* ok = box->Content ? box->Content->GetChildByPath("widget.okBtn") : nullptr;
    ASSERT_NE(ok, nullptr);
    FingerTap(*ok);
  }
};

TEST_F(LodeBuffScreenTest, AUseIsSizedToTheEndOfTodaysWindowAndAChoicePastItWarns) {
  ui::UIHelper::OpenDialog<LodeBuffDialog>(LodeBuffDialog::DialogName).Forget();
  ASSERT_TRUE(Visible<LodeBuffDialog>(LodeBuffDialog::DialogName));
  SetNow(k2010);
  LodeBuffItem* cell = Cell(7051);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(LodeHelper::EndHour(), 22);
  EXPECT_EQ(cell->_state->SelectedIndex(), 0) << "owned, no buff active";
  // From 20:10 to 22:00 there are 110 minutes. One 60-minute item would leave 50 of them
  // uncovered, so the count is rounded up to 2.
  EXPECT_EQ(cell->MaxUse(), 2) << "110 minutes in 60-minute items";
  EXPECT_EQ(Cell(7052)->_state->SelectedIndex(), 1) << "not owned";
  // Two items would run until 22:10, past the window's end, which brings the warning title. One
  // item ends at 21:10 and gets the ordinary confirmation.
  cell->SendReq("b1", 7051, 2, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return LastBoxTitle() == "LodeForgetTtile"; }));
  cell->SendReq("b1", 7051, 1, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return LastBoxTitle() == "LodeForget1Ttile"; }));

  // The same buff running till 21:30: 30 minutes left to fill.
  PushBuff(7051, kScreenNow + 4 * 3600 + 1800);
  SetNow(k2010);
  cell = Cell(7051);
  EXPECT_EQ(cell->_state->SelectedIndex(), 2);
  EXPECT_EQ(cell->MaxUse(), 1);
  // Another buff running: this one replaces it from now.
  PushBuff(7052, kScreenNow + 4 * 3600 + 1800);
  SetNow(k2010);
  cell = Cell(7051);
  EXPECT_EQ(cell->_state->SelectedIndex(), 3);
  EXPECT_EQ(cell->MaxUse(), 2);
}

TEST_F(LodeBuffScreenTest, UseSuccessWaitsForTheContestPushThatBringsTheBuff) {
  ui::UIHelper::OpenDialog<LodeBuffDialog>(LodeBuffDialog::DialogName).Forget();
  ASSERT_TRUE(Visible<LodeBuffDialog>(LodeBuffDialog::DialogName));
  SetNow(k2010);
  LodeBuffItem* cell = Cell(7051);
  ASSERT_NE(cell, nullptr);
  cell->SendReq("b1", 7051, 1, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return LastBoxTitle() == "LodeForget1Ttile"; }));
  // Cleared just before the confirmation, so that the emptiness check after the request speaks
  // only about this use.
  home::HomeTestBed::Tips().clear();
  TapBoxOk();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Game().ReceivedOf("ItemUseRequest").empty(); }));
  bed_.StepFrames(3);
  // The server has received the request, yet the tip has to wait: the buff becomes real only with
  // the contest push below, which names the item and its end.
  EXPECT_TRUE(home::HomeTestBed::Tips().empty()) << "nothing granted yet";
  PushBuff(7051, k2010 + 3600);
  bed_.StepFrames(3);
  ASSERT_FALSE(home::HomeTestBed::Tips().empty());
  EXPECT_EQ(home::HomeTestBed::Tips().back(), "UseSuccess");
}

// A use whose buff arrives while the screen is closed brings no "UseSuccess" at a later opening,
// when some other change of the contest arrives.
TEST_F(LodeBuffScreenTest, AUseLeftBehindByAClosedScreenBringsNoSuccessTipLater) {
  ui::UIHelper::OpenDialog<LodeBuffDialog>(LodeBuffDialog::DialogName).Forget();
  auto buff = Visible<LodeBuffDialog>(LodeBuffDialog::DialogName);
  ASSERT_TRUE(buff);
  SetNow(k2010);
  LodeBuffItem* cell = Cell(7051);
  ASSERT_NE(cell, nullptr);
  cell->SendReq("b1", 7051, 1, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return LastBoxTitle() == "LodeForget1Ttile"; }));
  TapBoxOk();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Game().ReceivedOf("ItemUseRequest").empty(); }));
  buff->Close();
  // The test's own reference is dropped, so it cannot keep the closed dialog object alive while
  // the buff arrives.
  buff.reset();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<LodeBuffDialog>(LodeBuffDialog::DialogName); }));
  // The push that would have brought the success tip comes while no buff screen is open.
  PushBuff(7051, k2010 + 3600);
  bed_.StepFrames(3);

  ui::UIHelper::OpenDialog<LodeBuffDialog>(LodeBuffDialog::DialogName).Forget();
  ASSERT_TRUE(Visible<LodeBuffDialog>(LodeBuffDialog::DialogName));
  bed_.StepFrames(2);
  home::HomeTestBed::Tips().clear();
  // An unrelated change: one empty pit, with nothing about a buff. If the old use were still
  // pending, this could be the moment its tip appeared.
  bed_.Push("MiningSlotNotify", "{\"isInit\": false, \"infoList\": [" + LodeTestBed::Pit(6, 1, 0, "", "", "") + "]}");
  bed_.StepFrames(3);
  for (const std::string& tip : home::HomeTestBed::Tips()) EXPECT_NE(tip, "UseSuccess");
}

// The item table loaded again between the drawing of the buff cells and the use: the use reads
// the new load's minutes per item (30 now: two items end before 22:00, so the plain confirmation),
// and a buff item the new load no longer has can be used no more.
TEST_F(LodeBuffScreenTest, AUseAfterAReloadOfTheItemTableReadsTheNewRow) {
  ui::UIHelper::OpenDialog<LodeBuffDialog>(LodeBuffDialog::DialogName).Forget();
  ASSERT_TRUE(Visible<LodeBuffDialog>(LodeBuffDialog::DialogName));
  SetNow(k2010);
  LodeBuffItem* cell = Cell(7051);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->MaxUse(), 2);
  // The header rows are shared by both reloads, so the two tables differ only in their item rows.
  const std::string head =
      "ID,@Name,Type,SubType,Quality,Value1,Value2,@Desc\nint32,string,ItemType,ItemSubType,int32,int32,int32,string\n"
      "id,name,type,sub,quality,v1,v2,desc\n,,,,,,,\n";
  player::LoadCsvText(config::ItemTable::Instance(), head + "7051,Buff1,2,7050,4,500,30,More\n7052,Buff2,2,7050,4,300,60,Less\n");
  EXPECT_EQ(cell->MaxUse(), 4) << "110 minutes in 30-minute items";
  cell->SendReq("b1", 7051, 2, 0);
  EXPECT_TRUE(bed_.StepUntil([&] { return LastBoxTitle() == "LodeForget1Ttile"; }));

  // Now 7051 is missing from the table while the drawn cell still carries its id. A lookup that
  // finds nothing must give 0 items, and the button must then open neither a tip nor the use
  // dialog.
  player::LoadCsvText(config::ItemTable::Instance(), head + "7052,Buff2,2,7050,4,300,60,Less\n");
  EXPECT_EQ(cell->MaxUse(), 0);
  home::HomeTestBed::Tips().clear();
  ASSERT_NE(cell->_useBtn, nullptr);
  cell->_useBtn->FireClick();
  bed_.StepFrames(3);
  EXPECT_TRUE(home::HomeTestBed::Tips().empty());
  EXPECT_FALSE(bed_.Dialog<item::ItemUseDialog>("ItemUseDialog"));
}

// The gift and store tables loaded again between the drawing of the gift shop and a tap: the tap
// reads the new load's store row (a limit now reached tells "NoEnoughBuyNum" instead of paying),
// and a gift the new load no longer has does nothing.
TEST_F(LodeScreensTest, AGiftTapAfterAReloadReadsTheNewRows) {
  const std::string gifts =
      "ID,SystemType,Name,Type,Cost,Award,Count\nint32,ZoneSystemType,string,ZoneGiftType,list<int32>,list<int32>,int32\n"
      "i,s,n,t,c,a,n\n,,,,,,\n";
  const std::string stores =
      "GoodsID,StoreType,@Name,Price,PayAward,AdCount,LimitTimes,WxAdUid\n"
      "string,PayStoreType,string,int32,list<int32>,int32,int32,string\ng,s,n,p,a,c,l,w\n,,,,,,,\n";
  player::LoadCsvText(config::SystemGiftTable::Instance(), gifts + "504,1,Free,1,,,0\n");
  player::LoadCsvText(config::PayStoreTable::Instance(), stores + "504,1,Free,0,\"5;2\",0,0,\n");
  // One purchase of gift 504 is on record from the start. It does not matter while LimitTimes is
  // 0, which means no limit, but it uses up the limit of 1 that the reload brings.
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "504", "Count": 1, "ADCount": 0}]})");
  ui::UIHelper::OpenDialog<LodeCashDialog>(LodeCashDialog::DialogName).Forget();
  auto shop = Visible<LodeCashDialog>(LodeCashDialog::DialogName);
  ASSERT_TRUE(shop);
  bed_.StepFrames(2);
  auto* free = dynamic_cast<LodeCashDialogItem*>(shop->list->GetItemAt(0));
  ASSERT_TRUE(free && free->giftId == 504 && free->btnBuy && free->btnBuy->Content());

  // Only the limit differs in the new row. The cell is not redrawn, so the refusal proves that the
  // tap looks the row up again.
  player::LoadCsvText(config::PayStoreTable::Instance(), stores + "504,1,Free,0,\"5;2\",0,1,\n");
  home::HomeTestBed::Tips().clear();
  free->btnBuy->Content()->FireClick();
  bed_.StepFrames(3);
  EXPECT_TRUE(bed_.Game().ReceivedOf("PayStartRequest").empty());
  EXPECT_EQ(home::HomeTestBed::Tips(), std::vector<std::string>{"NoEnoughBuyNum"});

  // The new gift table has 503 in place of 504, while the cell still holds id 504. The tap must
  // end quietly, with neither a request nor a tip.
  player::LoadCsvText(config::SystemGiftTable::Instance(), gifts + "503,1,Open,2,\"1001;0\",\"5;1\",0\n");
  home::HomeTestBed::Tips().clear();
  free->btnBuy->Content()->FireClick();
  bed_.StepFrames(3);
  EXPECT_TRUE(bed_.Game().ReceivedOf("PayStartRequest").empty());
  EXPECT_TRUE(home::HomeTestBed::Tips().empty());
  config::SystemGiftTable::Instance().Unload();
  config::PayStoreTable::Instance().Unload();
}

TEST_F(LodeScreensTest, TheGiftShopPutsSoldOutGiftsLastAndCountsPurchases) {
  player::LoadCsvText(
      config::SystemGiftTable::Instance(),
      "ID,SystemType,Name,Type,Cost,Award,Count\nint32,ZoneSystemType,string,ZoneGiftType,list<int32>,list<int32>,int32\n"
      "i,s,n,t,c,a,n\n,,,,,,\n501,1,Video,1,,,0\n502,1,Gold,2,\"1001;10\",\"5;1;6;2\",1\n503,1,Open,2,\"1001;0\",\"5;1\",0\n"
      "504,1,Free,1,,,0\n");
  // The two goods cover the special limits: -1 for 501 leaves it obtainable by video only, with
  // one claim allowed, and 0 for 504 sets no limit at all.
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,StoreType,@Name,Price,PayAward,AdCount,LimitTimes,WxAdUid\nstring,PayStoreType,string,int32,list<"
                      "int32>,int32,int32,string\n"
                      "g,s,n,p,a,c,l,w\n,,,,,,,\n501,1,Video,100,\"5;1\",1,-1,ad-1\n504,1,Free,0,\"5;2\",0,0,\n");
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "501", "Count": 0, "ADCount": 1}]})");
  bed_.Push("PlayerGiftNotify", R"({"isInit": true, "infoList": [{"ID": 502, "Num": 1}]})");
  // Looks the row up at each call, so no pointer into the table is kept across the reloads of this
  // test.
  const auto row = [](std::int32_t id) { return config::SystemGiftTable::Instance().Get(id); };
  EXPECT_TRUE(LodeCashDialog::NoBuyNum(*row(501))) << "a video-only good with its claims used up";
  EXPECT_TRUE(LodeCashDialog::NoBuyNum(*row(502)));
  EXPECT_FALSE(LodeCashDialog::NoBuyNum(*row(503))) << "Count 0 never sells out";
  EXPECT_FALSE(LodeCashDialog::NoBuyNum(*row(504)));
  ui::UIHelper::OpenDialog<LodeCashDialog>(LodeCashDialog::DialogName).Forget();
  auto shop = Visible<LodeCashDialog>(LodeCashDialog::DialogName);
  ASSERT_TRUE(shop);
  bed_.StepFrames(2);
  std::vector<std::int32_t> order;
  for (std::int32_t id : shop->giftIds) order.push_back(id);
  // Gifts that can still be had come first and sold-out ones last, each group in the table's id
  // order: 503 and 504, then 501 with its claim used and 502 bought once out of once.
  EXPECT_EQ(order, (std::vector<std::int32_t>{503, 504, 501, 502}));
  auto* open = dynamic_cast<LodeCashDialogItem*>(shop->list->GetItemAt(0));
  ASSERT_TRUE(open);
  EXPECT_EQ(Text(open->costNum), "") << "no counter without a limit";
  auto* free = dynamic_cast<LodeCashDialogItem*>(shop->list->GetItemAt(1));
  ASSERT_TRUE(free && free->btnBuy);
  ASSERT_TRUE(free->btnBuy->Content());
  EXPECT_EQ(free->btnBuy->Content()->Title(), player::UITextHelper::GetStr("FreeName"));
  // The free good goes through the cash flow at price 0.
  free->btnBuy->Content()->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Game().ReceivedOf("PayStartRequest").empty(); }));
  EXPECT_EQ(SentOf<pbproto::PayStartRequest>("PayStartRequest").back().payType, pbproto::PayType::PayDefault);
  // A good not sold for cash goes straight to the video path; with the month card no video plays
  // and the claim is asked for at once (the server grants and counts it).
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": []})");
  bed_.Push("MonthCardNotify",
            "{\"isInit\": true, \"infoList\": [{\"ID\": " + std::to_string(config::ClientParameterTable::MonthCardId) +
                ", \"ExpireDay\": 1, \"ExpireTime\": 0, \"IsDraw\": false}]}");
  shop->Refresh();
  LodeCashDialogItem* video = nullptr;
  // The cell is searched by gift id, because 501 is no longer sold out and the refresh may have
  // moved it to another position.
  for (int i = 0; i < shop->list->NumItems(); ++i) {
    auto* cell = dynamic_cast<LodeCashDialogItem*>(shop->list->GetItemAt(i));
    if (cell && cell->giftId == 501) video = cell;
  }
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->adState->SelectedIndex(), 2) << "no claim yet, the month card active";
  video->btnAd->FireClick();
  // The free gift's request was the first, so the size of 2 marks the arrival of the video claim.
  ASSERT_TRUE(bed_.StepUntil([&] { return SentOf<pbproto::PayStartRequest>("PayStartRequest").size() == 2; }));
  EXPECT_EQ(SentOf<pbproto::PayStartRequest>("PayStartRequest").back().payType, pbproto::PayType::PayAd);
  EXPECT_EQ(SentOf<pbproto::PayStartRequest>("PayStartRequest").back().goodsID, "501");
  // A limited good bought and watched at the int's low end: the purchases left are held at the int's top.
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,StoreType,@Name,Price,PayAward,AdCount,LimitTimes,WxAdUid\nstring,PayStoreType,string,int32,list<"
                      "int32>,int32,int32,string\n"
                      "g,s,n,p,a,c,l,w\n,,,,,,,\n501,1,Video,100,\"5;1\",1,2,ad-1\n504,1,Free,0,\"5;2\",0,3,\n");
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "501", "Count": -2147483648, "ADCount": -2147483648},
                                                          {"GoodsID": "504", "Count": -2147483648, "ADCount": 0}]})");
  shop->Refresh();
  bed_.StepFrames(2);
  std::map<std::int32_t, std::string> counts;
  for (int i = 0; i < shop->list->NumItems(); ++i) {
    auto* cell = dynamic_cast<LodeCashDialogItem*>(shop->list->GetItemAt(i));
    if (cell && cell->giftId != 0) counts[cell->giftId] = Text(cell->costNum);
  }
  // With both counts at -2147483648 the remainder is far above what an int holds. The counter must
  // show 2147483647 and not a wrapped number.
  EXPECT_EQ(counts[501], player::UITextHelper::GetStr("Weeklyoffer", 2147483647, 3));
  EXPECT_EQ(counts[504], player::UITextHelper::GetStr("Weeklyoffer", 2147483647, 3));
  config::SystemGiftTable::Instance().Unload();
  config::PayStoreTable::Instance().Unload();
}

// The renewal offers what both the held items and the renewals left allow, and sends the chosen count.
class LodeRenewalTest : public LodeScreensTest {
 protected:
  void SetUp() override {
    LodeScreensTest::SetUp();
    // Same arrangement as in the base: element 0 is the item id and element 1 the limit, restored
    // by position in TearDown.
    savedRenew_ = {config::ParameterTable::MimingRenewItemId, config::ParameterTable::MiningRenewMaxTimes};
    config::ParameterTable::MimingRenewItemId = 7060;
    config::ParameterTable::MiningRenewMaxTimes = 3;
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality\nint32,string,ItemType,int32\n"
                        "id,name,type,quality\n,,,\n7060,Renew,2,3\n");
    ui::UITemplateRow row;
    // The name must stay "ItemUseDialog", as the type is registered and looked up under it. The
    // component is replaced two lines below.
    row.Name = row.Component = "ItemUseDialog";
    row.Package = {"Lode"};
    row.Component = "bg2";  // an empty component: only the offer counts here
    row.Layer = ui::DialogLayer::Popop;
    login::LoginTestBed::AddRow(row);
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemUseDialog>("ItemUseDialog")});
  }
  void TearDown() override {
    config::ParameterTable::MimingRenewItemId = savedRenew_[0];
    config::ParameterTable::MiningRenewMaxTimes = savedRenew_[1];
    config::ItemTable::Instance().Unload();
    LodeScreensTest::TearDown();
  }
  // Sets the number of renewal items held. The uid r1 stays the same, so a repeated call changes
  // the one stack and does not add another.
  void Hold(std::int32_t count) {
    bed_.Push("ItemNotify", "{\"isInit\": false, \"infoList\": [{\"ItemUid\": \"r1\", \"ItemID\": 7060, \"Num\": " +
                                std::to_string(count) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
  }
  std::shared_ptr<item::ItemUseDialog> Use() { return Visible<item::ItemUseDialog>("ItemUseDialog"); }
  std::vector<std::int32_t> savedRenew_;
};

TEST_F(LodeRenewalTest, TheFightScreenOffersTheRenewalsLeftUpToTheItemsHeld) {
  Hold(5);
  bed_.Push("MiningSlotNotify", "{\"isInit\": true, \"infoList\": [" +
                                    LodeTestBed::Pit(6, 1, 0, "1001", "", "\"RenewTimes\": 1, \"battlePlan\": {\"PlanID\": 3}") +
                                    "]}");
  auto fight = OpenFight(6, 1, 0);
  ASSERT_TRUE(fight);
  fight->Renewal();
  auto use = Use();
  ASSERT_TRUE(use);
  // Three renewals allowed less one made leaves 2, which is below the 5 items held, so the limit
  // decides the offer.
  EXPECT_EQ(use->_itemShowNum, 2) << "1 of 3 renewals made";
  // Called directly in place of a confirmation in the dialog, whose component is empty here. The
  // arguments are the item's uid, its id and the chosen count.
  fight->SendReq("r1", 7060, 2, 0);
  ASSERT_TRUE(bed_.StepUntil([&] {
    return !SentOf<pbproto::MiningRequest>("MiningRequest").empty() &&
           SentOf<pbproto::MiningRequest>("MiningRequest").back().reqType == pbproto::MiningReqType::MiningReqRenew;
  }));
  const auto renew = SentOf<pbproto::MiningRequest>("MiningRequest").back();
  EXPECT_EQ(renew.Param(), 2);
  // Packs the pit's address into one number: mine 6, slot 1, index 0 gives 600 + 10 + 0.
  EXPECT_EQ(renew.Id() * 100 + renew.Slot() * 10 + renew.Index(), 610);
  // Renewals made at the int's low end: the renewals left are worked out in 64 bits and the held
  // items bound the offer.
  ui::UIHelper::CloseDialog("ItemUseDialog", true);
  bed_.Push("MiningSlotNotify",
            "{\"isInit\": true, \"infoList\": [" +
                LodeTestBed::Pit(6, 1, 0, "1001", "", "\"RenewTimes\": -2147483648, \"battlePlan\": {\"PlanID\": 3}") + "]}");
  fight->Renewal();
  bed_.StepFrames(2);
  auto held = Use();
  ASSERT_TRUE(held);
  // 3 minus -2147483648 is 2147483651, which needs 64 bits. The 5 items held are the smaller
  // bound, so the offer is 5.
  EXPECT_EQ(held->_itemShowNum, 5);
}

TEST_F(LodeRenewalTest, ATeamOffersOneRenewalWhenOneIsLeftAndRefusesAtTheLimit) {
  Hold(3);
  // The teams need their plans and heroes: plan 3 fills the first row and plan 4 the second, each
  // matched to its pit by the plan id in the push.
  SavePlans();
  bed_.Push("MiningSlotNotify",
            "{\"isInit\": true, \"infoList\": [" +
                LodeTestBed::Pit(6, 1, 0, "1001", "", "\"RenewTimes\": 2, \"battlePlan\": {\"PlanID\": 3}") + ", " +
                LodeTestBed::Pit(5, 1, 0, "1001", "", "\"RenewTimes\": 3, \"battlePlan\": {\"PlanID\": 4}") + "]}");
  ui::UIHelper::OpenDialog<LodeTeamDialog>(LodeTeamDialog::DialogName).Forget();
  auto teams = Visible<LodeTeamDialog>(LodeTeamDialog::DialogName);
  ASSERT_TRUE(teams && teams->list);
  bed_.StepFrames(2);
  auto* first = dynamic_cast<LodeTeamItem*>(teams->list->GetItemAt(0));
  auto* second = dynamic_cast<LodeTeamItem*>(teams->list->GetItemAt(1));
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->renewal && second->renewal);
  // The second team has made all 3 renewals, so the button answers with a tip although 3 items are
  // held. It is tried first, while no use dialog is open.
  second->renewal->FireClick();
  bed_.StepFrames(3);
  ASSERT_FALSE(home::HomeTestBed::Tips().empty());
  EXPECT_EQ(home::HomeTestBed::Tips().back(), "MiningRenewFull");
  first->renewal->FireClick();
  auto use = Use();
  ASSERT_TRUE(use);
  // Two of three renewals are made, so a single one is offered despite the 3 items held.
  EXPECT_EQ(use->_itemShowNum, 1);
  // A team whose renewals made lie at the int's low end is offered what the items held allow.
  ui::UIHelper::CloseDialog("ItemUseDialog", true);
  bed_.Push("MiningSlotNotify",
            "{\"isInit\": true, \"infoList\": [" +
                LodeTestBed::Pit(6, 1, 0, "1001", "", "\"RenewTimes\": -2147483648, \"battlePlan\": {\"PlanID\": 3}") + "]}");
  bed_.StepFrames(2);
  // The list item is fetched again after the push, as the redraw may have given this position
  // another cell.
  auto* low = dynamic_cast<LodeTeamItem*>(teams->list->GetItemAt(0));
  ASSERT_TRUE(low && low->renewal);
  low->renewal->FireClick();
  bed_.StepFrames(2);
  auto held = Use();
  ASSERT_TRUE(held);
  // The renewals left lie far beyond the stock, so the 3 items held set the offer, by the same
  // rule as on the fight screen.
  EXPECT_EQ(held->_itemShowNum, 3);
}

}  // namespace
}  // namespace contest
