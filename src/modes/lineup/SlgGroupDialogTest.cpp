// The world-map team screen over its package against the local game server: the seat limit of
// a coach, the soldier pane's shared seat limit with its tip, the whole slot list sent from a
// copy of the coach, the read-only town gate page, the replenish of empty seats and the jump
// index.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "config/BabelTowerRobotHeroTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/TableManager.h"
#include "data/params/ModesLineup.h"
#include "data/params/WorldmapScreens.h"
#include "hero/testing/HeroTestBed.h"
#include "hero/ui/UnitRole.h"
#include "item/SystemJumpHelper.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/lineup/LineUpViews.h"
#include "modes/lineup/SlgGroupDialog.h"
#include "modes/lineup/TeamScreenServices.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;
using P = pbproto::PlanDefine;

// Each pair in soldiers is a level and a count. The pairs keep their order, so a test can find
// level 1 at Soldiers[0] and level 2 at Soldiers[1].
pbproto::CampCoachSlot Slot(std::int32_t idx, const std::string& uid,
                            std::vector<std::pair<std::int32_t, std::int64_t>> soldiers) {
  pbproto::CampCoachSlot slot;
  slot.Idx = idx;
  slot.HeroUid = uid;
  for (auto [lv, count] : soldiers) {
    pbproto::CampCoachSoldier& s = slot.Soldiers.emplace_back();
    s.Lv = lv;
    s.Count = count;
  }
  return slot;
}

// Stands in for the owners of the march teams: the service slots answer from coach_ and gate_,
// which a test may edit between frames. The slots capture this fixture, so they have to be emptied
// before it is destroyed.
class SlgGroupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Six heroes and no more: the hero push below gives each row one owned hero, a to f. The
    // replenish test counts on exactly two of them being free.
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n104,3,0,3,6,1,,D,,,\n"
        "105,4,0,3,6,1,,E,,,\n106,5,0,3,6,1,,F,,,\n");
    // The ids tie the pages to the slots below: 10901 answers with coach_ and 10801 with gate_,
    // while 10902 and 10903 have a camp row but no coach.
    player::LoadCsvText(config::CampTable::Instance(),
                        "ID,Type,Name,Icon\nint32,CampType,string,string\na,b,c,d\n,,,\n"
                        "10801,8,Gate,gate.png\n10901,9,Team 1,t1.png\n10902,9,Team 2,t2.png\n10903,9,Team 3,t3.png\n");
    // Both menus are static and outlive the test, so they are kept here and put back in TearDown.
    savedMenu_ = config::ClientParameterTable::SlgGroupAndGateMenu;
    savedCoachMenu_ = config::ClientParameterTable::SlgGroupMenu;
    // The order gives the page numbers the tests open: 0 to 2 are the march teams, 3 is the town
    // gate.
    config::ClientParameterTable::SlgGroupAndGateMenu = {P::PlanDefineCampCoach1, P::PlanDefineCampCoach2,
                                                         P::PlanDefineCampCoach3, P::PlanDefineCampRampart};
    config::ClientParameterTable::SlgGroupMenu = {P::PlanDefineCampCoach1, P::PlanDefineCampCoach2, P::PlanDefineCampCoach3};
    TeamScreenServices::Reset();
    bed_.LogIn();
    bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 100) + ", " +
                                   HT::Hero("b", 102, 5, 0, 90) + ", " + HT::Hero("c", 103, 5, 0, 80) + ", " +
                                   HT::Hero("d", 104, 5, 0, 70) + ", " + HT::Hero("e", 105, 5, 0, 60) + ", " +
                                   HT::Hero("f", 106, 5, 0, 50) + "]}");
    coach_.CampId = 10901;
    coach_.Index = 1;
    // Deliberately no multiple of five: 1004 / 5 is 200 in whole numbers, the limit the first test
    // expects on each seat.
    coach_.SoldierLimit = 1004;
    coach_.Stamina = 3;
    coach_.StaminaLimit = 10;
    // Seat 1 holds 20 + 20 = 40 soldiers. The four empty seats are present because the tests check
    // that a request carries all five.
    coach_.CampCoachSlots = {Slot(1, "a", {{1, 20}, {2, 20}}), Slot(2, "", {}), Slot(3, "", {}), Slot(4, "", {}),
                             Slot(5, "", {})};
    gate_.CampId = 10801;
    gate_.Index = 10;
    gate_.SoldierLimit = 500;
    gate_.CampCoachSlots = {Slot(1, "a", {{1, 20}})};
    TeamScreenServices& s = TeamScreenServices::Get();
    // The record is returned by value, so whatever the screen does to its slots cannot reach
    // coach_ or gate_. The first test relies on this when it checks that coach_ still has its old
    // counts.
    s.coachInfo = [this](std::int32_t campId) -> std::optional<pbproto::CampCoachInfo> {
      if (campId == 10901) return coach_;
      if (campId == 10801) return gate_;
      return std::nullopt;
    };
    // Reports a change once and clears it in the same call. A test therefore edits coach_ first
    // and sets coachChanged_ afterwards, and the screen reads the coach again on a later frame.
    s.coachChanged = [this] { return std::exchange(coachChanged_, false); };
    // The ready soldiers: 500 of level 1, 30 of level 2.
    s.soldierSumInfo = [this](std::int32_t campId, std::int32_t seat, std::int64_t max) {
      // Each row starts from the ready soldiers, capped by the seat limit. The soldiers already in
      // the seat are added in the loop below, since they can be kept as well as the ready ones.
      std::vector<SoldierSumInfo> rows = {{1, 0, std::min<std::int64_t>(max, 500)}, {2, 0, std::min<std::int64_t>(max, 30)}};
      const pbproto::CampCoachInfo& c = campId == 10801 ? gate_ : coach_;
      for (const auto& slot : c.CampCoachSlots) {
        if (slot.Idx != seat) continue;
        for (const auto& soldier : slot.Soldiers) {
          // The level is the row's position plus one, so the slots of this fixture may only hold
          // soldiers of level 1 or 2.
          SoldierSumInfo& row = rows[static_cast<std::size_t>(soldier.Lv - 1)];
          row.CurNum += soldier.Count;
          // With a seat limit of 100, level 1 gives min(100, 100 + 20) = 100 and level 2 gives 30
          // + 20 = 50.
          row.MaxNum = std::min(max, row.MaxNum + soldier.Count);
        }
      }
      return rows;
    };
    // Sends a real request over the main connection so that Sent() can read it back. Nothing is
    // written to coach_, just as the screen would have to wait for a push.
    s.adjustCar = [this](std::int32_t campId, const std::vector<pbproto::CampCoachSlot>& slots) {
      pbproto::CampCoachRequest req;
      req.reqType = pbproto::CampCoachRequestType::CampCoachReqManualSetSoldier;
      req.CampId = campId;
      req.Slots = slots;
      net::NetProtoBridge::Send(bed_.Agent().Get<net::NetClientNode>().mainConn, req);
    };
  }
  void TearDown() override {
    config::ClientParameterTable::SlgGroupAndGateMenu = savedMenu_;
    config::ClientParameterTable::SlgGroupMenu = savedCoachMenu_;
    // Drops the callbacks that hold this fixture's address; left in place, they would be called on
    // a destroyed object by the next user of the services.
    TeamScreenServices::Reset();
    config::CampTable::Instance().Unload();
  }
  // The plan ids used by the tests: 15 and 16 are march teams 1 and 2, 14 is the town gate and 18
  // is the gate's preset. The two steps let the push take effect before a screen is opened.
  void Plans(const std::string& infoList) {
    bed_.Modes().Push("PlanNotify", "{\"isInit\": false, \"infoList\": [" + infoList + "]}");
    bed_.Step(2);
  }
  // Opening alone does not choose a page or the menu; Show does both. A failed opening is handed
  // on as null, so each caller asserts on the result.
  std::shared_ptr<SlgGroupDialog> Open(int page) {
    auto dialog = bed_.Open<SlgGroupDialog>();
    if (dialog) dialog->Show(page, config::ClientParameterTable::SlgGroupAndGateMenu);
    return dialog;
  }
  // Gives null when the list is absent or its child is of another class, so a test must check the
  // row before using it.
  SoldierResizeItem* Row(SlgGroupDialog& d, int i) {
    return d._soldierList ? dynamic_cast<SoldierResizeItem*>(d._soldierList->GetChildAt(i)) : nullptr;
  }
  // Lists what has arrived so far. A request takes some frames to arrive, so the tests call
  // WaitRequests before they count.
  std::vector<pbproto::CampCoachRequest> Sent() {
    return bed_.Modes().Hero().Requests<pbproto::CampCoachRequest>("CampCoachRequest");
  }

  // Declared first and therefore destroyed last: the bed is still alive after coach_ and gate_ are
  // gone, which is why TearDown has to empty the slots.
  ModeScreensBed bed_;
  pbproto::CampCoachInfo coach_, gate_;
  bool coachChanged_ = false;
  std::vector<pbproto::PlanDefine> savedMenu_, savedCoachMenu_;
};

// Runs one edit from end to end: the limit on the seat, its refresh after a change, the pane's two
// rows competing for the same limit, and the request sent on closing.
TEST_F(SlgGroupDialogTest, TheSeatLimitIsAFifthOfTheCoachLimitAndThePaneSharesItBetweenLevels) {
  Plans("{\"PlanID\": 15, \"HeroUidList\": [\"a\", \"\", \"\", \"\", \"\"]}");
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->pages.size(), 4u);
  ASSERT_NE(dialog->Area().Cell(0), nullptr);
  // The 20 + 20 seated soldiers over 1004 / 5 = 200.
  EXPECT_EQ(dialog->Area().Cell(0)->num2->Text(), "40/200");
  EXPECT_EQ(dialog->pages[0]->num->Text(), "3");
  // Stamina 3 of 10.
  EXPECT_FLOAT_EQ(dialog->pages[0]->sliderFill, 0.3f);

  // The new seat limit is 500 / 5 = 100. The flag is set after the figure, because the screen
  // reads the coach only once per reported change.
  coach_.SoldierLimit = 500;
  coachChanged_ = true;
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->Area().Cell(0)->num2->Text() == "40/100"; }));
  ModeScreensBed::Tap(dialog->Area().Cell(0)->soldiersClick);
  EXPECT_EQ(dialog->Pane(), 3);
  EXPECT_TRUE(dialog->_mask->Visible());
  ASSERT_EQ(dialog->_soldierSumInfo.size(), 2u);
  // 500 ready and 20 seated: 100; 30 ready and 20 seated: 50.
  EXPECT_EQ(dialog->_soldierSumInfo[0].MaxNum, 100);
  EXPECT_EQ(dialog->_soldierSumInfo[1].MaxNum, 50);
  SoldierResizeItem* one = Row(*dialog, 0);
  SoldierResizeItem* two = Row(*dialog, 1);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(one->_barText->Text(), "20/100");
  EXPECT_EQ(two->_barText->Text(), "20/50");

  // Moves level 1 from 20 to 70, which leaves 100 - 70 = 30 for level 2 although its own row would
  // allow 50.
  ASSERT_TRUE(one->_progress->Drag(70));
  bed_.Step(2);
  EXPECT_EQ(one->_barText->Text(), "70/100");
  // Level 2 may take what is left of the seat: 30, the tip once.
  bed_.Tips().clear();
  // Level 2 starts at 20 and may reach 30, so fifteen taps run past the end. The surplus taps add
  // nothing and raise one tip between them, not one each.
  for (int i = 0; i < 15; ++i) ModeScreensBed::Tap(two->_addBtn);
  EXPECT_EQ(two->selectNum, 30);
  EXPECT_EQ(two->_barText->Text(), "30/50");
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"CoachSoldierSlotMax"}));
  // Below the free count the row forgets its tip.
  ModeScreensBed::Tap(two->_minusBtn);
  ModeScreensBed::Tap(two->_addBtn);
  // The first tap after the minus only regains 30; this one is refused, and as the row dropped
  // below the limit in between, the tip is raised a second time.
  ModeScreensBed::Tap(two->_addBtn);
  EXPECT_EQ(two->selectNum, 30);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"CoachSoldierSlotMax", "CoachSoldierSlotMax"}));

  // Closing the pane is what sends the edit; until the mask is tapped, the drag and the taps exist
  // only in the pane.
  ModeScreensBed::Tap(dialog->_mask);
  EXPECT_EQ(dialog->Pane(), 0);
  EXPECT_FALSE(dialog->_mask->Visible());
  bed_.Modes().Hero().WaitRequests("CampCoachRequest", 1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampCoachRequestType::CampCoachReqManualSetSoldier);
  EXPECT_EQ(sent[0].CampId, 10901);
  // The four untouched empty seats are sent too: the request describes the whole coach, not just
  // the edited seat.
  ASSERT_EQ(sent[0].Slots.size(), 5u);
  ASSERT_EQ(sent[0].Slots[0].Soldiers.size(), 2u);
  EXPECT_EQ(sent[0].Slots[0].Soldiers[0].Count, 70);
  EXPECT_EQ(sent[0].Slots[0].Soldiers[1].Lv, 2);
  EXPECT_EQ(sent[0].Slots[0].Soldiers[1].Count, 30);
  // The camp's own record waits for the server's push.
  EXPECT_EQ(coach_.CampCoachSlots[0].Soldiers.size(), 2u);
  EXPECT_EQ(coach_.CampCoachSlots[0].Soldiers[0].Count, 20);
}

// Covers closing without an edit, then the two cases in which a tap on the soldiers leaves the
// pane at 0 and answers with a tip.
TEST_F(SlgGroupDialogTest, AnUnchangedPaneStillSendsEverySlotAndABusyOrEmptyCoachOpensNoPane) {
  Plans("{\"PlanID\": 15, \"HeroUidList\": [\"a\", \"\", \"\", \"\", \"\"]}");
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  ModeScreensBed::Tap(dialog->Area().Cell(0)->soldiersClick);
  // No row was touched, yet closing still sends the request, with the counts 20 and 20 as they
  // were.
  ModeScreensBed::Tap(dialog->_mask);
  bed_.Modes().Hero().WaitRequests("CampCoachRequest", 1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].Slots.size(), 5u);
  EXPECT_EQ(Sent()[0].Slots[0].Soldiers[0].Count, 20);
  EXPECT_EQ(Sent()[0].Slots[0].Soldiers[1].Count, 20);

  // This slot belongs to ModeServices, not to TeamScreenServices, so the fixture's Reset does not
  // empty it.
  ModeServices::Get().coachBusy = [](std::int32_t campId) { return campId == 10901; };
  ModeScreensBed::Tap(dialog->Area().Cell(0)->soldiersClick);
  EXPECT_EQ(dialog->Pane(), 0);
  EXPECT_EQ(bed_.Tips().back(), "CoachIsBusy");
  // Cleared by hand for two reasons: TearDown leaves this slot alone, and a coach still busy would
  // answer the next tap before the missing soldiers could.
  ModeServices::Get().coachBusy = nullptr;
  // An empty slot yields no rows for the seat, so there is nothing to resize and the tip takes the
  // pane's place.
  TeamScreenServices::Get().soldierSumInfo = nullptr;
  ModeScreensBed::Tap(dialog->Area().Cell(0)->soldiersClick);
  EXPECT_EQ(dialog->Pane(), 0);
  EXPECT_EQ(bed_.Tips().back(), "SlgNotSolider");
  ModeScreensBed::Tap(dialog->_readySoldiers);
  EXPECT_EQ(bed_.Tips().back(), "SlgNotSolider");
}

// The gate may be looked at but not changed: the pane still opens, while drags, buttons and seat
// taps have no effect.
TEST_F(SlgGroupDialogTest, TheTownGatePageIsReadOnly) {
  Plans("{\"PlanID\": 14, \"HeroUidList\": [\"a\", \"\", \"\", \"\", \"\"]}");
  // Page 3 is the fourth entry of the menu set up by the fixture, the gate's plan.
  auto dialog = Open(3);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isGate());
  EXPECT_EQ(dialog->_type->SelectedIndex(), 1);
  EXPECT_FALSE(dialog->Area().Cell(0)->Draggable());
  ASSERT_GT(dialog->_list->NumChildren(), 0);
  EXPECT_FALSE(dialog->_list->GetChildAt(0)->Touchable());
  ModeScreensBed::Tap(dialog->Area().Cell(0)->soldiersClick);
  ASSERT_EQ(dialog->Pane(), 3);
  SoldierResizeItem* row = Row(*dialog, 0);
  ASSERT_NE(row, nullptr);
  // Drag reports whether the slider took the move; here it must refuse, unlike on a march team's
  // page.
  EXPECT_FALSE(row->_progress->Drag(5));
  ModeScreensBed::Tap(row->_addBtn);
  // The gate's seat holds 20 soldiers of level 1, and the count stays there after the tap, which
  // only raises the tip.
  EXPECT_EQ(row->selectNum, 20);
  EXPECT_EQ(bed_.Tips().back(), "SlgGateCoachNotOper");
  // A seated hero stays seated.
  ModeScreensBed::TapSeat(dialog->Area(), 1);
  EXPECT_EQ(dialog->OperateData()->GetSeateID(std::string("a")), 1);
}

TEST_F(SlgGroupDialogTest, ReplenishFillsTwoEmptySeatsWithHeroesOfNoMarchTeamAndSavesOnce) {
  // Team 1 has b, c and d, and team 2 has a. Of the six heroes only e and f are in no team,
  // exactly enough for the two empty seats.
  Plans(
      "{\"PlanID\": 15, \"HeroUidList\": [\"b\", \"c\", \"d\", \"\", \"\"]}, "
      "{\"PlanID\": 16, \"HeroUidList\": [\"a\", \"\", \"\", \"\", \"\"]}");
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  dialog->FillHerosIfEmpty();
  bed_.Modes().Hero().WaitRequests("SLGCoachPlanSaveRequest", 1);
  // The wait ends with the first save, so a few more frames are run to let a second one show up
  // before the count is checked.
  bed_.Step(3);
  const auto saves = bed_.Modes().Hero().Requests<pbproto::SLGCoachPlanSaveRequest>("SLGCoachPlanSaveRequest");
  ASSERT_EQ(saves.size(), 1u);
  ASSERT_EQ(saves[0].PlanInfList.size(), 1u);
  std::vector<std::string> heroes = saves[0].PlanInfList[0].HeroUidList;
  // Sorted because the test cares about who was seated, not about which empty seat each hero took.
  std::sort(heroes.begin(), heroes.end());
  EXPECT_EQ(heroes, (std::vector<std::string>{"b", "c", "d", "e", "f"}));
}

// The soldier rows and the robot seats need their tables whatever screen came before.
TEST_F(SlgGroupDialogTest, OpeningLoadsTheSoldierLevelAndRobotHeroTables) {
  // The two tables are known to the table manager for this test; the bed has no data bundle, so
  // a load the screen asks for shows as its file's not-found line.
  data::TableManager& manager = data::TableManager::Instance();
  // A copy, because Init replaces the manager's list for everyone; it is handed back below.
  const std::vector<data::Table<>*> saved = manager.Tables();
  std::vector<data::Table<>*> tables = saved;
  for (data::Table<>* t : std::initializer_list<data::Table<>*>{&config::CampSoldierLevelTable::Instance(),
                                                                &config::BabelTowerRobotHeroTable::Instance()}) {
    // A table left loaded by an earlier test would give the opening nothing to load and the log no
    // line to count.
    t->Unload();
    // Adds a table only if the manager does not know it yet, so neither is listed twice and the
    // expected count of one line holds.
    if (std::find(tables.begin(), tables.end(), t) == tables.end()) tables.push_back(t);
  }
  manager.Init(tables);
  // Capturing starts after Init, so that only the opening of the screen is counted.
  core::LogCapture log;
  auto dialog = Open(0);
  // Restored before the first assertion, since a failing ASSERT leaves the test at once and would
  // keep the changed list for later tests.
  manager.Init(saved);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(log.Count("LoadTable CampSoldierLevel."), 1u);
  EXPECT_EQ(log.Count("LoadTable BabelTowerRobotHero."), 1u);
}

TEST_F(SlgGroupDialogTest, AJumpIndexThatNamesNoPageIsIgnored) {
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  // In turn: no number, past the four pages, negative, digits followed by a letter, and empty.
  // Reading only the leading digits of "1a" would wrongly jump to page 1.
  for (const char* bad : {"x", "9", "-1", "1a", ""}) {
    dialog->JumpIndex(bad);
    EXPECT_EQ(dialog->CurTeam, 0) << bad;
  }
  // A jump row's index reaches the screen through the jump's interface.
  auto* jump = dynamic_cast<item::IJumpIndexDialog*>(dialog.get());
  // The cast goes through the interface that jump rows use, so the test also fails if the screen
  // stops implementing it.
  ASSERT_NE(jump, nullptr);
  jump->JumpIndex("2");
  EXPECT_EQ(dialog->CurTeam, 2);
  EXPECT_EQ(dialog->_team->SelectedIndex(), 2);
}

// Hero a sits in team 2 while page 0, team 1, is open. Choosing the hero must ask first and touch
// neither plan until the answer is given.
TEST_F(SlgGroupDialogTest, AHeroOfAnotherMarchTeamShowsItsTeamAndMovesOnlyWhenAsked) {
  Plans("{\"PlanID\": 16, \"HeroUidList\": [\"a\", \"\", \"\", \"\", \"\"]}");
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  // Stays -1 if the hero is not listed at all, which the next assertion then catches before the
  // index is used.
  int index = -1;
  for (std::size_t i = 0; i < dialog->WrapInfos().size(); ++i) {
    if (dialog->WrapInfos()[i].UID() == "a") index = static_cast<int>(i);
  }
  // Heroes of no other team come first.
  ASSERT_EQ(index, static_cast<int>(dialog->WrapInfos().size()) - 1);
  auto* cell = dynamic_cast<hero::UnitRoleSelect*>(dialog->_list->GetChildAt(index));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_team->SelectedIndex(), 2);
  EXPECT_EQ(cell->_itemnum2->Text(), "2");
  ModeScreensBed::TapItem(dialog->_list, index);
  // The tap brings up a question instead of seating the hero.
  auto box = std::dynamic_pointer_cast<RecordedMsgBox>(bed_.WaitOpen("MsgDialog"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content, "CoachPlanTowerGroupMsg");
  // Seat 0 means not seated; real seats start at 1.
  EXPECT_EQ(dialog->OperateData()->GetSeateID(std::string("a")), 0);
  // Agreeing takes the hero out of the other team: plan 16 is saved with its five places kept and
  // all of them empty.
  box->onOk();
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 1);
  const auto saves = bed_.Modes().Hero().Requests<pbproto::PlanSaveRequest>("PlanSaveRequest");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].PlanID, 16);
  EXPECT_EQ(saves[0].HeroUidList, (std::vector<std::string>{"", "", "", "", ""}));
}

// The world map and the town gate's preset button open these screens by their row names and
// fill them through the screens' own views: the team screen on the page asked for, with its
// teams; the preset on its plan, whose save button sends that plan.
TEST_F(SlgGroupDialogTest, OpenedByRowNameTheTeamScreenAndTheGatePresetAreFilledThroughTheirViews) {
  // Gives null if the opening does not finish in the allowed steps. A dynamic_cast of that null is
  // null again, so the checks after the casts cover a failed opening too.
  const auto openByName = [&](const char* name) -> std::shared_ptr<ui::UIDialog> {
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name), ui::UIDialog::Args{});
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  };
  auto team = openByName("SlgGroupDialog");
  auto* teamView = dynamic_cast<ISlgGroupDialogView*>(team.get());
  ASSERT_NE(teamView, nullptr);
  // The call goes through the view interface, as a caller that knows only the row name would make
  // it; the concrete class is used afterwards just to look inside.
  teamView->Show(1, config::ClientParameterTable::SlgGroupAndGateMenu);
  auto screen = std::dynamic_pointer_cast<SlgGroupDialog>(team);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->CurTeam, 1);
  EXPECT_EQ(screen->_Coachs.size(), 4u) << "three march teams and the town gate";
  EXPECT_FALSE(screen->WrapInfos().empty()) << "the heroes to seat";
  screen->Close();
  bed_.Step(2);

  // Plan 18 is pushed before the preset opens, so that its one hero, b in seat 1, is there to be
  // shown and saved.
  Plans("{\"PlanID\": 18, \"HeroUidList\": [\"b\", \"\", \"\", \"\", \"\"]}");
  auto preset = openByName("SlgGatePresetDialog");
  auto* presetView = dynamic_cast<IGatePresetView*>(preset.get());
  ASSERT_NE(presetView, nullptr);
  presetView->Show(static_cast<std::int32_t>(P::PlanDefineCampRampartPreset));
  auto gate = std::dynamic_pointer_cast<SlgGatePresetDialog>(preset);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->_planId, P::PlanDefineCampRampartPreset);
  ASSERT_NE(gate->OperateData(), nullptr);
  EXPECT_EQ(gate->OperateData()->GetSeateID(std::string("b")), 1) << "the preset's plan is shown";
  ASSERT_NE(gate->_save, nullptr);
  ModeScreensBed::Tap(gate->_save);
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 1);
  const auto saves = bed_.Modes().Hero().Requests<pbproto::PlanSaveRequest>("PlanSaveRequest");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].PlanID, static_cast<std::int32_t>(P::PlanDefineCampRampartPreset));
  EXPECT_EQ(saves[0].HeroUidList.front(), "b");
  // Closing is not immediate, so frames are run until the dialog is gone.
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("SlgGatePresetDialog"); })) << "the save closes the preset";
}

TEST_F(SlgGroupDialogTest, TheTwoFeatureRowsListTheirGroupsButtons) {
  // The rows are out of order on purpose: Replenish with sort 1 stands before Coach with sort 0,
  // so the expected list proves that the sort column decides. Mail is in group 1 and must appear
  // in neither list.
  player::LoadCsvText(config::SystemUnlockTable::Instance(),
                      "Name,LockWay,LayoutGroup,LayoutSort,PlatformTags,@Desc\n"
                      "string,LockWay,List<int32>,int32,List<PlatformFlag>,string\n"
                      "name,lockway,layoutgroup,layoutsort,platformtags,desc\n,,,,,\n"
                      "SlbGroupReplenish,Lock,35,1,All,Replenish\nSlbGroupCoach,Lock,35,0,All,Coach\n"
                      "SlbGroupPreset,Lock,36,0,All,Preset\nMail,Lock,1,0,All,Mail\n");
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->_groupList && dialog->_gateList);
  const auto names = [](const widget::SystemFuncList& list) {
    std::vector<std::string> out;
    for (const auto& h : list.FinaList()) out.push_back(h->Config()->Name);
    return out;
  };
  EXPECT_EQ(names(*dialog->_groupList), (std::vector<std::string>{"SlbGroupCoach", "SlbGroupReplenish"}));
  EXPECT_EQ(names(*dialog->_gateList), (std::vector<std::string>{"SlbGroupPreset"}));
  EXPECT_EQ(dialog->_groupList->Content()->NumChildren(), 2);
  EXPECT_EQ(dialog->_gateList->Content()->NumChildren(), 1);
  // The order matters: the buttons lead to rows of this table, so the dialogs close and the helper
  // is cleared before the rows are unloaded.
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  bed_.Step(2);
  unlock::SysFuncHelper::ClearALL();
  config::SystemUnlockTable::Instance().Unload();
}

TEST_F(SlgGroupDialogTest, TheStaminaPaneCountsDownToTheNextPointAndToFullStamina) {
  const std::int32_t savedCycle = config::ParameterTable::CampCoachStaminaRecoverSec;
  config::ParameterTable::CampCoachStaminaRecoverSec = 600;
  const std::int64_t recovered = 1'800'000'000;
  std::int64_t now = recovered + 100;
  // The clock reads a local variable by reference, so moving now moves the screen's time. It must
  // be taken off again before the test returns.
  widget::TimeFieldClock::Set([&now] { return now; });
  coach_.LastStaminaRecoverTime = recovered;  // 3 of 10: the next point at +600, full at +7 x 600
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->_nextPowerTime && dialog->_allPowerTime && dialog->_powerRecoverCycle);
  dialog->_powerRecoverCycle->SetText("Every {time}");  // the designed text around its variable
  // The cycle's 600 seconds in the time format the slot gives (here one that marks its input).
  TeamScreenServices::Get().formatDuration = [](double seconds) { return "<" + std::to_string(static_cast<int>(seconds)) + ">"; };
  ModeScreensBed::Tap(dialog->_psInfo);
  EXPECT_EQ(dialog->Pane(), 2);
  EXPECT_EQ(dialog->_powerRecoverCycle->Text(), "Every <600>");
  TeamScreenServices::Get().formatDuration = nullptr;
  struct Case {
    std::int64_t at;
    const char* next;
    const char* all;
  };
  // The next point in minutes and seconds, full stamina in hours and minutes (under a minute
  // the next point keeps its minute pattern); both stop at zero.
  const Case cases[] = {
      {100, "08分20秒", "01时08分"}, {160, "07分20秒", "01时07分"}, {560, "00分40秒", "01时00分"}, {700, "00分00秒", "00时58分"}};
  // Worked for 160 seconds: the next point is 600 - 160 = 440 s, or 07:20, and full stamina 7 x
  // 600 - 160 = 4040 s, or 01:07 in hours and minutes. At 700 the first is past and held at zero,
  // while the second still has 3500 s, or 00:58.
  for (const Case& c : cases) {
    now = recovered + c.at;
    // One frame for the time fields to read the moved clock and redraw.
    bed_.Step(1);
    EXPECT_EQ(dialog->_nextPowerTime->Content()->Text(), c.next) << c.at;
    EXPECT_EQ(dialog->_allPowerTime->Content()->Text(), c.all) << c.at;
  }
  // Removes the callback while the variable it refers to still exists.
  widget::TimeFieldClock::Set(nullptr);
  config::ParameterTable::CampCoachStaminaRecoverSec = savedCycle;
}

TEST_F(SlgGroupDialogTest, TheStaminaPaneHoldsRecoveryTimesAndCountsAtTheInt64sEnds) {
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::lowest();
  struct Case {
    std::int64_t recovered, stamina, limit, next, all;
  };
  const std::int32_t savedCycle = config::ParameterTable::CampCoachStaminaRecoverSec;
  config::ParameterTable::CampCoachStaminaRecoverSec = 600;
  // Each step is held at the int64 range instead of wrapping. First case: kTop + 600 stays kTop.
  // Second: the missing points times 600 are held at kTop, and 0 + kTop is kTop. Third: the wait
  // is again held at kTop, and kBottom + kTop is -1.
  for (const Case& c :
       {Case{kTop, 3, 10, kTop, kTop}, Case{0, kBottom, kTop, 600, kTop}, Case{kBottom, kBottom, 10, kBottom + 600, -1}}) {
    SCOPED_TRACE(std::to_string(c.recovered) + " " + std::to_string(c.stamina) + " " + std::to_string(c.limit));
    coach_.LastStaminaRecoverTime = c.recovered;
    coach_.Stamina = c.stamina;
    coach_.StaminaLimit = c.limit;
    auto dialog = Open(0);
    ASSERT_NE(dialog, nullptr);
    ModeScreensBed::Tap(dialog->_psInfo);
    EXPECT_EQ(dialog->nextPowerEnd, c.next);
    EXPECT_EQ(dialog->allPowerEnd, c.all);
    // Closes this round's screen, so that the next one opens afresh and reads the newly set coach.
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.Step(2);
  }
  config::ParameterTable::CampCoachStaminaRecoverSec = savedCycle;
}

TEST_F(SlgGroupDialogTest, TheInfoPopupShowsTheGateTipAndATapOutsideHidesIt) {
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_popup, nullptr);
  auto* content = dynamic_cast<platform::GTextField*>(dialog->_popup->GetChild("content"));
  ASSERT_NE(content, nullptr);
  // The popup starts hidden, so the visibility seen later is the button's doing.
  EXPECT_FALSE(dialog->_popup->Visible());
  ModeScreensBed::Tap(dialog->_Info);
  EXPECT_TRUE(dialog->_popup->Visible());
  EXPECT_EQ(content->Text(), player::UITextHelper::GetStr("SlgGateGroupTip"));
  bed_.Step(2);
  // Taps on the popup and on its text keep it; the first tap elsewhere hides it.
  ModeScreensBed::Touch(content);
  ModeScreensBed::Touch(dialog->_popup);
  EXPECT_TRUE(dialog->_popup->Visible());
  ModeScreensBed::Touch(dialog->_coachName);
  EXPECT_FALSE(dialog->_popup->Visible());
  // Opened again by the button, it is armed again.
  ModeScreensBed::Tap(dialog->_Info);
  bed_.Step(2);
  EXPECT_TRUE(dialog->_popup->Visible());
  // A touch that lands on no object is outside as well and hides the popup.
  ModeScreensBed::Touch(nullptr);
  EXPECT_FALSE(dialog->_popup->Visible());
}

}  // namespace
}  // namespace modes
