// The contest team screens over their packages against the local game server: the mining pages
// and their badges, the switch questions and the mining lock, the save confirmed only by the
// server's plan push, the babel teams' hand-over of a hero, and the temple team saved on close.
#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "hero/testing/HeroTestBed.h"
#include "hero/ui/UnitRole.h"
#include "item/SystemJumpHelper.h"
#include "modes/ModeServices.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/lineup/IdleScene.h"
#include "modes/lineup/LodeGroupDialog.h"
#include "modes/lineup/TeamScreenServices.h"
#include "modes/temple/TempleData.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/enums.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;
using P = pbproto::PlanDefine;

// Six heroes with the uids a to f, each of a different hero id, are enough for a full team of five
// and one spare.
class ContestGroupDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n104,3,0,3,6,1,,D,,,\n"
        "105,4,0,3,6,1,,E,,,\n106,5,0,3,6,1,,F,,,\n");
    // The services are shared by all tests and one test replaces lodePlanFree, so they are reset
    // both before and after each test.
    TeamScreenServices::Reset();
    bed_.LogIn();
    bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 100) + ", " +
                                   HT::Hero("b", 102, 5, 0, 90) + ", " + HT::Hero("c", 103, 5, 0, 80) + ", " +
                                   HT::Hero("d", 104, 5, 0, 70) + ", " + HT::Hero("e", 105, 5, 0, 60) + ", " +
                                   HT::Hero("f", 106, 5, 0, 50) + "]}");
  }
  void TearDown() override { TeamScreenServices::Reset(); }
  // Pushes plans as the server would, then steps two frames so that the screens see them before
  // the test goes on.
  void Plans(const std::string& infoList) {
    bed_.Modes().Push("PlanNotify", "{\"isInit\": false, \"infoList\": [" + infoList + "]}");
    bed_.Step(2);
  }
  int IndexOf(const HeroGroupDialog& d, const std::string& uid) const {
    for (std::size_t i = 0; i < d.WrapInfos().size(); ++i)
      if (d.WrapInfos()[i].UID() == uid) return static_cast<int>(i);
    return -1;
  }
  // Waits for the message box and returns its recorder, or null if none opened, so callers check
  // the pointer before use.
  std::shared_ptr<RecordedMsgBox> Box() { return std::dynamic_pointer_cast<RecordedMsgBox>(bed_.WaitOpen("MsgDialog")); }
  void CloseBox() {
    ui::UIDialogManager::Instance().Close(std::string_view("MsgDialog"));
    // Closing is finished only after some frames; without this wait the next Box() could find the
    // old question still open.
    bed_.StepUntil([&] { return !bed_.IsOpen("MsgDialog"); });
  }
  std::vector<pbproto::PlanSaveRequest> Saves() {
    return bed_.Modes().Hero().Requests<pbproto::PlanSaveRequest>("PlanSaveRequest");
  }
  ModeScreensBed bed_;
};

TEST_F(ContestGroupDialogsTest, MiningShowsATabPerPlanAndBadgesAnotherPagesHero) {
  // Plan 4 is the second mining plan, so on the first page b belongs to another page's team.
  Plans(R"({"PlanID": 4, "HeroUidList": ["b", "", "", "", ""]})");
  auto dialog = bed_.Open<LodeGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Show(0, std::vector{P::PlanDefineMining, P::PlanDefineMining2});
  ASSERT_EQ(dialog->pages.size(), 2u);
  EXPECT_FALSE(dialog->_group->GetChild("page3")->Visible());
  // A second Show on the same dialog must rebuild the tabs: two plans hide "page3", three bring it
  // back.
  dialog->Show(0, std::vector{P::PlanDefineMining, P::PlanDefineMining2, P::PlanDefineMining3});
  ASSERT_EQ(dialog->pages.size(), 3u);
  EXPECT_TRUE(dialog->_group->GetChild("page3")->Visible());

  const int b = IndexOf(*dialog, "b");
  ASSERT_GE(b, 0);
  auto* cell = dynamic_cast<hero::UnitRoleSelect*>(dialog->_list->GetChildAt(b));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_team->SelectedIndex(), 2);
  // The badge counts pages from 1: b sits in the plan at index 1 and shows "2".
  EXPECT_EQ(cell->_itemnum2->Text(), "2");
  // The test compares the state before and after the tap instead of expecting a fixed one: a hero
  // of another page is neither seated nor removed, and no tip appears.
  const bool wasSeated = dialog->OperateData()->GetSeateID(std::string("b")) != 0;
  ModeScreensBed::TapItem(dialog->_list, b);
  EXPECT_EQ(dialog->OperateData()->GetSeateID(std::string("b")) != 0, wasSeated);
  EXPECT_TRUE(bed_.Tips().empty());
}

TEST_F(ContestGroupDialogsTest, ASwitchAsksOnlyAboutAChangedOrIncompleteTeamAndAMinedPlanIsLocked) {
  // All five seats are filled and the team on screen equals the saved one, so neither reason for a
  // question applies.
  Plans(R"({"PlanID": 3, "HeroUidList": ["a", "b", "c", "d", "e"], "WallSkillList": [0, 0, 0]})");
  auto dialog = bed_.Open<LodeGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Show(0, std::vector{P::PlanDefineMining, P::PlanDefineMining2});
  // Full and unchanged: no question.
  dialog->_team->SetSelectedIndex(1);
  EXPECT_EQ(dialog->CurTeam, 1);
  EXPECT_FALSE(bed_.IsOpen("MsgDialog"));

  // Page 2 is empty: "LodeTeamNoFull"; cancel keeps the page and asks nothing more.
  dialog->_team->SetSelectedIndex(0);
  auto box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content, "LodeTeamNoFull");
  box->onCancel();
  // The tab had already moved to 0 when the question came up, so cancel has to put it back, while
  // CurTeam never left 1.
  EXPECT_EQ(dialog->_team->SelectedIndex(), 1);
  EXPECT_EQ(dialog->CurTeam, 1);
  CloseBox();
  dialog->_team->SetSelectedIndex(0);
  box = Box();
  ASSERT_NE(box, nullptr);
  box->onOk();
  EXPECT_EQ(dialog->CurTeam, 0);
  CloseBox();

  // Full and changed: "LodeTeamChange", OK saves first.
  ModeScreensBed::TapSeat(dialog->Area(), 1);
  // The tap on seat 1 took a out and f fills the gap, so the team is full again but differs from
  // the saved plan.
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "f"));
  ASSERT_EQ(dialog->OperateData()->GetEmptySeatID(), 0);
  dialog->_team->SetSelectedIndex(1);
  box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content, "LodeTeamChange");
  box->onOk();
  EXPECT_EQ(dialog->CurTeam, 1);
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 1);
  // One save in the whole test also proves that the OK on the incomplete team switched without
  // saving.
  ASSERT_EQ(Saves().size(), 1u);
  EXPECT_EQ(Saves()[0].PlanID, 3);
  CloseBox();

  // A plan in use by a mining occupation cannot be selected.
  TeamScreenServices::Get().lodePlanFree = [](std::int32_t plan) { return plan != 3; };
  // Plan 3 belongs to the first page and now counts as occupied, so the tab jumps back to 1 and
  // just the tip is shown.
  dialog->_team->SetSelectedIndex(0);
  EXPECT_EQ(bed_.Tips().back(), "LodeUpGroupLock");
  EXPECT_EQ(dialog->_team->SelectedIndex(), 1);
  EXPECT_EQ(dialog->CurTeam, 1);
}

TEST_F(ContestGroupDialogsTest, GroupSaveSuccessFollowsTheServersPlanPushNeverARefusal) {
  auto dialog = bed_.Open<LodeGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Show(0, std::vector{P::PlanDefineMining, P::PlanDefineMining2});
  ModeScreensBed::Tap(dialog->_save);
  EXPECT_TRUE(bed_.Tips().empty());  // sent, not yet answered
  // The tip waits for the plan push that answers the save, so the test steps until it arrives.
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"GroupSaveSuccess"}));

  // Page 2's save is refused by the server: no plan push, no tip.
  dialog->_team->SetSelectedIndex(1);
  // The question depends on the state of the first team, so both ways are accepted; the check of
  // CurTeam then proves that the page changed.
  if (auto box = Box()) box->onOk();
  ASSERT_EQ(dialog->CurTeam, 1);
  // The tip of the first save is removed, so that the last check sees only what the second save
  // causes.
  bed_.Tips().clear();
  ModeScreensBed::Tap(dialog->_save);
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 2);
  // The request has arrived by now; these frames give an answer time to come back, as an empty tip
  // list right after the tap would prove nothing.
  bed_.Step(20);
  EXPECT_TRUE(bed_.Tips().empty());
}

TEST_F(ContestGroupDialogsTest, ABabelHeroOfTheOtherTeamMovesOnlyWhenAskedAndSeatsOnTheNextTap) {
  // Plan 13 is the tower's second team and the dialog opens on the first, plan 12, so a and b both
  // belong to the other team.
  Plans(R"({"PlanID": 13, "HeroUidList": ["a", "b"]})");
  auto dialog = bed_.Open<BabelGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Show(0, std::nullopt);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);  // no floor rows: nothing to fight
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "a"));
  auto box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content, "BabelTowerGroupMsg");
  // The tap only raises the question; a is not seated while it is open.
  EXPECT_EQ(dialog->OperateData()->GetSeateID(std::string("a")), 0);
  box->onOk();
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 1);
  ASSERT_EQ(Saves().size(), 1u);
  EXPECT_EQ(Saves()[0].PlanID, 13);
  EXPECT_EQ(Saves()[0].HeroUidList, (std::vector<std::string>{"b"}));
  CloseBox();
  // The plan without a is pushed by the test, so the next tap finds the hero in no other team and
  // seats it.
  Plans(R"({"PlanID": 13, "HeroUidList": ["b"]})");
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "a"));
  EXPECT_NE(dialog->OperateData()->GetSeateID(std::string("a")), 0);
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 2);
  EXPECT_EQ(Saves().back().PlanID, 12);  // the tower's team saves a hero seated by tap

  // Neither text names a page: "x" is no number and "2" lies past the second page, so the screen
  // stays on the first.
  dialog->JumpIndex("x");
  dialog->JumpIndex("2");
  EXPECT_EQ(dialog->CurTeam, 0);
  // A jump row's index reaches the screen through the jump's interface.
  auto* jump = dynamic_cast<item::IJumpIndexDialog*>(dialog.get());
  // The jump code knows just this interface, so the test reaches it by a cast across the dialog's
  // two base classes.
  ASSERT_NE(jump, nullptr);
  jump->JumpIndex("1");
  EXPECT_EQ(dialog->CurTeam, 1);
}

// The idle scene as the babel screen drives it, each call in order.
class CallLogIdleScene : public IdleScene {
 public:
  // EndArea restores the camera only if the scene reports one, so this scene always does.
  std::optional<platform::Vector3> CameraPosition() override { return camera; }
  // Camera moves are stored but not logged; the tween's steps would otherwise fill the list of
  // calls.
  void SetCameraPosition(const platform::Vector3& p) override { camera = p; }
  void RemoveAllHero() override { calls.push_back("RemoveAllHero"); }
  void ResetMapRes(const std::string& res) override { calls.push_back("ResetMapRes " + res); }
  void ClearEnemies() override { calls.push_back("ClearEnemies"); }
  void SetCollectorVisible(bool on) override { calls.push_back(std::string("Collector ") + (on ? "on" : "off")); }
  void SetGameVisible(std::int32_t tag, bool on) override {
    calls.push_back("Tag " + std::to_string(tag) + (on ? " on" : " off"));
  }
  platform::Vector3 camera{1, -4, -5};
  std::vector<std::string> calls;
};

TEST_F(ContestGroupDialogsTest, TheBabelScreenClearsTheIdleHeroesAndShowsItsOwnMapBeforeTakingTheCamera) {
  auto idle = std::make_shared<CallLogIdleScene>();
  // The scene must be installed before Show, which takes it from IdleScene::Current().
  IdleScene::Install(idle);
  auto dialog = bed_.Open<BabelGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Show(0, std::nullopt);
  // The whole list is compared, so an extra call or another order fails. The heroes leave and the
  // map changes before the group area hides the collector and turns its tag on.
  EXPECT_EQ(idle->calls,
            (std::vector<std::string>{"RemoveAllHero", "ResetMapRes BG300", "ClearEnemies", "Collector off", "Tag 2 on"}));
  // A tween moves the camera, so the test steps until y reaches the dialog's CameraY of -10; x
  // must keep its value of 1.
  ASSERT_TRUE(bed_.StepUntil([&] { return idle->camera.y == -10.0f; }));
  EXPECT_FLOAT_EQ(idle->camera.x, 1);
  // The opening calls are dropped, so that the next comparison holds only what closing does.
  idle->calls.clear();
  ui::UIDialogManager::Instance().Close(std::string_view("BabelGroupDialog"));
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("BabelGroupDialog"); }));
  EXPECT_EQ(idle->calls, (std::vector<std::string>{"Collector on", "Tag 2 off"}));
  // The camera is back at the y of -4 it had before the screen took it.
  EXPECT_FLOAT_EQ(idle->camera.y, -4);
  // The scene is global, so this one is taken out again at the end of the test.
  IdleScene::Install(nullptr);
}

TEST_F(ContestGroupDialogsTest, TheTempleTeamIsSavedWhenTheScreenCloses) {
  auto dialog = bed_.Open<TempleGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  const auto race = pbproto::HeroRaceType::HeroRaceWater;
  // The race selects three things at once: the team, the tab and, through the tab, the heroes on
  // offer.
  dialog->Assign(static_cast<std::int32_t>(race), std::shared_ptr<CombatGroupOperateData>(TempleHelper::GetGroup(race)));
  EXPECT_EQ(dialog->_page->SelectedIndex(), static_cast<int>(race));
  // The water tab lists the water heroes only: a.
  ASSERT_EQ(dialog->WrapInfos().size(), 1u);
  ModeScreensBed::TapItem(dialog->_list, IndexOf(*dialog, "a"));
  EXPECT_EQ(dialog->OperateData()->GetSeateID(std::string("a")), 1);
  // The save button is never tapped, so the single request below must come from closing the
  // screen.
  ModeScreensBed::Tap(dialog->_backBtn);
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 1);
  ASSERT_EQ(Saves().size(), 1u);
  EXPECT_EQ(Saves()[0].PlanID, static_cast<std::int32_t>(P::PlanDefineTempleWater));
  // Seat 1 is the first entry of the saved list.
  EXPECT_EQ(Saves()[0].HeroUidList[0], "a");
}

TEST_F(ContestGroupDialogsTest, AnEmptyChampionshipTeamStartsFromTheArenaOrTheQualifierTeam) {
  // Plan 5 is the arena team, the source for an unsaved qualifier.
  Plans(R"({"PlanID": 5, "HeroUidList": ["a", "b", "", "", ""]})");
  auto dialog = bed_.Open<ChampGroupDialog>();
  ASSERT_NE(dialog, nullptr);
  // The round screens pass no plans: the three rounds; none saved yet, no qualifier team either.
  dialog->Show(0, std::nullopt);
  ASSERT_EQ(dialog->pages.size(), 3u);
  // The fallback goes one step only: the empty first round looks at the missing qualifier and does
  // not go on to the arena team, so a stays out.
  EXPECT_EQ(dialog->OperateData()->GetSeateID(std::string("a")), 0);
  // The sign-up screens: the qualifier alone, unsaved, starts from the arena team.
  dialog->Show(0, std::vector{P::PlaneDefineChampQualifier});
  // With one page in the menu the fallback is the arena team, which puts a in seat 1.
  ASSERT_EQ(dialog->pages.size(), 1u);
  EXPECT_EQ(dialog->OperateData()->GetSeateID(std::string("a")), 1);
  // With a qualifier team, an empty first round starts from it.
  Plans(R"({"PlanID": 7, "HeroUidList": ["c", "", "", "", ""]})");
  // Plan 7 is the qualifier. The menu has three pages again, so the first round now takes c from
  // it and not a from the arena.
  dialog->Show(0, std::vector{P::PlaneDefineChampRound1, P::PlaneDefineChampRound2, P::PlaneDefineChampRound3});
  EXPECT_EQ(dialog->OperateData()->GetSeateID(std::string("c")), 1);
}

}  // namespace
}  // namespace modes
