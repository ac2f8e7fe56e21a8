/*
 * Drives the home tab bar through a logged-in test bed: it taps tabs, then checks which screen
 * opened, which tab is selected, which tip appeared and which request reached the test server.
 * World state comes from hooks set on HomeServices and from values written to ParameterTable, and
 * both stand in for features the bar asks about. Hooks that login itself consults are set before
 * LogInToHome. Hooks that report a change are raised for a single frame, as the bar reacts to the
 * change and not to the new value alone. Screens and packets arrive some frames after a tap, so
 * the tests step until they appear before comparing.
 */
#include <gtest/gtest.h>

#include "config/rules/Camp.h"
#include "config/rules/Contest.h"
#include "core/GameTime.h"
#include "data/params/SubMessageKey_1.h"
#include "home/HomeServices.h"
#include "home/HomeSysFuncs.h"
#include "home/HomeTabWidget.h"
#include "home/testing/HomeTestBed.h"
#include "login/HomeTabHelper.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/building.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerValueData.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncButton.h"

namespace home {
namespace {

using config::SystemUnlockID;

// Returns the selected ids in the order of kTabIds. A list rather than a single id lets a test
// catch two tabs selected at once, or none.
std::vector<SystemUnlockID> TabBarSelected(const HomeTabWidget& bar) {
  std::vector<SystemUnlockID> out;
  // Slots of missing tabs are null, and one test empties a slot on purpose.
  for (const widget::SysFuncButton* b : bar.tabBtns)
    if (b && b->Selected()) out.push_back(b->SysID);
  return out;
}

// Decodes the newest packet the test server received under this name. With none received it
// returns a default message without failing, so callers first wait for the count to reach the
// number they expect.
template <class M>
M TabBarLastSent(HomeTestBed& bed, std::string_view name) {
  M msg;
  auto frames = bed.Game().ReceivedOf(name);
  if (frames.empty()) return msg;
  const auto& bytes = frames.back()->bytes;
  const net::Packet packet = net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(bytes.begin(), bytes.end()));
  // A packet that fails to decode fails the test here but still returns, so the caller's field
  // checks run too and may fail after it.
  EXPECT_TRUE(packet.IsValid() && pbproto::Decode(packet.Body(), msg)) << name;
  return msg;
}

TEST(HomeTabTest, TabTapsOpenTheirScreensSendTheirRequestsAndSelectTheirTab) {
  HomeTestBed bed;
  std::vector<std::int32_t> asked;
  // Reports every building as having no record and notes the ids asked for, which makes the
  // building tab send its unlock request.
  HomeServices::Get().buildings.hasRecord = [&](std::int32_t id) {
    asked.push_back(id);
    return false;
  };
  ASSERT_NE(bed.LogInToHome(), nullptr);
  auto bar = bed.TabBar();
  ASSERT_NE(bar, nullptr);
  struct Case {
    widget::SysFuncButton* tab;
    const char* screen;
    SystemUnlockID id;
  };
  const std::vector<Case> cases = {{bar->equipBtn, "HeroDialog", SystemUnlockID::Hero},
                                   {bar->assistBtn, "AssistNavDialog", SystemUnlockID::AssistNav},
                                   {bar->shopBtn, "SLBDialog", SystemUnlockID::Building},
                                   // No clan: the clan list, and the bar's own action records the tab.
                                   {bar->evolutionBtn, "ClanListDialog", SystemUnlockID::Tribe}};
  // The taps run in one session, so each pass also proves that the tab selected by the pass before
  // it was released: the selection must be exactly the one id.
  for (const Case& c : cases) {
    ASSERT_TRUE(login::LoginTestBed::Tap(c.tab)) << c.screen;
    ASSERT_TRUE(bed.StepUntil([&] { return HomeTestTabScreen::opened[c.screen] == 1; })) << c.screen;
    EXPECT_EQ(login::HomeTabHelper::GetHomeTab(), c.id) << c.screen;
    EXPECT_EQ(TabBarSelected(*bar), std::vector<SystemUnlockID>{c.id}) << c.screen;
  }
  // Building 1 had no record: one unlock request for it went out with the tap.
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Received("BuildingRequest") == 1; }));
  const auto unlockReq = TabBarLastSent<pbproto::BuildingRequest>(bed, "BuildingRequest");
  EXPECT_EQ(unlockReq.reqType, pbproto::BuildingRequestType::BuildingRequestUnlock);
  EXPECT_EQ(unlockReq.ID, 1);
  // Exactly one entry: four tabs were tapped, yet a record was looked up once, for building 1.
  EXPECT_EQ(asked, std::vector<std::int32_t>{1});

  // Back to the main tab: the main screen shows again.
  ASSERT_TRUE(login::LoginTestBed::Tap(bar->mainBtn));
  // The main screen was opened at login, so its existence proves nothing here; its state has to be
  // Visible again.
  ASSERT_TRUE(bed.StepUntil([&] {
    auto main = bed.Dialog<MainDialog>("MainDialog");
    return main && main->state == ui::State::Visible;
  }));
  EXPECT_EQ(TabBarSelected(*bar), std::vector<SystemUnlockID>{SystemUnlockID::Main});
}

TEST(HomeTabTest, ALockedTabShowsItsLockTextAndKeepsTheSelection) {
  HomeTestBed bed;
  ASSERT_NE(bed.LogInToHome(), nullptr);
  auto bar = bed.TabBar();
  HomeTestBed::Tips().clear();
  // The tap itself succeeds on a locked tab. The refusal shows in the tip, in the selection and in
  // the screen that stays closed.
  ASSERT_TRUE(login::LoginTestBed::Tap(bar->challengeBtn));  // World needs chapter 5
  ASSERT_TRUE(bed.StepUntil([] { return !HomeTestBed::Tips().empty(); }));
  EXPECT_EQ(HomeTestBed::Tips(), std::vector<std::string>{"Reach chapter 5"});
  // A few more frames give a screen opened by mistake the time to appear before its count is
  // compared with 0.
  bed.StepFrames(3);
  EXPECT_EQ(HomeTestTabScreen::opened["WorldDialog"], 0);
  EXPECT_EQ(TabBarSelected(*bar), std::vector<SystemUnlockID>{SystemUnlockID::Main});
  EXPECT_EQ(login::HomeTabHelper::GetHomeTab(), SystemUnlockID::Main);
}

TEST(HomeTabTest, TheWorldMapTabIsRefusedWithTheTipOfTheMapsState) {
  HomeTestBed bed;
  ASSERT_NE(bed.LogInToHome(), nullptr);
  auto bar = bed.TabBar();
  const std::int32_t openSeason = config::ParameterTable::SlgSystemOpenSeason;
  struct Case {
    bool opened, worldOpen, campOk;
    std::int32_t openSeason;
    const char* tip;  // null: the map opens
  };
  // The player is in season 1. With an open season of 1 the season has come (1 >= 1), so the first
  // row gets the coming-soon tip. With 4 it has not (1 < 4), so the second row falls to the camp
  // check. In the third row the camp is fine but the map is closed for now, which gives its own
  // tip.
  const std::vector<Case> cases = {{false, false, true, 1, "SLGWillComeTip"},     // the season has come, the map not yet
                                   {false, false, false, 4, "SlgWorldLockTips"},  // an earlier season goes on to the camp check
                                   {true, false, true, 4, "SLGWorldTmpClose"},
                                   {true, true, false, 4, "SlgWorldLockTips"},
                                   {true, true, true, 4, nullptr}};
  // The refusals come first and the opening case last, because each refusal expects the main tab
  // to be still selected. A refusal placed after the opening case would find SlgWorld selected.
  for (const Case& c : cases) {
    HomeServices::WorldMap& map = HomeServices::Get().worldMap;
    // The hooks capture the case by value: they stay set in HomeServices after this pass of the
    // loop, so they carry their own copy.
    map.isSlgOpened = [c] { return c.opened; };
    map.isSlgWorldOpened = [c] { return c.worldOpen; };
    map.campUnlocked = [c] { return c.campOk; };
    config::ParameterTable::SlgSystemOpenSeason = c.openSeason;
    // Empties the list so that the wait below ends on this case's tip and not on the one before.
    HomeTestBed::Tips().clear();
    ASSERT_TRUE(login::LoginTestBed::Tap(bar->slgWorldBtn));
    if (c.tip) {
      ASSERT_TRUE(bed.StepUntil([] { return !HomeTestBed::Tips().empty(); })) << c.tip;
      EXPECT_EQ(HomeTestBed::Tips(), std::vector<std::string>{ui::UITextSource::GetStr(c.tip)});  // its row's text, or the key
      EXPECT_EQ(TabBarSelected(*bar), std::vector<SystemUnlockID>{SystemUnlockID::Main}) << c.tip;
    } else {
      ASSERT_TRUE(bed.StepUntil([] { return HomeTestTabScreen::opened["SlgWorldDialog"] == 1; }));
      EXPECT_EQ(TabBarSelected(*bar), std::vector<SystemUnlockID>{SystemUnlockID::SlgWorld});
    }
  }
  // ParameterTable's fields are static and shared with other tests, so the value saved at the
  // start is put back.
  config::ParameterTable::SlgSystemOpenSeason = openSeason;
}

TEST(HomeTabTest, AnIdWithoutATabSelectsTheMainTabAndAMissingMainTabEndsThere) {
  HomeTestBed bed;
  ASSERT_NE(bed.LogInToHome(), nullptr);
  auto bar = bed.TabBar();
  // Starts from the hero tab, so that the main tab being selected afterwards can only come from
  // the fallback.
  ASSERT_TRUE(login::LoginTestBed::Tap(bar->equipBtn));
  ASSERT_TRUE(bed.StepUntil([] { return HomeTestTabScreen::opened["HeroDialog"] == 1; }));

  login::HomeTabHelper::SetHomeTab(SystemUnlockID::Mail);  // no tab carries the mail
  // The home tab itself is corrected too: the helper reports Main, not the Mail it was given.
  EXPECT_EQ(login::HomeTabHelper::GetHomeTab(), SystemUnlockID::Main);
  EXPECT_EQ(TabBarSelected(*bar), std::vector<SystemUnlockID>{SystemUnlockID::Main});

  // A bar whose package lacks the main tab falls back once and selects nothing.
  widget::SysFuncButton* mainTab = bar->tabBtns[0];
  // Slot 0 belongs to Main, the first entry of kTabIds. With it empty the fallback has no button
  // to select, and it must stop there rather than fall back to Main again and again.
  bar->tabBtns[0] = nullptr;
  login::HomeTabHelper::SetHomeTab(SystemUnlockID::Mail);
  EXPECT_EQ(login::HomeTabHelper::GetHomeTab(), SystemUnlockID::Main);
  // The hero tab was released earlier and the main button is out of the array, so nothing is left
  // to count as selected.
  EXPECT_TRUE(TabBarSelected(*bar).empty());
  // Gives the bar its main tab back before the test bed closes it.
  bar->tabBtns[0] = mainTab;
}

// Follows the marker through pages 1, 0, 2 and 0. Page 1 needs both the contest and the server's
// mark, page 2 needs the contest without the mark, and page 0 means that the contest wants
// nothing.
TEST(HomeTabTest, TheMiningMarkerFollowsTheContestAndClearsAStaleServerMark) {
  HomeTestBed bed;
  bool wanted = true;
  bool changed = false;
  HomeServices::Get().lode.wanted = [&] { return wanted; };
  HomeServices::Get().lode.changed = [&] { return changed; };
  ASSERT_NE(bed.LogInToHome(), nullptr);
  auto bar = bed.TabBar();
  ASSERT_NE(bar->_lodered, nullptr);
  platform::Controller* marker = bar->_lodered->GetController("state");
  ASSERT_NE(marker, nullptr);
  // Raises the change flag for exactly one frame, so the marker is worked out once for each new
  // value of wanted.
  auto raise = [&] {
    changed = true;
    bed.StepFrames(1);
    changed = false;
  };
  // The login's counter (143, 1) is 1 while the contest needs the player: the red dot.
  EXPECT_EQ(marker->SelectedIndex(), 1);
  EXPECT_EQ(bed.Received("PlayerValueSetRequest"), 0);

  // The contest no longer needs attention: nothing shown, and the stale mark is cleared once.
  wanted = false;
  raise();
  EXPECT_EQ(marker->SelectedIndex(), 0);
  // The clearing request sets value type PlayerValueRedPoint, subtype 1, to 0.
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Received("PlayerValueSetRequest") == 1; }));
  const auto clear = TabBarLastSent<pbproto::PlayerValueSetRequest>(bed, "PlayerValueSetRequest");
  EXPECT_EQ(clear.type, pbproto::PlayerValueType::PlayerValueRedPoint);
  EXPECT_EQ(clear.subType, 1);
  EXPECT_EQ(clear.value, 0u);
  auto& values = bed.Agent().Get<player::PlayerValueData>();
  // The wait matters for the next step: while the local value is still 1, a contest that needs the
  // player would show page 1 again instead of page 2.
  ASSERT_TRUE(bed.StepUntil([&] { return values.GetValue(pbproto::PlayerValueType::PlayerValueRedPoint, 1) == 0; }));

  // With the server's mark gone, a contest that needs the player shows the second look.
  wanted = true;
  raise();
  EXPECT_EQ(marker->SelectedIndex(), 2);
  wanted = false;
  raise();
  EXPECT_EQ(marker->SelectedIndex(), 0);
  // Leaves time for a second clearing request to arrive. None may, since the mark is already 0
  // when the contest goes quiet this time.
  bed.StepFrames(5);
  EXPECT_EQ(bed.Received("PlayerValueSetRequest"), 1);
}

TEST(HomeTabTest, TheAssistMoreEntryOpensNothingAndShowsItsText) {
  HomeTestBed bed;
  ASSERT_NE(bed.LogInToHome(), nullptr);
  auto more = unlock::SysFuncHelper::GetFuncImplt(SystemUnlockID::AssistNavMore, 0);
  ASSERT_NE(more, nullptr);
  ASSERT_NE(dynamic_cast<AssistNavMoreSysFunc*>(more.get()), nullptr);
  HomeTestBed::Tips().clear();
  // The tap counts as handled although no screen opens, and the home tab stays on Main.
  EXPECT_TRUE(HomeTestBed::TapFeature(more));
  ASSERT_TRUE(bed.StepUntil([] { return !HomeTestBed::Tips().empty(); }));
  EXPECT_EQ(HomeTestBed::Tips(), std::vector<std::string>{"More assists soon"});
  EXPECT_EQ(login::HomeTabHelper::GetHomeTab(), SystemUnlockID::Main);
}

}  // namespace
}  // namespace home

namespace home {
namespace {

// Both conditions are met here: the contest starts now, so its day is today, and the only play
// hour is the current one.
TEST(HomeTabBarTest, OnTheContestsStartDayTheMiningInformationIsAskedOnceInItsHour) {
  HomeTestBed bed;
  const std::vector<std::int32_t> playTime = config::ParameterTable::MiningPlayTime;
  config::ParameterTable::MiningPlayTime = {core::GameTime::Now().Hour()};
  HomeServices::Get().lode.startTime = [] { return core::GameTime::UnixTimeSeconds(); };
  ASSERT_NE(bed.LogInToHome(), nullptr);
  auto bar = bed.TabBar();
  EXPECT_TRUE(bar->isStarDay);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Received("MiningRequest") == 1; }));
  // callSer records that the request went out, which is what keeps the bar from asking again
  // during the frames below.
  EXPECT_TRUE(bar->callSer);
  bed.StepFrames(30);  // the bar stays open: no second request
  EXPECT_EQ(bed.Received("MiningRequest"), 1);
  config::ParameterTable::MiningPlayTime = playTime;
}

TEST(HomeTabBarTest, AContestStartingAnotherDayAsksNothing) {
  HomeTestBed bed;
  const std::vector<std::int32_t> playTime = config::ParameterTable::MiningPlayTime;
  config::ParameterTable::MiningPlayTime = {core::GameTime::Now().Hour()};
  // Three days back is 3 * 86400 = 259200 seconds, so the start falls on another date. The play
  // hour still matches, which leaves the day as the only reason for not asking.
  HomeServices::Get().lode.startTime = [] { return core::GameTime::UnixTimeSeconds() - 3 * 86400; };
  ASSERT_NE(bed.LogInToHome(), nullptr);
  EXPECT_FALSE(bed.TabBar()->isStarDay);
  // Ten frames give an unwanted request the chance to be sent before the count is checked.
  bed.StepFrames(10);
  EXPECT_EQ(bed.Received("MiningRequest"), 0);
  config::ParameterTable::MiningPlayTime = playTime;
}

TEST(HomeTabBarTest, TheHelpBubbleAsksForHelpAndTheWorldMapStyleFollowsTheSeason) {
  HomeTestBed bed;
  bool canAsk = false;
  bool changed = false;
  int campHelp = 0;
  HomeServices::Buildings& buildings = HomeServices::Get().buildings;
  // canAskHelp gives the answer and changed tells the bar to ask for it again; the test flips both
  // to bring the bubble up.
  buildings.canAskHelp = [&] { return canAsk; };
  buildings.changed = [&] { return changed; };
  buildings.reqCampHelp = [&] { ++campHelp; };
  ASSERT_NE(bed.LogInToHome(), nullptr);
  auto bar = bed.TabBar();
  ASSERT_NE(bar->_showFin, nullptr);
  EXPECT_EQ(bar->_showFin->SelectedIndex(), 0);
  canAsk = true;
  changed = true;
  bed.StepFrames(1);
  changed = false;
  EXPECT_EQ(bar->_showFin->SelectedIndex(), 1);

  ASSERT_TRUE(login::LoginTestBed::Tap(bar->_isFin));
  // The camp's help hook has run by the time the tap returns, so no frames are stepped. The talent
  // request goes through the network and is waited for.
  EXPECT_EQ(campHelp, 1);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Received("TalentRequest") == 1; }));
  EXPECT_EQ(TabBarLastSent<pbproto::TalentRequest>(bed, "TalentRequest").reqType, pbproto::TalentRequestType::TalentRequestHelp);
  // As every research request: the research notice's subscription prompt, and today's mark.
  ASSERT_NE(player::UserLocalStorageHelper::Current(), nullptr);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::SubMessageKey_1, 0), 1);

  // Season 1 is before the world map's season (4): the home style; from that season on, the map's.
  ASSERT_NE(bar->_showSlg, nullptr);
  EXPECT_EQ(bar->_showSlg->SelectedIndex(), 0);
  const std::int32_t openSeason = config::ParameterTable::SlgSystemOpenSeason;
  // Lowering the open season to 1 puts the season 1 player in the map's season (1 >= 1) without a
  // new login.
  config::ParameterTable::SlgSystemOpenSeason = 1;
  // Called directly, so that the check does not depend on when the bar refreshes its style by
  // itself.
  bar->RefreshStyle();
  EXPECT_EQ(bar->_showSlg->SelectedIndex(), 1);
  config::ParameterTable::SlgSystemOpenSeason = openSeason;
}

// The counterpart of the clan list case in the tab tap test: the same tab, but the player now has
// a clan id.
TEST(HomeTabBarTest, TheTribeTabOpensTheClanMainScreenOnceThePlayerHasAClan) {
  HomeTestBed bed;
  ASSERT_NE(bed.LogInToHome(), nullptr);
  bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 1,
                                   "vipLevel": 3, "ClanUid": "c-7"}})");
  ASSERT_TRUE(login::LoginTestBed::Tap(bed.TabBar()->evolutionBtn));
  ASSERT_TRUE(bed.StepUntil([] { return HomeTestTabScreen::opened["ClanMainV2Dialog"] == 1; }));
  // The main screen has to replace the clan list, not open along with it.
  EXPECT_EQ(HomeTestTabScreen::opened["ClanListDialog"], 0);
  EXPECT_EQ(login::HomeTabHelper::GetHomeTab(), SystemUnlockID::Tribe);
}

}  // namespace
}  // namespace home
