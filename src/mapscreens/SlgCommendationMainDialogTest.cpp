// The appointment screen over the entered world and the local server's world-map login (Ann):
// seats from the server's pushes, the hold that starts a drag, the drop that asks for a seat, the
// confirmation and the search panel's requests and grade groups.
#include "mapscreens/SlgCommendationMainDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clan/ClanData.h"
#include "config/ClanGradeTable.h"
#include "config/ClanLevelTable.h"
#include "config/SlgCentralCastleNobilityTable.h"
#include "core/GameAgent.h"
#include "mapscreens/WorldScreenServices.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/GTweenerTool.h"
#include "worldmap/model/SlgCommendationData.h"

namespace mapscreens {
namespace commendation_test {

// One seat as the server's JSON. An empty player leaves the Player object out, which is how a
// vacant seat is written: Seat(2, 2, "", false) gives {"Nobility": 2, "Index": 2, "Ennobled":
// false}. The id doubles as the name and is spliced in unescaped, so it must hold no quotes or
// backslashes.
std::string Seat(int nobility, int index, const std::string& player, bool ennobled) {
  const std::string who = player.empty()
                              ? std::string()
                              : R"(, "Player": {"PlayerId": ")" + player + R"(", "Name": ")" + player +
                                    R"(", "Decoration": "", "regionID": 1, "RegionName": "", "power": 5, "WorshipTimes": 0})";
  return R"({"Nobility": )" + std::to_string(nobility) + R"(, "Index": )" + std::to_string(index) + who + R"(, "Ennobled": )" +
         (ennobled ? "true" : "false") + "}";
}

// One clan member as JSON. The uid is also the name, so a test can compare a cell's text and its
// PlayerId with the same string.
std::string Member(int grade, const std::string& uid) {
  return R"({"Grade": )" + std::to_string(grade) + R"(, "Player": {"PlayerUid": ")" + uid + R"(", "PlayerName": ")" + uid +
         R"(", "decoration": "", "LastOnlineTime": 0, "Force": 9, "RegionID": 1, "RegionName": ""}})";
}

// Each test starts with the dialog open over four seats: title 1 held by "lord", title 2 by "p1"
// and "p2", title 3 by "p3". Only p2 is still pending, and the tests' counts of requests and
// pending seats build on that.
class CommendationTest : public MapScreenTest {
 protected:
  void SetUp() override {
    // Must come before any cell is created: the dynamic_casts to the seat, row, clan and member
    // classes below rely on this binding.
    SlgCommendationMainDialog::Register();
    camp::CampTestBed::AddPackageFile("SlgCommendation.json");
    // Data starts on the fifth line in all three tables; here the three lines after the column
    // names are blank. The counts 1 + 2 + 1 match the four seats pushed below.
    const std::string rows =
        "Nobility,Count,IsLord,Title,Name,Worship,MailID\n\n\n\n1,1,true,100,Lord,false,0\n"
        "2,2,false,200,Duke,true,0\n3,1,false,300,Earl,true,0\n";
    // This table belongs to the view's version, unlike the two clan tables below, which are
    // process-wide instances and have to be unloaded in TearDown.
    view_.Version().SlgCentralCastleNobilityTable()->LoadCsv(
        data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
    player::LoadCsvText(config::ClanGradeTable::Instance(), "ID,Name\nint32,string\na,b\n,\n1,Member\n2,Elder\n3,Chief\n");
    // GradeCount is read as pairs of grade and limit: 1|20|2|5|3|1 allows 20 of grade 1, 5 of
    // grade 2 and 1 of grade 3. The group titles "2/20", "0/5" and "1/1" come from here.
    player::LoadCsvText(config::ClanLevelTable::Instance(),
                        "Level,Exp,MemberCount,GradeCount,MaxExpWeek,ResearchMaxDay,SnakeBoxDay\n"
                        "int32,int32,int32,list<int32>,int32,int32,int32\na,b,c,d,e,f,g\n,,,,,,\n"
                        "1,0,30,1|20|2|5|3|1,0,0,0\n");
    Install({{"SlgCommendationMainDialog", "SlgCommendation", "SlgCommendationMainDialog"}},
            {ui::MakeDialogType<SlgCommendationMainDialog>("SlgCommendationMainDialog")});
    // Seat 2/2 is left unconfirmed on purpose of the setup: with all four ennobled every title
    // would be full, and the screen closes itself then.
    bed_.Push("SlgCentralCastleNobilityNotify", R"({"List": [)" + Seat(1, 1, "lord", true) + "," + Seat(2, 1, "p1", true) + "," +
                                                    Seat(2, 2, "p2", false) + "," + Seat(3, 1, "p3", true) + "]}");
    auto task = ui::UIHelper::OpenDialog<SlgCommendationMainDialog>("SlgCommendationMainDialog");
    // Opening is asynchronous, so the loop is stepped until the task completes; its result can't
    // be read before that. A fatal failure in SetUp keeps the test body from running with a null
    // dialog_.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    dialog_ = task.Result();
    ASSERT_NE(dialog_, nullptr);
    view_.Rest(0.25f);
  }
  void TearDown() override {
    // The fixture's own reference goes first, so that it doesn't keep the dialog alive while the
    // base class takes down what the dialog runs on.
    dialog_.reset();
    MapScreenTest::TearDown();
    // These instances outlive the test; without the unload their rows would still be there for the
    // next one.
    config::ClanGradeTable::Instance().Unload();
    config::ClanLevelTable::Instance().Unload();
  }
  // Seat cell `i` of title row `row`.
  UnitSlgCommendationPlayer* SeatCell(int row, int i) {
    // Both arguments count from 0, while titles and seats count from 1 and the lord's title has no
    // row. SeatCell(0, 1) is therefore title 2, seat 2, and SeatCell(1, 0) is title 3, seat 1.
    auto* item = dynamic_cast<UnitSlgNobilityItem*>(dialog_->_listNobilities->GetChildAt(row));
    return item && item->ListMember() ? dynamic_cast<UnitSlgCommendationPlayer*>(item->ListMember()->GetChildAt(i)) : nullptr;
  }
  static platform::Vector2 Centre(platform::GObject* o) {
    // Touch positions are given in global coordinates, whereas a seat cell sits inside nested
    // lists, so its middle has to be converted.
    return widget::GTweenerTool::LocalToGlobal(o, platform::Vector2(o->Width() / 2, o->Height() / 2));
  }
  // Puts touch 3 down on the cell and holds it for the time, moving it by `move` units first.
  void Hold(UnitSlgCommendationPlayer* cell, float seconds, float move = 0, bool moveEvent = false) {
    // The time is rounded to whole frames: 1.25 seconds becomes 13 frames, or 1.3 seconds, and 0.9
    // becomes 9. Touch 3 stays down on return, so the caller ends it with Drop or TouchEnd.
    const platform::Vector2 at = Centre(cell);
    // Set before TouchBegin, which is given just the touch id and no point.
    platform::Stage::Inst().SetTouchPosition(3, at.x, at.y);
    cell->TouchBegin(3);
    // Shifts the touch without telling the cell, so the distance from the start is tested apart
    // from the move event sent below.
    platform::Stage::Inst().SetTouchPosition(3, at.x + move, at.y);
    if (moveEvent) cell->TouchMove(3);
    // Frames of a tenth of a second each (a settling pass would add frames of its own).
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) view_.Step(0.1f);
  }
  // Lifts touch 3 at the point: the drag ends there.
  void Drop(platform::Vector2 at) {
    // EndDrag gets no point, so the stage must hold the drop position first. The drag is ended on
    // the floating card, not on the cell it started from.
    platform::Stage::Inst().SetTouchPosition(3, at.x, at.y);
    dialog_->_touchPlayer->EndDrag();
    view_.Rest(0.25f);
  }
  worldmap::SlgCommendationSearchData& Search() { return bed_.Agent().Get<worldmap::SlgCommendationSearchData>(); }

  std::shared_ptr<SlgCommendationMainDialog> dialog_;
};

TEST_F(CommendationTest, OpeningAsksForTheSeatsAndShowsTitlesBesideTheLord) {
  // At least one request: how often the screen asks is left open.
  EXPECT_GE(Received("SlgCentralCastleEnnobleInfoRequest"), 1u);
  EXPECT_EQ(dialog_->_king->_playerName->Text(), "lord");
  ASSERT_EQ(dialog_->_listNobilities->NumItems(), 2);  // Duke and Earl; the lord's own title is not a row
  ASSERT_NE(SeatCell(0, 1), nullptr);
  // The seat's state controller reads 0 for a pending holder, 1 for an empty seat and 2 for an
  // ennobled holder.
  EXPECT_EQ(SeatCell(0, 0)->_state->SelectedIndex(), 2);  // ennobled
  EXPECT_EQ(SeatCell(0, 1)->_state->SelectedIndex(), 0);  // pending
  EXPECT_EQ(SeatCell(0, 1)->GetPlayerInfo().PlayerId, "p2");
  EXPECT_EQ(SeatCell(0, 1)->GetNobility(), std::make_pair(2, 2));
}

// The cases lie on both sides of HoldSeconds (1.0) and HoldSlack (50): 11 frames give 1.1 seconds
// and drag, 9 give 0.9 and don't; a shift of 40 units is tolerated, one of 60 is not. A move event
// ends the hold even at zero distance.
TEST_F(CommendationTest, OnlyAStillHoldOverASecondStartsADrag) {
  struct Case {
    const char* name;
    float seconds, move;
    bool moveEvent, drags;
  } cases[] = {{"still, just over a second", 1.1f, 0, false, true},
               {"still, under a second", 0.9f, 0, false, false},
               {"moved 60 units", 1.5f, 60, false, false},
               {"moved 40 units", 1.5f, 40, false, true},
               {"a move event", 1.5f, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitSlgCommendationPlayer* cell = SeatCell(0, 1);
    ASSERT_NE(cell, nullptr);
    Hold(cell, c.seconds, c.move, c.moveEvent);
    EXPECT_EQ(cell->IsDraggingCard(), c.drags);
    EXPECT_EQ(dialog_->_touchPlayer->IsDragging(), c.drags);
    if (cell->IsDraggingCard()) {
      // The source cell stays in its list at half alpha during the drag and gets its full alpha
      // back when the drag ends.
      EXPECT_FLOAT_EQ(cell->Alpha(), 0.5f);
      Drop(platform::Vector2(-500, -500));  // on nothing: nothing is sent, the card is back
      EXPECT_FALSE(cell->IsDraggingCard());
      EXPECT_FLOAT_EQ(cell->Alpha(), 1.0f);
    }
    // Ends the touch also in the cases that never dragged; the next case uses the same cell and
    // needs a fresh hold.
    cell->TouchEnd(3);
  }
  EXPECT_EQ(Received("SlgCentralCastleEnnobleRequest"), 0u);
}

TEST_F(CommendationTest, TheLordCellAndAResultWithoutIdNeverDrag) {
  // 1.5 seconds is well over the hold time, so it is the cell's kind, not the timing, that
  // prevents the drag.
  Hold(dialog_->_king, 1.5f);
  EXPECT_FALSE(dialog_->_king->IsDraggingCard());
  auto* list = dialog_->SearchPanel->_listPlayer;
  // The answer comes in before the panel is opened and without a search, so the list has to show a
  // result that arrived earlier. The name is filled in and the id is empty, which leaves the id as
  // the reason for the refusal.
  bed_.Push(
      "SlgCentralCastleSearchPlayerNotify",
      R"({"List": [{"PlayerUid": "", "PlayerName": "ghost", "decoration": "", "LastOnlineTime": 0, "Force": 1, "RegionID": 1, "RegionName": ""}]})");
  Tap(dialog_->_btnSearchPlayer);
  view_.Rest(0.25f);
  auto* result = dynamic_cast<UnitSlgCommendationPlayer*>(list->GetChildAt(0));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->_playerName->Text(), "ghost");
  Hold(result, 1.5f);
  EXPECT_FALSE(result->IsDraggingCard());
}

TEST_F(CommendationTest, ADropAsksForTheSeatUnlessOnTheSearchPanelOrForTheLord) {
  UnitSlgCommendationPlayer* from = SeatCell(0, 1);
  UnitSlgCommendationPlayer* to = SeatCell(1, 0);
  ASSERT_TRUE(from && to);
  const platform::Vector2 target = Centre(to);
  // The search panel over the target seat: the drop is cancelled.
  platform::GObject* panel = dialog_->SearchPanel->Content();
  const float px = panel->X(), py = panel->Y();
  // Moves the panel onto the seat, so one point hits both; the panel has to win. The old position
  // is put back afterwards, and the same drag then reaches the seat.
  panel->SetXY(target.x, target.y);
  Hold(from, 1.25f);
  Drop(target);
  EXPECT_EQ(Received("SlgCentralCastleEnnobleRequest"), 0u);
  panel->SetXY(px, py);

  Hold(from, 1.25f);
  Drop(target);
  auto sent = bed_.Sent<pbproto::SlgCentralCastleEnnobleRequest>("SlgCentralCastleEnnobleRequest");
  ASSERT_EQ(sent.size(), 1u);
  // The seat comes from the cell under the drop and the player from the dragged cell. Title 3 is
  // already held by p3, yet the request goes out: an occupied seat is not refused here.
  EXPECT_EQ(sent[0].Seat->Nobility, 3);
  EXPECT_EQ(sent[0].Seat->Index, 1);
  EXPECT_EQ(sent[0].Seat->PlayerId, "p2");

  // The lord dragged from a search result: refused here.
  bed_.Push(
      "SlgCentralCastleSearchPlayerNotify",
      R"({"List": [{"PlayerUid": "lord", "PlayerName": "lord", "decoration": "", "LastOnlineTime": 0, "Force": 1, "RegionID": 1, "RegionName": ""}]})");
  Tap(dialog_->_btnSearchPlayer);
  view_.Rest(0.25f);
  auto* result = dynamic_cast<UnitSlgCommendationPlayer*>(dialog_->SearchPanel->_listPlayer->GetChildAt(0));
  ASSERT_NE(result, nullptr);
  // The uid "lord" is the holder of title 1. The drag itself starts as usual; the refusal comes
  // with the drop, as a tip.
  EXPECT_EQ(NextTip([&] {
              Hold(result, 1.25f);
              Drop(target);
            }),
            "CommendationOperateTips12");
  // Still the one request of the p2 drop above; the lord's drop added none.
  EXPECT_EQ(Received("SlgCentralCastleEnnobleRequest"), 1u);
}

TEST_F(CommendationTest, ConfirmingAsksOnceForThePendingSeatsAndTheScreenClosesWhenFull) {
  // The tap only raises the question. The request is sent from its OK callback, which is checked
  // before it is called by hand.
  EXPECT_EQ(NextQuestion([&] { Tap(dialog_->_btnConfirm); }), "CommendationOperateTips3");
  ASSERT_TRUE(camp::CampTestMsgBox::onOk);
  camp::CampTestMsgBox::onOk();
  view_.Rest(0.25f);
  auto sent = bed_.Sent<pbproto::SlgCentralCastleEnnobleConfirmRequest>("SlgCentralCastleEnnobleConfirmRequest");
  ASSERT_EQ(sent.size(), 1u);
  // Three of the four seats are already ennobled, so p2's is the only one in the request.
  ASSERT_EQ(sent[0].Seats.size(), 1u);
  EXPECT_EQ(sent[0].Seats[0].PlayerId, "p2");
  // Ennobling p2 fills the last open seat, 4 of 4, and this push alone makes the screen close.
  bed_.Push("SlgCentralCastleNobilityUpdateNotify", R"({"List": [)" + Seat(2, 2, "p2", true) + R"(], "UpdateType": 1})");
  view_.Rest(0.5f);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgCommendationMainDialog"));
}

TEST_F(CommendationTest, ConfirmingWithoutPendingSeatsSendsNothing) {
  // Empties seat 2/2. Nothing is pending now, but title 2 has one holder for two seats, so the
  // screen stays open and the confirm tap can be tested.
  bed_.Push("SlgCentralCastleNobilityUpdateNotify", R"({"List": [)" + Seat(2, 2, "", false) + R"(], "UpdateType": 1})");
  view_.Rest(0.25f);
  EXPECT_EQ(SeatCell(0, 1)->_state->SelectedIndex(), 1);  // the seat is empty now
  EXPECT_EQ(NextTip([&] { Tap(dialog_->_btnConfirm); }), "CommendationOperateTips4");
  EXPECT_EQ(Received("SlgCentralCastleEnnobleConfirmRequest"), 0u);
}

TEST_F(CommendationTest, SearchesSendTheTrimmedNameAndAClanShowsEveryGrade) {
  UnitSlgCommendationSearchPanel& panel = *dialog_->SearchPanel;
  // Both searches share one panel and one input, so the prompt has to change with the second
  // button.
  Tap(dialog_->_btnSearchPlayer);
  EXPECT_EQ(panel._input->PromptText(), player::UITextHelper::GetStr("CommendationOperateTips7"));
  Tap(dialog_->_btnSearchClan);
  EXPECT_EQ(dialog_->_search->SelectedIndex(), 1);
  // The panel's state is 1 for the clan list and 2 for the members of a tapped clan.
  EXPECT_EQ(panel._state->SelectedIndex(), 1);
  EXPECT_EQ(panel._input->PromptText(), player::UITextHelper::GetStr("CommendationOperateTips8"));
  panel._input->SetText("");
  Tap(panel._btnSearch);
  view_.Rest(0.25f);
  EXPECT_EQ(Received("SlgCentralCastleSearchRequest"), 0u);
  // The check for an empty input looks at the untrimmed text: "" sends nothing, while three spaces
  // pass it and go out as an empty name. Three taps on search thus make two requests.
  panel._input->SetText("   ");
  Tap(panel._btnSearch);
  panel._input->SetText("  Wolves ");
  Tap(panel._btnSearch);
  view_.Rest(0.25f);
  auto sent = bed_.Sent<pbproto::SlgCentralCastleSearchRequest>("SlgCentralCastleSearchRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Name, "");
  EXPECT_EQ(sent[1].Name, "Wolves");
  EXPECT_EQ(sent[1].Type, pbproto::SlgCentralCastleEnnobleSearchType::EnnobleSearchClan);

  bed_.Push("SlgCentralCastleSearchClanNotify",
            R"({"List": [{"UID": "c-9", "Name": "Wolves", "Decoration": "", "Force": 3, "RegionID": 7}]})");
  view_.Rest(0.25f);
  ASSERT_EQ(panel._listClan->NumItems(), 1);
  auto* clanCell = dynamic_cast<SlgCommendationClan*>(panel._listClan->GetChildAt(0));
  ASSERT_NE(clanCell, nullptr);
  EXPECT_EQ(clanCell->_server->Text(), "S7");
  Tap(clanCell);
  view_.Rest(0.25f);
  EXPECT_EQ(panel._state->SelectedIndex(), 2);
  auto asked = bed_.Sent<pbproto::SlgCentralCastleClanMemberRequest>("SlgCentralCastleClanMemberRequest");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].ClanId, "c-9");

  // The player's own uid is put among the members, so that exactly one group, grade 1, must be
  // marked as containing oneself.
  const std::string self = bed_.Agent().Get<player::PlayerData>().info.playerUid;
  bed_.Push("SlgCentralCastleClanMemberNotify",
            R"({"List": [)" + Member(3, "boss") + "," + Member(1, self) + "," + Member(1, "m2") + "]}");
  view_.Rest(0.25f);
  ASSERT_EQ(panel._memberList->NumItems(), 3);  // every grade, the last row first
  // num is the members present over the grade's limit: two of grade 1 against 20 gives "2/20".
  // Elder has no members and is still listed, with state 1 and no cells.
  struct Group {
    const char* title;
    const char* num;
    int state, oneself, cells;
  } expected[] = {{"Chief", "1/1", 0, 0, 1}, {"Elder", "0/5", 1, 0, 0}, {"Member", "2/20", 0, 1, 2}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].title);
    auto* group = dynamic_cast<platform::GComponent*>(panel._memberList->GetChildAt(i));
    ASSERT_NE(group, nullptr);
    auto* title = dynamic_cast<platform::GComponent*>(group->GetChild("memberTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(title->GetChild("title"))->Text(), expected[i].title);
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(title->GetChild("num"))->Text(), expected[i].num);
    EXPECT_EQ(title->GetController("state")->SelectedIndex(), expected[i].state);
    EXPECT_EQ(title->GetController("oneself")->SelectedIndex(), expected[i].oneself);
    EXPECT_EQ(dynamic_cast<platform::GList*>(group->GetChild("memberList"))->NumItems(), expected[i].cells);
  }
  // A tap on a title folds the group; the member cell can be dragged.
  auto* chief = dynamic_cast<UnitSlgCommendationClanMemberList*>(panel._memberList->GetChildAt(0));
  auto* members = dynamic_cast<platform::GList*>(chief->GetChild("memberList"));
  auto* boss = dynamic_cast<SlgCommendationClanMemberItem*>(members->GetChildAt(0));
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->_name->Text(), "boss");
  EXPECT_EQ(boss->GetDragType(), DragType::Opacity);
  EXPECT_EQ(boss->GetPlayerInfo().PlayerId, "boss");
  // Folding takes the cells out of the list, so boss is not used after this tap.
  Tap(chief->GetChild("memberTitle"));
  EXPECT_FALSE(chief->IsExpanded());
  EXPECT_EQ(members->NumItems(), 0);

  Tap(panel._btnClose);
  EXPECT_EQ(dialog_->_search->SelectedIndex(), 0);
  // Closing drops both kept answers, the clans and the members, not just the panel's display.
  EXPECT_FALSE(Search().CentralCastleClanMemberNotifyList.has_value());
  EXPECT_FALSE(Search().ClanBriefInfoList.has_value());
}

TEST_F(CommendationTest, ASeatOpensItsHoldersProfileAndTheResetRedrawsOnlyWithUserData) {
  std::vector<std::string> opened;
  // The hook is shared by the whole process and captures the local vector by reference, so it is
  // cleared before the vector goes out of scope.
  WorldScreenServices::Get().openPlayerInfo = [&](const std::string& uid, std::int32_t) { opened.push_back(uid); };
  Tap(SeatCell(0, 1)->_btnAdd);
  Tap(SeatCell(0, 1)->_head);
  EXPECT_EQ(opened, (std::vector<std::string>{"p2", "p2"}));
  // A search result has no seat: nothing opens.
  bed_.Push(
      "SlgCentralCastleSearchPlayerNotify",
      R"({"List": [{"PlayerUid": "x", "PlayerName": "x", "decoration": "", "LastOnlineTime": 0, "Force": 1, "RegionID": 1, "RegionName": ""}]})");
  Tap(dialog_->_btnSearchPlayer);
  view_.Rest(0.25f);
  // The result's button is tapped just like the seat's, but the count stays at the two profiles
  // opened above.
  Tap(dynamic_cast<UnitSlgCommendationPlayer*>(dialog_->SearchPanel->_listPlayer->GetChildAt(0))->_btnAdd);
  EXPECT_EQ(opened.size(), 2u);
  WorldScreenServices::Get().openPlayerInfo = nullptr;

  // The seat changes in the node; the reset of a row without user data leaves the cell as it is.
  bed_.Agent().Get<worldmap::SlgCommendationData>().RemovePerson(2, 2);
  auto* row = dynamic_cast<UnitSlgNobilityItem*>(dialog_->_listNobilities->GetChildAt(0));
  Tap(row->_btnReset);
  // Still 0, the pending look: the node has changed, but the cell keeps its last drawing until
  // something redraws it.
  EXPECT_EQ(SeatCell(0, 1)->_state->SelectedIndex(), 0);
  row->SetCustomData("reset");
  Tap(row->_btnReset);
  EXPECT_EQ(SeatCell(0, 1)->_state->SelectedIndex(), 1);
  // The lord cell keeps its player when title 1 has no holder.
  bed_.Agent().Get<worldmap::SlgCommendationData>().RemovePerson(1, 1);
  // With title 1 vacant the lord cell is assigned no player, which changes nothing in it, so the
  // old name stays.
  dialog_->RefreshUI();
  EXPECT_EQ(dialog_->_king->_playerName->Text(), "lord");
}

// The title table loaded again while the screen is open: the title list's next drawing shows the
// new load's names, a title the reload took away leaves its cell as it is, and a reset tap lays out
// the new load's number of seats.
TEST_F(CommendationTest, TheTitleRowsReadAReloadedTitleTableAfresh) {
  // The second load renames title 2 and raises it from 2 seats to 3, and has no title 3.
  const std::string rows =
      "Nobility,Count,IsLord,Title,Name,Worship,MailID\n\n\n\n1,1,true,100,Lord,false,0\n"
      "2,3,false,200,Marquis,true,0\n";
  view_.Version().SlgCentralCastleNobilityTable()->LoadCsv(
      data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
  // Redraws the cells from the title keys the screen already holds. Key 3 is still among them, so
  // the second cell exists although its lookup finds no row.
  dialog_->_listNobilities->RefreshVirtualList();
  auto* duke = dynamic_cast<UnitSlgNobilityItem*>(dialog_->_listNobilities->GetChildAt(0));
  auto* earl = dynamic_cast<UnitSlgNobilityItem*>(dialog_->_listNobilities->GetChildAt(1));
  ASSERT_TRUE(duke && earl);
  EXPECT_EQ(duke->_txtTitle->Text(), "Marquis");
  EXPECT_EQ(earl->_txtTitle->Text(), "Earl") << "no row any more: the cell is left as it is";
  duke->SetCustomData("reset");
  Tap(duke->_btnReset);
  // Three cells although the server sent two seats for this title: the number comes from the
  // table's Count, not from the seats.
  EXPECT_EQ(duke->ListMember()->NumItems(), 3);
  earl->SetCustomData("reset");
  Tap(earl->_btnReset);
  EXPECT_EQ(earl->ListMember()->NumItems(), 1) << "a reset of a title the reload took away does nothing";
}

}  // namespace commendation_test
}  // namespace mapscreens
