// The season's settlement screen over the entered world and the local server's world-map login
// (Ann, 1001, leader of clan c-9): the periods around the two server times, the classes with their
// members, the own reward and its claim, the leader's placing through the member picker, the
// condition popup, and the clan summary with its castles' popup.
#include "mapscreens/SlgSeasonRewardDialogs.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "clan/ClanFlag.h"
#include "config/ClanGradeTable.h"
#include "config/ClanTitleTable.h"
#include "config/SlgCastleTable.h"
#include "config/SlgFinalizationAwardTable.h"
#include "config/SlgFinalizationConditionTable.h"
#include "config/SlgUnionGradeTable.h"
#include "config/SlgUnionTitleTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "item/UnitItem.h"
#include "mapscreens/SlgCommendationRewardDialogs.h"
#include "mapscreens/WorldScreenServices.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/SessionHooks.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/IdNumItemLists.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgFinalizationData.h"

namespace mapscreens {
namespace season_reward_test {

using Period = SlgSeasonStageRewardDialog::Period;

// One entry of the settlement's player list as JSON. The uid doubles as the player's name, so a
// name cell can be compared with the uid, and the rank stays 0. The text goes in unescaped, so a
// uid must hold no quotes or backslashes.
std::string Placed(const std::string& uid, int cls, bool received = false) {
  return R"({"Class": )" + std::to_string(cls) + R"(, "PlayerUid": ")" + uid + R"(", "Name": ")" + uid + R"(", "Received": )" +
         (received ? "true" : "false") + R"(, "Rank": 0})";
}

// One member as the picker's push lists them. The grade is fixed at 1, so candidates built here
// land in the same grade group of the picker; only uid and force vary.
std::string Candidate(const std::string& uid, long long force) {
  return R"({"Grade": 1, "Player": {"PlayerUid": ")" + uid + R"(", "PlayerName": ")" + uid +
         R"(", "decoration": "", "LastOnlineTime": 0, "Force": )" + std::to_string(force) +
         R"(, "RegionID": 3, "RegionName": ""}})";
}

// Shared ground for the tests: tables loaded from CSV text, the dialogs registered, and helpers
// that push server messages as JSON. State is pushed first and the dialog opened after it, so a
// test sees the screen as filled on opening; a later push then shows how an open screen follows.
class SeasonRewardTest : public MapScreenTest {
 protected:
  void SetUp() override {
    // The parameter marks where alliance seasons begin, so a high value keeps these tests in clan
    // seasons. It is static state, which TearDown puts back to 0.
    config::ParameterTable::SlgUnionSeason = 99;  // a clan season
    RegisterSeasonRewardCells();
    RegisterCommendationRewardCells();
    // Two packages are needed because the picker's layout lives apart from that of the two season
    // dialogs.
    camp::CampTestBed::AddPackageFile("SlgSeason.json");
    camp::CampTestBed::AddPackageFile("SlgCommendation.json");
    // Condition 3 with four classes of 1, 5, 2 and 3 places; condition 4 with two classes only.
    Load(view_.Version().SlgFinalizationConditionTable(),
         "ID,CastleCondition,Title,Desc,ShowAward\n\n\n\n3,,Hold,Hold the land,201|1\n4,,Few,Two classes,202|2\n");
    // Award holds pairs of item and number, so 102|2|103|1 is two items. Top and Bottom are the
    // ranks a class spans and agree with Num: class 2 of condition 3 runs from 2 to 6, which is
    // its 5 places. In these texts the data starts on the fifth line, after the column names and
    // three blank lines.
    Load(view_.Version().SlgFinalizationAwardTable(),
         "Condition,Class,Num,Award,Title,Top,Bottom\n\n\n\n3,1,1,101|1,First,1,1\n3,2,5,102|2|103|1,Second,2,6\n"
         "3,3,2,104|3,Third,7,8\n3,4,3,105|4,Fourth,9,11\n4,1,1,106|1,Only,1,1\n4,2,2,107|1,Other,2,3\n");
    // Castles 11 and 12 share level 3 so that grouping by level has something to add up; 13 is the
    // one central castle and 14 sits alone at level 2.
    Load(view_.Version().SlgCastleTable(), "ID,Level,CentralCastle\n\n\n\n11,3,0\n12,3,0\n13,5,1\n14,2,0\n");
    // The title and grade tables are process-wide instances, unlike those of the view's version
    // above, so TearDown has to unload them.
    player::LoadCsvText(config::ClanTitleTable::Instance(),
                        "ID,Name,Icon\nClanTitleType,string,string\na,b,c\n,,\n0,Member,\n1,Leader,\n");
    player::LoadCsvText(config::ClanGradeTable::Instance(), "ID,Name\nint32,string\na,b\n,\n1,Private\n2,Captain\n");
    Install({{"SlgSeasonStageRewardDialog", "SlgSeason", "SlgSeasonStageRewardDialog"},
             {"SlgSeasonRewardDialog", "SlgSeason", "SlgSeasonRewardDialog"},
             {"SlgCommendationOperateDialog", "SlgCommendation", "SlgCommendationOperateDialog"}},
            {ui::MakeDialogType<SlgSeasonStageRewardDialog>("SlgSeasonStageRewardDialog"),
             ui::MakeDialogType<SlgSeasonRewardDialog>("SlgSeasonRewardDialog"),
             ui::MakeDialogType<SlgCommendationOperateDialog>("SlgCommendationOperateDialog")});
    // The pushes must name the logged-in player for the screen to find an own entry, so the uid is
    // read from the session's data instead of being written out. With an empty uid the checks on
    // the own entry would prove nothing.
    self_ = bed_.Agent().Get<player::PlayerData>().info.playerUid;
    ASSERT_FALSE(self_.empty());
    net::SessionHooks::SetPlayer(std::make_shared<player::SessionPlayer>(bed_.Agent()));
  }
  void TearDown() override {
    // ClockAt moves the game clock, which is static, so it is set back to the real time before the
    // next test reads it.
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    MapScreenTest::TearDown();
    // The hook stays set until the base's TearDown has returned; only then is the session player,
    // built on this bed's agent, let go.
    net::SessionHooks::SetPlayer(nullptr);
    config::ClanTitleTable::Instance().Unload();
    config::ClanGradeTable::Instance().Unload();
    config::ParameterTable::SlgUnionSeason = 0;
  }
  // Loading replaces the table's earlier rows and does not add to them: the reload test counts on
  // condition 4 being gone after a second load.
  template <class Table>
  static void Load(Table* table, const std::string& csv) {
    table->LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  }
  // The player in clan c-9 with the given title and grade, beside members m2 and m3.
  void JoinClan(int title, int grade = 2) {
    // The player's clan uid goes first, then the clan it names, then its members.
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": ")" + self_ + R"(", "playerName": "Ann", "ClanUid": "c-9"}})");
    bed_.Push("ClanInfoNotify", R"({"clanInfo": {"Uid": "c-9", "Name": "Nine", "Decoration": "ui://Flags/nine"}})");
    // Only the own entry carries a title and grade, so the argument alone decides whether the
    // screen treats the player as leader. m2 and m3 are there to be placed or to wait.
    bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": ")" + self_ + R"(", "titile": )" +
                                      std::to_string(title) + R"(, "Grade": )" + std::to_string(grade) +
                                      R"(}, {"PlayerUid": "m2"}, {"PlayerUid": "m3"}]})");
  }
  // The settlement at `at` (the end an hour later), condition `condition`, the placed players.
  void Settle(std::int64_t at, int condition, const std::string& list) {
    // The push is a full one, so a second call replaces the placed players: a test that wants to
    // change one entry has to pass the others again. The end is 3600 seconds after `at`, so a
    // settlement 10 seconds ago is still open and one 4000 seconds ago ended 400 seconds back.
    bed_.Push("SlgFinalizationNotify", R"({"isInit": true, "List": [)" + list + R"(], "ConditionId": )" +
                                           std::to_string(condition) + R"(, "FinalizationTime": )" + std::to_string(at) +
                                           R"(, "FinalizationEndTime": )" + std::to_string(at + 3600) + "}");
  }
  // The server and game clocks at half a second into the given Unix second.
  void ClockAt(std::int64_t unixSeconds) {
    // Half a second in keeps the reading away from the edge of a second: for second 100 the clocks
    // get 100500000000 ns, and a few milliseconds of running still read as 100.
    const std::int64_t ns = unixSeconds * 1000000000LL + 500000000LL;
    // The server's clock is pinned to this value by the captured copy, and the game clock is
    // corrected to the same one, so the two agree.
    bed_.Loop().Server().SetClock([ns] { return ns; });
    core::GameTime::CorrectionByUnixTimeNs(ns);
  }
  // A missing controller gives -1, which matches no page, so the test fails on the comparison
  // instead of crashing.
  static int PageOf(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  // 1 is a lit dot and 0 a dark one. A null button, one that is no component, or one without the
  // controller gives -1, so an expected 0 cannot pass just because the dot is missing.
  static int RedDot(platform::GObject* button) {
    auto* com = dynamic_cast<platform::GComponent*>(button);
    return com ? PageOf(com->GetController("redDot")) : -1;
  }
  // A missing page or title field gives a marker text that no expected label equals.
  static std::string Label(platform::GButton* page) {
    auto* t = page ? dynamic_cast<platform::GTextField*>(page->GetChild("title")) : nullptr;
    return t ? t->Text() : "<none>";
  }
  // Tells a list that was never made (-1) from one that is there but holds no items (0).
  static int Cells(const std::shared_ptr<widget::IdNumItemList>& list) {
    return list && list->Content() ? list->Content()->NumItems() : -1;
  }
  // The leader's screen with the settlement of condition 3 at `at` (member m2 placed in class 2).
  std::shared_ptr<SlgSeasonStageRewardDialog> OpenLeader(std::int64_t at) {
    // Both pushes come before the dialog opens, so its first filling already has the clan and the
    // settlement.
    JoinClan(1);
    Settle(at, 3, Placed("m2", 2));
    return Open<SlgSeasonStageRewardDialog>();
  }
  // Settled 10 seconds ago, which leaves nearly an hour in the open period. The caller joins the
  // clan beforehand.
  std::shared_ptr<SlgSeasonStageRewardDialog> OpenSettled(const std::string& list, int condition = 3) {
    Settle(core::GameTime::UnixTimeSeconds() - 10, condition, list);
    return Open<SlgSeasonStageRewardDialog>();
  }

  // Uid of the logged-in player, read in SetUp and used in the pushes that concern the own entry.
  std::string self_;
};

// Pins the edge of the first period: the settlement second itself still counts as before, and the
// classes appear from the next second on.
TEST_F(SeasonRewardTest, AtTheSettlementSecondTheListShowsAndOneSecondLaterTheClassesCountingToTheEnd) {
  // Far enough ahead that the dialog opens before the settlement; the clock is then moved by hand.
  const std::int64_t at = core::GameTime::UnixTimeSeconds() + 100;
  auto d = OpenLeader(at);
  ASSERT_NE(d, nullptr);
  ClockAt(at);
  // The period is worked out while frames run, so the new clock shows only after stepping.
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(PageOf(d->_state), static_cast<int>(Period::Before));
  // Before the settlement the list holds the whole condition table, both 3 and 4, although the
  // settlement names only condition 3.
  ASSERT_EQ(d->_list->NumItems(), 2);
  EXPECT_EQ(Child<platform::GTextField>(d->_list, 1, "title")->Text(), "Few");
  EXPECT_EQ(Child<platform::GTextField>(d->_list, 0, "desc")->Text(), "Hold the land");
  EXPECT_EQ(PageOf(d->_tribe->_clan), 0);
  EXPECT_EQ(d->_tribe->_name->Text(), "Nine");
  EXPECT_EQ(d->_tribe->_Flag->Decoration(), "ui://Flags/nine");
  // Opening the screen asks the server for the members the picker will offer. The check is a lower
  // bound, since the number of requests is not the point here.
  EXPECT_GE(Received("SlgCentralCastleClanMemberRequest"), 1u);
  ASSERT_TRUE(d->_money);
  EXPECT_TRUE(d->_money->HasMoneyID(22) && d->_money->HasMoneyID(23)) << "the season's currencies";

  ClockAt(at + 1);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(PageOf(d->_state), static_cast<int>(Period::Open));
  EXPECT_EQ(d->_title->Text(), "Hold");
  EXPECT_FALSE(d->_Time->Content()->Text().empty()) << "counts down to the end";
  // The open period starts on the first class without a page having been chosen.
  EXPECT_EQ(d->curClass, 1);

  // A condition's detail opens its popup.
  ClockAt(at - 5);
  // The clock went back here, and the condition list returns with it: the period follows the clock
  // both ways and does not stay at the furthest one reached.
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(PageOf(d->_state), static_cast<int>(Period::Before));
  Tap(Child(d->_list, 0, "detail"));
  // The popup is not there right after the tap, so the loop runs until it exists and then rests
  // before its texts are read.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<SlgSeasonRewardDialog>() != nullptr; }));
  view_.Rest(0.1f);
  auto popup = ui::UIHelper::GetDialog<SlgSeasonRewardDialog>();
  EXPECT_EQ(popup->_title->Text(), "Hold");
}

// The condition table loaded again before the settlement: the list's next drawing shows the new
// load's texts, and a condition the reload took away leaves its cell as it is.
TEST_F(SeasonRewardTest, TheConditionListReadsAReloadedConditionTableAfresh) {
  const std::int64_t at = core::GameTime::UnixTimeSeconds() + 100;
  auto d = OpenLeader(at);
  ASSERT_NE(d, nullptr);
  ClockAt(at - 5);
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(PageOf(d->_state), static_cast<int>(Period::Before));
  ASSERT_EQ(d->_list->NumItems(), 2);
  Load(view_.Version().SlgFinalizationConditionTable(),
       "ID,CastleCondition,Title,Desc,ShowAward\n\n\n\n3,,Keep,Keep the land,201|1\n");
  // Only the cells are drawn again; the item count stays at the 2 it had. So cell 1 is drawn for
  // condition 4, finds no row, and must cope with that.
  d->_list->RefreshVirtualList();
  EXPECT_EQ(Child<platform::GTextField>(d->_list, 0, "title")->Text(), "Keep");
  EXPECT_EQ(Child<platform::GTextField>(d->_list, 0, "desc")->Text(), "Keep the land");
  EXPECT_EQ(Child<platform::GTextField>(d->_list, 1, "title")->Text(), "Few") << "no row any more: the cell is left as it is";
}

// A dot needs two things at once: a clan member not yet placed and room in the class. The test
// starts with both given and then takes the waiting member away.
TEST_F(SeasonRewardTest, TheClassPagesCountTheirPlayersAndTheLeaderSeesRedDotsOnlyWhileMembersWait) {
  JoinClan(1);
  // Both placed players are in class 2, which leaves m3 waiting, class 1 empty and class 2 with 3
  // of its 5 places.
  auto d = OpenSettled(Placed("m2", 2) + "," + Placed(self_, 2));
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(PageOf(d->_state), static_cast<int>(Period::Open));
  // The label reads placed players over the class's places, so two entries of class 2 against Num
  // 5 give 2/5.
  EXPECT_EQ(Label(d->pages[1]), "[size=34]Second[/size]\n(2/5)");
  EXPECT_EQ(Label(d->pages[0]), "[size=34]First[/size]\n(0/1)");
  EXPECT_EQ(RedDot(d->pages[0]), 1) << "m3 waits and class 1 has room";
  EXPECT_EQ(RedDot(d->pages[1]), 1);
  EXPECT_TRUE(d->_allocationBtn->Visible());
  // The own entry: claimable, the award of class 2, the own title.
  EXPECT_EQ(PageOf(d->_myState), 1);
  // Class 2's award 102|2|103|1 is two pairs and so two cells.
  EXPECT_EQ(Cells(d->_award), 2);
  EXPECT_EQ(d->_myPostxt->Text(), "MyClanPos");  // the key without a text row
  EXPECT_EQ(RedDot(d->_get), 1);
  // Page 2 shows class 2's members and award: its page button selects the page.
  ASSERT_TRUE(d->pages[1]->FireClick());
  view_.Rest(0.1f);
  EXPECT_EQ(d->curClass, 2);
  ASSERT_EQ(d->_playList->NumItems(), 2);
  EXPECT_EQ(Child<platform::GTextField>(d->_playList, 0, "name")->Text(), "m2");
  EXPECT_EQ(Page(d->_playList, 0, "state"), 1);
  EXPECT_EQ(Cells(d->_reaward), 2);
  EXPECT_EQ(RedDot(d->_allocationBtn), 1);

  Tap(d->_get);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgFinalizationReceiveRequest") == 1; }));
  auto claim = bed_.Sent<pbproto::SlgFinalizationReceiveRequest>("SlgFinalizationReceiveRequest");
  EXPECT_EQ(claim[0].PlayerUid, self_);
  EXPECT_EQ(claim[0].ClanUid, "c-9");
  // The push that follows: received; every member placed leaves no red dot.
  Settle(core::GameTime::UnixTimeSeconds() - 10, 3, Placed("m2", 2) + "," + Placed(self_, 2, true) + "," + Placed("m3", 3));
  view_.Rest(0.1f);
  EXPECT_EQ(PageOf(d->_myState), 2);
  // The dot on the claim button goes out once the own entry comes back as received.
  EXPECT_EQ(RedDot(d->_get), 0);
  // Class 1 still has its one place free here (0/1), yet its page shows no dot: with m2, m3 and
  // the own player placed, nobody is left to fill it.
  for (platform::GButton* page : d->pages) EXPECT_EQ(RedDot(page), 0);
  EXPECT_EQ(RedDot(d->_allocationBtn), 0);
}

// m3 waits and the classes have room, as in the leader's test, so the title alone accounts for the
// missing button and dots.
TEST_F(SeasonRewardTest, AMemberNeverSeesThePlacingButtonNorRedDots) {
  JoinClan(0);
  auto d = OpenSettled(Placed("m2", 2));
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->_allocationBtn->Visible());
  for (platform::GButton* page : d->pages) EXPECT_EQ(RedDot(page), 0);
  EXPECT_EQ(PageOf(d->_myState), 0) << "no own entry";
  EXPECT_EQ(d->_myPostxt->Text(), "MyClanPos");
}

// Each case pushes its state and opens the dialog anew; the own player is placed in class 1 and
// has not claimed, so differences come from the period and not from the entry.
TEST_F(SeasonRewardTest, ThePeriodsAfterTheEndWithoutConditionAndWithoutClan) {
  struct Case {
    const char* name;
    bool clan;
    int condition;
    std::int64_t settledAgo;
    Period state;
    // Pages of the own reward as these tests meet them: 0 nothing to show, 1 claimable, 2
    // received, 3 unclaimed after the end, 4 without a clan or alliance.
    int myState;
  };
  const Case cases[] = {
      {"after the end, unclaimed", true, 3, 4000, Period::Closed, 3},
      {"no condition reached", true, 0, 10, Period::NoCondition, 0},
      {"no clan", false, 3, 10, Period::NoClan, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.clan) {
      JoinClan(1);
    } else {
      // The cases share one session, so the clan joined in the earlier ones is still there and has
      // to be taken away with an empty uid.
      bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": ")" + self_ + R"(", "playerName": "Ann", "ClanUid": ""}})");
    }
    // 4000 seconds ago puts the end 400 seconds in the past; 10 seconds ago lies within the hour.
    // Condition 0 names no row of the table.
    Settle(core::GameTime::UnixTimeSeconds() - c.settledAgo, c.condition, Placed(self_, 1));
    auto d = Open<SlgSeasonStageRewardDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(PageOf(d->_state), static_cast<int>(c.state));
    EXPECT_EQ(PageOf(d->_myState), c.myState);
    if (c.state == Period::Closed) {
      // m2 and m3 are still unplaced and places are free, but after the end nothing can be placed
      // any more, so the leader's dots stay dark.
      for (platform::GButton* page : d->pages) EXPECT_EQ(RedDot(page), 0);
      EXPECT_EQ(RedDot(d->_allocationBtn), 0);
    }
    // Closed before the next case, so that each one fills a newly opened dialog.
    ui::UIHelper::CloseDialog("SlgSeasonStageRewardDialog", true);
    view_.Rest(0.1f);
  }
}

TEST_F(SeasonRewardTest, OnlyPagesWithAnAwardRowShowAndAClassOutsideOneToFourReadsNoRow) {
  JoinClan(1);
  // Condition 4 has rows for classes 1 and 2 only, and the own entry carries class 7, which no
  // page stands for.
  auto d = OpenSettled(Placed(self_, 7) + "," + Placed("m2", 2), 4);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->pages[0]->Visible());
  EXPECT_TRUE(d->pages[1]->Visible());
  EXPECT_FALSE(d->pages[2]->Visible());
  EXPECT_FALSE(d->pages[3]->Visible());
  EXPECT_EQ(Label(d->pages[1]), "[size=34]Other[/size]\n(1/2)");
  // The own entry still reads as claimable; only its award list is empty, because the list needs a
  // row and the state does not.
  EXPECT_EQ(PageOf(d->_myState), 1);
  EXPECT_EQ(Cells(d->_award), 0) << "class 7 has no row";
  // The hidden page's button is not there to be pressed, so the index is set on the controller
  // directly. The class becomes 0 and both lists empty out, with nothing left over from the page
  // before.
  d->_page->SetSelectedIndex(3);  // a page without a row
  view_.Rest(0.1f);
  EXPECT_EQ(d->curClass, 0);
  EXPECT_EQ(d->_playList->NumItems(), 0);
  EXPECT_EQ(Cells(d->_reaward), 0);
}

// Follows a placing from the candidates' push through the picker to the request sent.
TEST_F(SeasonRewardTest, ThePickerOffersUnplacedMembersUpToThePlacesLeftAndSendsTheClassShown) {
  JoinClan(1);
  // Both are in class 2, which leaves 5 - 2 = 3 places for the picker.
  auto d = OpenSettled(Placed("m2", 2) + "," + Placed("m3", 2));
  ASSERT_NE(d, nullptr);
  // m2 is in this push but already placed, so the picker must drop it. m4 and m5 appear only here
  // and not in the clan's member push: the offer is drawn from this message.
  bed_.Push("SlgCentralCastleClanMemberNotify", R"({"List": [)" + Candidate("m2", 5) + "," + Candidate("m4", 9) + "," +
                                                    Candidate("m5", 7) + "," + Candidate(self_, 1) + "]}");
  ASSERT_TRUE(d->pages[1]->FireClick());
  view_.Rest(0.1f);
  ASSERT_EQ(d->curClass, 2);
  ASSERT_TRUE(d->_allocationBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<SlgCommendationOperateDialog>() != nullptr; }));
  view_.Rest(0.1f);
  auto picker = ui::UIHelper::GetDialog<SlgCommendationOperateDialog>();
  // The picker is handed the award row of the class shown, and its limit depends on that row.
  ASSERT_NE(picker->_RewardCfgData, nullptr);
  EXPECT_EQ(picker->GetMaxChoose(), 3) << "5 places, 2 placed";
  std::vector<std::string> offered;
  for (const auto& [grade, members] : picker->_dicInfos) {
    for (const auto& m : members) offered.push_back(m.Player->PlayerUid);
  }
  // The order within the picker is not under test, so the uids are sorted before comparing. The
  // expected list counts on the own uid sorting before m4.
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{self_, "m4", "m5"}));
  ASSERT_TRUE(picker->_clickAction);
  // Calls the confirming action directly with the first grade group. As the candidates share grade
  // 1, that group holds all three left.
  picker->_clickAction(picker->_dicInfos.begin()->second);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgFinalizationDivideRequest") == 1; }));
  auto sent = bed_.Sent<pbproto::SlgFinalizationDivideRequest>("SlgFinalizationDivideRequest");
  ASSERT_EQ(sent[0].List.size(), 3u);
  // The class is the one whose page was open when the picker was called up, not one carried by the
  // candidates.
  EXPECT_EQ(sent[0].List[0].Class, 2);
}

// The popup describes a condition and not a running settlement, so it needs neither clan nor
// settlement pushed.
TEST_F(SeasonRewardTest, TheConditionPopupShowsEachClassWithItsPlacesAndThePagesAward) {
  auto popup = Open<SlgSeasonRewardDialog>();
  ASSERT_NE(popup, nullptr);
  // Tried first, while the popup is still empty, so a wrongly filled configuration would show.
  popup->Assgin(99);
  EXPECT_EQ(popup->_conditionCfg, nullptr) << "an unknown condition leaves it unfilled";
  popup->Assgin(3);
  EXPECT_EQ(popup->_title->Text(), "Hold");
  EXPECT_EQ(popup->_desc->Text(), "Hold the land");
  // Nobody is counted here: both figures are the class's places, so class 2 reads 5/5 where the
  // settlement screen would show placed over places.
  EXPECT_EQ(Label(popup->pages[1]), "[size=34]Second[/size]\n(5/5)");
  EXPECT_EQ(Cells(popup->_listReward), 1);
  ASSERT_TRUE(popup->pages[1]->FireClick());
  EXPECT_EQ(popup->_page->SelectedIndex(), 1);
  EXPECT_EQ(Cells(popup->_listReward), 2);
  ASSERT_TRUE(popup->pages[0]->FireClick());
  // Going back to class 1 must shrink the list from two cells to one, so cells of the earlier page
  // may not linger.
  EXPECT_EQ(Cells(popup->_listReward), 1);
}

// The castles' influence is the server's: the summary's and the popup's totals are held at the
// int64's end instead of overflowing.
TEST_F(SeasonRewardTest, InfluenceTotalsAreHeldAtTheInt64sEnd) {
  JoinClan(1, 2);
  bed_.Push("SlgTerritoryInfoNotify", R"({"GiveUpDaily": 0, "CastleList": [
      {"TileIndex": 1, "CastleId": 11, "CenterTitleIndex": 0, "Faction": 9223372036854775807},
      {"TileIndex": 3, "CastleId": 12, "CenterTitleIndex": 0, "Faction": 9223372036854775807}]})");
  // A settlement 10 minutes ahead keeps the screen in its first period, the one with the clan
  // summary.
  Settle(core::GameTime::UnixTimeSeconds() + 600, 3, "");
  auto d = Open<SlgSeasonStageRewardDialog>();
  ASSERT_NE(d, nullptr);
  SlgSeasonClanInfo& tribe = *d->_tribe;
  Tap(tribe._tip);
  ASSERT_TRUE(tribe._tips->Content()->Visible());
  // The popup's data is keyed by castle level. Castles 11 and 12 are both level 3, so their two
  // maximal values meet in one total, where a plain signed addition would overflow.
  EXPECT_EQ(tribe._tips->_data.at(3).factionCount, std::numeric_limits<std::int64_t>::max());
}

TEST_F(SeasonRewardTest, TheSummaryAddsInfluenceAndTheCastlesPopupGroupsByLevel) {
  // Title 1 and grade 2 both have rows, so the summary's texts are filled; the later part joins
  // again with a grade that has none.
  JoinClan(1, 2);
  // Castles 11 and 12 of level 3 with 10 and 15; 14 without influence; 13 a central castle with 5.
  bed_.Push("SlgTerritoryInfoNotify", R"({"GiveUpDaily": 0, "CastleList": [
      {"TileIndex": 1, "CastleId": 11, "CenterTitleIndex": 0, "Faction": 10},
      {"TileIndex": 2, "CastleId": 14, "CenterTitleIndex": 0},
      {"TileIndex": 3, "CastleId": 12, "CenterTitleIndex": 0, "Faction": 15},
      {"TileIndex": 4, "CastleId": 13, "CenterTitleIndex": 0, "Faction": 5}]})");
  Settle(core::GameTime::UnixTimeSeconds() + 600, 3, "");
  auto d = Open<SlgSeasonStageRewardDialog>();
  ASSERT_NE(d, nullptr);
  SlgSeasonClanInfo& tribe = *d->_tribe;
  EXPECT_EQ(tribe._power->Text(), "Faction");  // the keys without text rows
  EXPECT_EQ(tribe._pos->Text(), "ClanPos");
  EXPECT_EQ(tribe._occupy->Text(), "FightCentralCastle");
  // The castles' popup is built along with the summary but stays hidden until its button is
  // tapped.
  EXPECT_FALSE(tribe._tips->Content()->Visible());
  Tap(tribe._tip);
  EXPECT_TRUE(tribe._tips->Content()->Visible());
  FactionTip& tip = *tribe._tips;
  // Four castles give two rows: level 3 for 11 and 12, level 5 for 13. Castle 14 of level 2 has no
  // influence and gets no row.
  ASSERT_EQ(tip._list->NumItems(), 2);
  std::vector<std::string> rows;
  for (int i = 0; i < 2; ++i) rows.push_back(Child<platform::GTextField>(tip._list, i, "value1")->Text());
  std::sort(rows.begin(), rows.end());
  // A row reads number of castles and, in brackets, their influence: 10 + 15 of level 3 gives
  // 2(25), and castle 13 alone gives 1(5). The rows are sorted because their order is not fixed
  // here.
  EXPECT_EQ(rows, (std::vector<std::string>{"1(5)", "2(25)"}));
  EXPECT_EQ(tip._data.at(3).count, 2);
  EXPECT_EQ(tip._data.at(3).factionCount, 25);
  EXPECT_EQ(Child<platform::GTextField>(tip._list, 0, "Name")->Text(), "LevelCastle:");

  // Without a grade row: flag and name, the other texts as they were.
  JoinClan(1, 9);
  // A marker text: if the next filling touched this field, it would be gone.
  tribe._power->SetText("kept");
  // The new name proves that the summary was filled again, so the marker staying is no sign of a
  // push that went unnoticed.
  bed_.Push("ClanInfoNotify", R"({"clanInfo": {"Uid": "c-9", "Name": "Renamed", "Decoration": "ui://Flags/nine"}})");
  view_.Rest(0.1f);
  EXPECT_EQ(tribe._name->Text(), "Renamed");
  EXPECT_EQ(tribe._power->Text(), "kept");
  // Without a clan: page 1.
  tribe.Assign(static_cast<const pbproto::ClanInfo*>(nullptr), {});
  EXPECT_EQ(PageOf(tribe._clan), 1);
}

// The alliance variants: a season from the alliance season on, members placed by the server.
class SeasonRewardUnionTest : public SeasonRewardTest {
 protected:
  void SetUp() override {
    // The base comes first because it sets the season parameter to 99 and installs the dialogs;
    // the lines below overwrite the one and add to the other.
    SeasonRewardTest::SetUp();
    config::ParameterTable::SlgUnionSeason = 0;  // every season is an alliance season
    AddRow("SlgSeasonStageRewardDialogUnion", "SlgSeason", "SlgSeasonStageRewardDialogUnion");
    AddRow("SlgSeasonRewardDialogUnion", "SlgSeason", "SlgSeasonRewardDialogUnion");
    shown_.insert(shown_.end(), {"SlgSeasonStageRewardDialogUnion", "SlgSeasonRewardDialogUnion"});
    std::vector<ui::DialogType> types{ui::MakeDialogType<SlgSeasonStageRewardDialogUnion>("SlgSeasonStageRewardDialogUnion"),
                                      ui::MakeDialogType<SlgSeasonRewardDialogUnion>("SlgSeasonRewardDialogUnion")};
    ui::UIDialogManager::Instance().RegisterAllDialog(types);
    // Title 1 is Marshal and grade 2 is Captain, the values JoinAlliance gives the player.
    // Different words show which of the two a text was built from.
    Load(view_.Version().SlgUnionTitleTable(), "ID,Name,Icon\n\n\n\n1,Marshal,\n");
    Load(view_.Version().SlgUnionGradeTable(), "ID,Name,Num\n\n\n\n2,Captain,5\n");
    // With rows loaded the {0} is filled in. The clan tests load none and therefore see the bare
    // keys, such as MyClanPos.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nMyClanPos,Post {0}\n"
                        "UnionPos,Union grade {0}\nClanPos,Clan grade {0}\n");
  }
  void TearDown() override {
    // Left loaded, these texts would replace the bare keys that the clan tests expect.
    config::SystemTipTable::Instance().Unload();
    // Drops the rank cell callback a test may have put in, which refers to a local of that test.
    WorldScreenServices::Reset();
    SeasonRewardTest::TearDown();
  }
  // The player keeps clan c-9 and joins alliance u-1 on top, because the claim still sends the
  // clan uid. The own member entry has title 1 and grade 2.
  void JoinAlliance() {
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": ")" + self_ + R"(", "playerName": "Ann", "ClanUid": "c-9"}})");
    bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": "u-1", "UnionName": "Allies"}})");
    bed_.Push("SlgUnionMemberNotify", R"({"IsInit": true, "MemberList": [{"PlayerUid": ")" + self_ +
                                          R"(", "Grade": 2, "Title": 1}, {"PlayerUid": "m2", "Grade": 1}]})");
    bed_.Push("SlgUnionDetailNotify", R"({"DetailInfo": {"UnionName": "Allies", "Decoration": "ui://Flags/allies"}})");
  }
  // Like Placed but with a rank and without the received flag; an entry without the flag counts as
  // not yet claimed.
  static std::string PlacedAt(const std::string& uid, int cls, int rank) {
    return R"({"Class": )" + std::to_string(cls) + R"(, "PlayerUid": ")" + uid + R"(", "Name": ")" + uid + R"(", "Rank": )" +
           std::to_string(rank) + "}";
  }
};

TEST_F(SeasonRewardUnionTest, EveryPlacedPlayerShowsWithItsRankAndTheOwnEntryIsClaimedWithTheClanUid) {
  JoinAlliance();
  // m2 is listed first with the worse rank, so the test can tell the push's order from an order by
  // rank.
  Settle(core::GameTime::UnixTimeSeconds() - 10, 3, PlacedAt("m2", 2, 5) + "," + PlacedAt(self_, 1, 1));
  auto d = Open<SlgSeasonStageRewardDialogUnion>();
  ASSERT_NE(d, nullptr);
  EXPECT_GE(Received("SlgUnionTerritoryRequest"), 2u) << "the alliance and its members are asked for";
  EXPECT_EQ(PageOf(d->_state), static_cast<int>(Period::Open));
  EXPECT_EQ(d->_title->Text(), "Hold");
  // Both players show at once although they are in classes 2 and 1: the alliance screen does not
  // split its list by class.
  ASSERT_EQ(d->_playList->NumItems(), 2);
  EXPECT_EQ(Child<platform::GTextField>(d->_playList, 0, "name")->Text(), "m2");
  // Rank 5 stands above rank 1, so the rows keep the order of the push.
  EXPECT_EQ(Child<platform::GTextField>(d->_playList, 0, "rank")->Text(), "5");
  EXPECT_EQ(Child<platform::GTextField>(d->_playList, 1, "rank")->Text(), "1");
  EXPECT_EQ(Page(d->_playList, 0, "state"), 1);
  EXPECT_EQ(PageOf(d->_myState), 1);
  EXPECT_EQ(Cells(d->_award), 1) << "class 1's award";
  // The own post comes from the title table, not the grade table: "Post {0}" with title 1 gives
  // Post Marshal.
  EXPECT_EQ(d->_myPostxt->Text(), "Post Marshal");

  Tap(d->_get);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgFinalizationReceiveRequest") == 1; }));
  auto claim = bed_.Sent<pbproto::SlgFinalizationReceiveRequest>("SlgFinalizationReceiveRequest");
  EXPECT_EQ(claim[0].ClanUid, "c-9") << "the clan uid, also in alliance seasons";

  // Without an alliance: page 2, own state 4.
  bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": ""}})");
  // The dialog is still open, so the loss of the alliance has to reach it through the push alone.
  view_.Rest(0.1f);
  EXPECT_EQ(PageOf(d->_state), static_cast<int>(Period::NoClan));
  EXPECT_EQ(PageOf(d->_myState), 4);
}

TEST_F(SeasonRewardUnionTest, BeforeTheSettlementTheAllianceSummaryNamesTheUnionGrade) {
  JoinAlliance();
  Settle(core::GameTime::UnixTimeSeconds() + 600, 3, "");
  auto d = Open<SlgSeasonStageRewardDialogUnion>();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(PageOf(d->_state), static_cast<int>(Period::Before));
  EXPECT_EQ(PageOf(d->_tribe->_clan), 0);
  EXPECT_EQ(d->_tribe->_name->Text(), "Allies");
  EXPECT_EQ(d->_tribe->_Flag->Decoration(), "ui://Flags/allies");
  // Here the grade is used: "Union grade {0}" with grade 2 gives Union grade Captain.
  EXPECT_EQ(d->_tribe->_pos->Text(), "Union grade Captain");
  // A grade without its row still fills the figures, with an empty name.
  bed_.Push("SlgUnionMemberNotify", R"({"IsInit": false, "MemberList": [{"PlayerUid": ")" + self_ + R"(", "Grade": 7}]})");
  view_.Rest(0.1f);
  // Unlike the clan summary, which keeps its old text when the grade has no row, the alliance
  // summary writes the text with nothing in place of {0}.
  EXPECT_EQ(d->_tribe->_pos->Text(), "Union grade ");
}

TEST_F(SeasonRewardUnionTest, TheConditionPopupHandsEachAwardRowToARankCell) {
  // Records each call in order, so a missing, doubled or misplaced row shows up in the comparison.
  std::vector<std::string> calls;
  WorldScreenServices::Get().assignRankAward = [&calls](platform::GComponent* row, std::int32_t top, std::int32_t bottom,
                                                        const std::vector<std::int32_t>& award) {
    // The award list alternates item and number, so half its size is the count of items: class 2's
    // four values give x2.
    calls.push_back((row ? "row " : "none ") + std::to_string(top) + "-" + std::to_string(bottom) + " x" +
                    std::to_string(award.size() / 2));
  };
  auto popup = Open<SlgSeasonRewardDialogUnion>();
  ASSERT_NE(popup, nullptr);
  // Tried before a known condition, so the empty list cannot be a remnant of an earlier filling.
  popup->Assgin(42);
  EXPECT_EQ(popup->_list->NumItems(), 0) << "an unknown condition leaves it unfilled";
  popup->Assgin(3);
  EXPECT_EQ(popup->_title->Text(), "Hold");
  ASSERT_EQ(popup->_list->NumItems(), 4);
  // One call for each of condition 3's four rows, in table order, with Top and Bottom passed
  // through unchanged and a row component given each time.
  EXPECT_EQ(calls, (std::vector<std::string>{"row 1-1 x1", "row 2-6 x2", "row 7-8 x1", "row 9-11 x1"}));
}

}  // namespace season_reward_test
}  // namespace mapscreens
