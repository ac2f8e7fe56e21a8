/*
 * Drives both soldier lists the way a caller would and reads the drawn cells back as text. The
 * fixture registers the dialogs and loads the level table first, since opening waits for that
 * table. A test then builds its records, opens a dialog, assigns the records and compares rows
 * through the Cells and RoleOf helpers. The cases differ in where soldiers come from: seats of a
 * team model, a member's plan heroes, or the records of several players. Tables, dialog manager
 * and the plan hook are shared by the whole process, so TearDown has to restore them.
 */
#include "mapscreens/SlgSoldierListDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/BeastItem.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampSoldierLevelTable.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "mapscreens/testing/MapHeroCell.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/model/SlgCoachModel.h"

namespace mapscreens {
namespace soldier_list_test {

// The soldier lists over the camp fixture login, with beast levels 1 to 4 and the lists' package.
class SoldierListTest : public ::testing::Test {
 protected:
  // Everything here must be in place before Open: the package and dialog rows let the dialogs be
  // built, and the level table lets their WaitReady finish.
  void SetUp() override {
    bed_.LogIn("t-ann");
    camp::CampTestBed::AddPackageFile("SlgSoldierList.json");
    // Has to be set before a dialog is built, because the extension is applied when a component is
    // created. Without it RoleOf would find no MapHeroCell and return -1.
    platform::UIObjectFactory::SetPackageItemExtension("ui://SlgSoldierList/Unit_Role",
                                                       [] { return std::make_shared<MapHeroCell>(); });
    for (const char* name : {"SlgSoldierListDialog", "SlgOtherSoldierListDialog"}) {
      bed_.AddDialogRow(name, name).Package = {"SlgSoldierList"};
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgSoldierListDialog>("SlgSoldierListDialog"),
         ui::MakeDialogType<SlgOtherSoldierListDialog>("SlgOtherSoldierListDialog")});
    // The first four lines are the table's header block; data starts with level 1. The names given
    // here are the ones the expected cell texts repeat.
    player::LoadCsvText(config::CampSoldierLevelTable::Instance(),
                        "Level,Name,QuaId,Icon\nint32,string,int32,string\na,b,c,d\n,,,\n"
                        "1,Pup,0,ui://b/1\n2,Wolf,1,ui://b/2\n3,Bear,2,ui://b/3\n4,Drake,3,ui://b/4\n");
  }
  // Dialogs are closed and two frames run before the table is unloaded, so closing finishes while
  // the data is still there. The plan hook is cleared because it would otherwise carry over into
  // the next test.
  void TearDown() override {
    for (const char* name : {"SlgSoldierListDialog", "SlgOtherSoldierListDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    worldmap::SlgBuildingHelper::Get().coachPlan = nullptr;
    config::CampSoldierLevelTable::Instance().Unload();
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // Opening is a task that finishes over several frames, so the loop is stepped until it
    // completes. On a timeout the expectation fails and null is returned, which is why the tests
    // assert the result before using it.
    auto task = ui::UIHelper::OpenDialog<T>(name);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // The levels and count texts of one row's soldier cells.
  static std::vector<std::string> Cells(platform::GObject* row, const char* listName) {
    std::vector<std::string> out;
    auto* list = dynamic_cast<platform::GList*>(dynamic_cast<platform::GComponent*>(row)->GetChild(listName));
    // A row without the named list gives an empty result, because the null check is part of the
    // loop condition.
    for (int i = 0; list && i < list->NumChildren(); ++i) {
      auto cell = ui::UIObjectWrap<platform::GComponent>::Create<camp::BeastItem>(list->GetChildAt(i));
      // The three texts are joined by spaces, so a cell that shows no count leaves a trailing
      // space: level 3 with count 0 reads "Lv.3 Bear ".
      out.push_back(cell->_lv->Text() + " " + cell->_nameTxt->Text() + " " + cell->_num1->Text());
    }
    return out;
  }
  // Gives the hero id the row's cell was asked to show, or -1 if the child is not a MapHeroCell;
  // no hero id used in these tests is negative.
  static std::int32_t RoleOf(platform::GObject* row) {
    auto* role = dynamic_cast<MapHeroCell*>(dynamic_cast<platform::GComponent*>(row)->GetChild("unitRole"));
    return role ? role->shown : -1;
  }
  // Builds a plan hero whose (level, count) groups keep the given order, zeros included, so that
  // sorting and hiding are left to the dialog under test.
  static pbproto::SlgPlanHeroInfo PlanHero(std::int32_t heroId, std::vector<std::pair<std::int32_t, std::int64_t>> groups) {
    pbproto::SlgPlanHeroInfo hero;
    hero.SetHeroID(heroId);
    for (auto [level, num] : groups) {
      pbproto::SlgPlanHeroSoldier s;
      s.Level = level;
      s.Num = num;
      hero.Soldiers.push_back(s);
    }
    return hero;
  }

  camp::CampTestBed bed_;
};

TEST_F(SoldierListTest, TheOwnTeamShowsItsHeroesWithTheirSeatsSoldiersFromHighToLow) {
  // The plan below names heroes by uid, so both must be known to the hero data first; h1 leads to
  // hero id 11 and h2 to 12.
  bed_.Push("HeroNotify", R"({"isInit": true, "infoList": [
      {"HeroUid": "h1", "HeroID": 11, "Star": 1, "Grade": 1, "Level": 1, "Seat": 0, "Force": 1, "CreateTime": 1, "AltarCellID": 0},
      {"HeroUid": "h2", "HeroID": 12, "Star": 1, "Grade": 1, "Level": 1, "Seat": 0, "Force": 1, "CreateTime": 1, "AltarCellID": 0}]})");
  // Stands in for the plan lookup. It answers for camp 501, which must match the CampId set on the
  // team below, and its order h1, h2 is the row order expected later.
  worldmap::SlgBuildingHelper::Get().coachPlan = [](std::int32_t campId) -> std::optional<std::vector<std::string>> {
    if (campId != 501) return std::nullopt;
    return std::vector<std::string>{"h1", "h2"};
  };
  // Held by pointer so that the test can destroy the model while the dialog is still open.
  auto team = std::make_unique<worldmap::SlgCoachModel>(1);
  pbproto::CampCoachInfo info;
  info.CampId = 501;
  pbproto::CampCoachSlot seat;
  seat.Idx = 1;
  seat.HeroUid = "h1";
  // The levels are deliberately out of order and level 2 is empty, so the expected rows need both
  // the sort and the filter.
  for (auto [lv, count] : std::vector<std::pair<std::int32_t, std::int64_t>>{{1, 5}, {3, 7}, {2, 0}, {4, 2}}) {
    pbproto::CampCoachSoldier s;
    s.Lv = lv;
    s.Count = count;
    seat.Soldiers.push_back(s);
  }
  info.CampCoachSlots.push_back(seat);
  team->SetData(info);

  auto d = Open<SlgSoldierListDialog>("SlgSoldierListDialog");
  ASSERT_NE(d, nullptr);
  d->Assign(*team);
  // The total is the sum over the seat: 5 + 7 + 0 + 2 = 14.
  EXPECT_EQ(d->_soldiersNum->Text(), player::UITextHelper::GetFight(std::int64_t{14}));
  ASSERT_EQ(d->_list->NumChildren(), 2);
  EXPECT_EQ(RoleOf(d->_list->GetChildAt(0)), 11);
  // Highest level first; the empty level 2 is hidden; a count of 1 or less shows no number.
  EXPECT_EQ(Cells(d->_list->GetChildAt(0), "list"), std::vector<std::string>({"Lv.4 Drake 2", "Lv.3 Bear 7", "Lv.1 Pup 5"}));
  // The second hero has no seat: no soldiers.
  EXPECT_EQ(RoleOf(d->_list->GetChildAt(1)), 12);
  EXPECT_TRUE(Cells(d->_list->GetChildAt(1), "list").empty());

  // The team's model goes with a world push while the list is open; rows drawn again (a list
  // that draws its rows as they scroll into view) still show the team as it was assigned.
  team.reset();
  d->_list->SetNumItems(2);
  EXPECT_EQ(Cells(d->_list->GetChildAt(0), "list"), std::vector<std::string>({"Lv.4 Drake 2", "Lv.3 Bear 7", "Lv.1 Pup 5"}));
}

TEST_F(SoldierListTest, AMembersFormShowsThePassedTotalAndHidesEmptyGroups) {
  auto d = Open<SlgSoldierListDialog>("SlgSoldierListDialog");
  ASSERT_NE(d, nullptr);
  // A null list returns before the total is written, so 99 must not appear and the text stays
  // empty.
  d->Assign(nullptr, 99);
  EXPECT_EQ(d->_soldiersNum->Text(), "");
  const std::vector<pbproto::SlgPlanHeroInfo> heroes = {PlanHero(21, {{2, 3}, {4, 0}, {3, 6}}), PlanHero(22, {})};
  d->Assign(&heroes, 1234);
  // The groups add up to 3 + 0 + 6 = 9, so 1234 can come from the argument alone.
  EXPECT_EQ(d->_soldiersNum->Text(), player::UITextHelper::GetFight(std::int64_t{1234}));
  ASSERT_EQ(d->_list->NumChildren(), 2);
  EXPECT_EQ(RoleOf(d->_list->GetChildAt(0)), 21);
  EXPECT_EQ(Cells(d->_list->GetChildAt(0), "list"), std::vector<std::string>({"Lv.3 Bear 6", "Lv.2 Wolf 3"}));
  EXPECT_TRUE(Cells(d->_list->GetChildAt(1), "list").empty());
}

TEST_F(SoldierListTest, SeveralPlayersShowEveryGroupInOrderWithTheirTotals) {
  pbproto::SlgCastlePlanShowInfo ann;
  ann.SetPlayerName("Ann");
  ann.Heroes = {PlanHero(31, {{1, 4}, {3, 0}, {2, 9}})};
  pbproto::SlgCastlePlanShowInfo bob;
  bob.SetPlayerName("Bob <b>");
  bob.Heroes = {PlanHero(32, {{4, 2}}), PlanHero(33, {})};
  auto d = Open<SlgOtherSoldierListDialog>("SlgOtherSoldierListDialog");
  ASSERT_NE(d, nullptr);
  d->Assign({&ann, &bob});
  ASSERT_EQ(d->_playerList->NumChildren(), 2);
  auto* annRow = dynamic_cast<platform::GComponent*>(d->_playerList->GetChildAt(0));
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(annRow->GetChild("playerName"))->Text(), "Ann");
  // Ann's total is summed from her groups: 4 + 0 + 9 = 13.
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(annRow->GetChild("num"))->Text(),
            player::UITextHelper::GetFight(std::int64_t{13}));
  // The hero rows are a list nested inside the player row, and each of them holds its own soldier
  // list.
  auto* annHeroes = dynamic_cast<platform::GList*>(annRow->GetChild("heroList"));
  ASSERT_EQ(annHeroes->NumChildren(), 1);
  EXPECT_EQ(RoleOf(annHeroes->GetChildAt(0)), 31);
  // The given order, zero counts included.
  EXPECT_EQ(Cells(annHeroes->GetChildAt(0), "soldierList"),
            std::vector<std::string>({"Lv.1 Pup 4", "Lv.3 Bear ", "Lv.2 Wolf 9"}));
  auto* bobRow = dynamic_cast<platform::GComponent*>(d->_playerList->GetChildAt(1));
  auto* bobHeroes = dynamic_cast<platform::GList*>(bobRow->GetChild("heroList"));
  ASSERT_EQ(bobHeroes->NumChildren(), 2);
  // A hero without groups still gets a row with its hero cell; just the soldier list is empty.
  EXPECT_EQ(RoleOf(bobHeroes->GetChildAt(1)), 33);
  EXPECT_TRUE(Cells(bobHeroes->GetChildAt(1), "soldierList").empty());
}

}  // namespace soldier_list_test
}  // namespace mapscreens
