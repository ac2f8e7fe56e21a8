// The treasure pot's chance list and settlement history as a player opens them, on the activity
// test bed against the local game server: each group's share and its outcomes' shares from the
// season's pot rows (a board without weights reads 0 %), and the settled boards newest first in
// the server's zone with their multipliers and rewards, the history following the pushes.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activity/draws/TreasureBowlData.h"
#include "activity/draws/TreasureBowlRecordDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityTreasurePotTable.h"
#include "core/GameTime.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace treasure_bowl_record_dialog_test {

// Names both the package file under testdata/ui and the package that TearDown removes, so the two
// can't drift apart.
constexpr const char* kPackage = "Activity1029_TreasureBowl";

// Gives each test a bed with season 71, whose pot rows have weights, and season 72, whose rows
// weigh 0. A test opens a dialog with Open, feeds it a pot table by hand or settled boards through
// Settled, and then reads the labels off the list's children.
class TreasureBowlRecordDialogTest : public ::testing::Test {
 protected:
  TreasureBowlRecordDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {}
  void SetUp() override {
    bed_.Home().UseDialogs(TreasureBowlListTypes());
    for (const char* name : {"TreasureBowlProbabilityFormulaDialog", "TreasureBowlRecordDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kPackage};
      row.Component = name;
    }
    RegisterTreasureBowlListComponents();
    platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + kPackage + ".json");
    // The table text starts with four header lines, names and types first, so the seasons
    // themselves begin on the fifth line.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n71,1071,1\n72,1072,1\n");
    // Item pots of weights 10 and 30, multiplier pots 20, 20, 20 of multipliers 2, 2, 5 and a row of
    // neither kind; season 72 weighs nothing.
    bed_.Nested(71, &config::ActivitySeason::ActivityTreasurePotTable,
                "ID,Multiplier,Award,Weight,IsItem\nint32,int32,List<int32>,int32,int32\na,b,c,d,e\n,,,,\n"
                "1,0,\"2001,3\",10,1\n2,0,\"2002,1\",30,1\n3,2,,20,0\n4,2,,20,0\n5,5,,20,0\n");
    // One row of each kind with weight 0: both groups still have a cell to show while the total is
    // 0, which is a different case from having no rows.
    bed_.Nested(72, &config::ActivitySeason::ActivityTreasurePotTable,
                "ID,Multiplier,Award,Weight,IsItem\nint32,int32,List<int32>,int32,int32\na,b,c,d,e\n,,,,\n"
                "1,0,\"2001,1\",0,1\n2,3,,0,0\n");
    // A fatal failure here skips the test body but not TearDown, which therefore also runs when no
    // dialog was opened.
    ASSERT_TRUE(bed_.LogIn());
    // Get makes the data node, so it exists before the first history push is delivered.
    bed_.Agent().Get<TreasureBowlData>();
  }
  void TearDown() override {
    // Both names are closed whichever one the test opened. The two frames let the closing run
    // before the package behind the dialogs is removed.
    ui::UIHelper::CloseDialog("TreasureBowlProbabilityFormulaDialog", true);
    ui::UIHelper::CloseDialog("TreasureBowlRecordDialog", true);
    bed_.Loop().StepFrames(2);
    platform::UIPackage::RemovePackage(kPackage);
    // The zone is shared by the whole process; left at +08:00 by the history test, it would shift
    // the times of later tests.
    core::GameTime::SetTimeZone(core::TimeSpan());
  }

  // Waits twice: for the open task, then for the dialog to become visible. The state is checked
  // once more after the wait, so a dialog that exists but did not become visible comes back as
  // null and fails the caller's ASSERT.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    std::shared_ptr<T> d;
    bed_.Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return d && d->state == ui::State::Visible;
    });
    return d && d->state == ui::State::Visible ? d : nullptr;
  }
  // A push of settled boards (stamp, multiplier, rewards as JSON entries).
  bool Settled(const std::vector<std::tuple<std::int64_t, int, std::string>>& records, bool isInit) {
    // Each tuple becomes one JSON object, with a comma put before all but the first. The awards
    // text is the inside of the array, so an empty string gives a board without rewards.
    std::string his;
    for (const auto& [ts, m, awards] : records) {
      his += (his.empty() ? "" : ", ") + std::string(R"({"HistoryTS": )") + std::to_string(ts) + R"(, "Multiplier": )" +
             std::to_string(m) + R"(, "ExtraAward": [)" + awards + "]}";
    }
    return bed_.Deliver("ActivityTreasurePotNotify", R"({"TplID": 71, "Multiplier": 0, "History": [)" + his +
                                                         R"(], "InfoList": [], "ExtraAward": [], "IsInit": )" +
                                                         (isInit ? "true" : "false") + "}");
  }
  static std::string Text(platform::GComponent* c, const char* child) {
    auto* t = c ? dynamic_cast<platform::GTextField*>(c->GetChild(child)) : nullptr;
    return t ? t->Text() : "<none>";
  }

  ActivityTestBed bed_;
};

TEST_F(TreasureBowlRecordDialogTest, TheChanceListSharesEachGroupAndOutcomeOfTheWholeWeight) {
  auto d = Open<TreasureBowlProbabilityFormulaDialog>("TreasureBowlProbabilityFormulaDialog");
  ASSERT_TRUE(d);
  // The dialog opens without rows; the table is handed over afterwards, and a frame passes before
  // the list is read.
  d->Assign(bed_.Season(71).ActivityTreasurePotTable());
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(d->_list->NumItems(), 2);
  auto* prizes = dynamic_cast<TreasureBowlProbabilityItem*>(d->_list->GetChildAt(0));
  auto* multipliers = dynamic_cast<TreasureBowlProbabilityItem*>(d->_list->GetChildAt(1));
  ASSERT_TRUE(prizes && multipliers);
  EXPECT_EQ(prizes->_state->SelectedIndex(), 0);
  EXPECT_EQ(multipliers->_state->SelectedIndex(), 1);
  struct Row {
    TreasureBowlProbabilityItem* group;
    std::string share;
    std::vector<std::string> cells;  // each outcome's share
  };
  // The whole weight is 10 + 30 + 20 + 20 + 20 = 100. Cells are shares of that whole, not of their
  // group: the first prize reads 10 of 100, not 10 of 40. The two rows of multiplier 2 merge into
  // one cell of 40, leaving two cells for three rows.
  for (const Row& r : {Row{prizes, "40.00%", {"10.00%", "30.00%"}}, Row{multipliers, "60.00%", {"40.00%", "20.00%"}}}) {
    EXPECT_EQ(r.group->_num->Text(), r.share);
    ASSERT_EQ(r.group->_itemList->NumItems(), static_cast<int>(r.cells.size()));
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
      EXPECT_EQ(Text(r.group->_itemList->GetChildAt(static_cast<int>(i))->AsCom(), "probability"), r.cells[i])
          << r.share << " " << i;
    }
  }
  // A prize cell shows its item and count; a multiplier cell its multiplier (×2 once, the two rows summed).
  platform::GComponent* prize = prizes->_itemList->GetChildAt(0)->AsCom();
  EXPECT_EQ(prize->GetController("state")->SelectedIndex(), 0);
  auto* unit = dynamic_cast<item::UnitItem*>(prize->GetChild("item"));
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->itemId, 2001);
  platform::GComponent* times = multipliers->_itemList->GetChildAt(0)->AsCom();
  EXPECT_EQ(times->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(Text(times, "times"), "x2");
  EXPECT_EQ(Text(multipliers->_itemList->GetChildAt(1)->AsCom(), "times"), "x5");
}

// With a total of 0 there is nothing to divide by, so the group and its cell must both read 0.00%
// while the outcome stays listed.
TEST_F(TreasureBowlRecordDialogTest, ABoardWithoutWeightsReadsNoShare) {
  auto d = Open<TreasureBowlProbabilityFormulaDialog>("TreasureBowlProbabilityFormulaDialog");
  ASSERT_TRUE(d);
  d->Assign(bed_.Season(72).ActivityTreasurePotTable());
  bed_.Loop().StepFrames(1);
  for (int i = 0; i < 2; ++i) {
    auto* group = dynamic_cast<TreasureBowlProbabilityItem*>(d->_list->GetChildAt(i));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->_num->Text(), "0.00%") << i;
    ASSERT_EQ(group->_itemList->NumItems(), 1);
    EXPECT_EQ(Text(group->_itemList->GetChildAt(0)->AsCom(), "probability"), "0.00%") << i;
  }
  // Without rows at all (a season without its pot table) both groups are empty.
  d->Assign(nullptr);
  bed_.Loop().StepFrames(1);
  // The same dialog was given a second table, so the group is looked up again and must have
  // dropped the cell of season 72.
  auto* group = dynamic_cast<TreasureBowlProbabilityItem*>(d->_list->GetChildAt(0));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->_itemList->NumItems(), 0);
  EXPECT_EQ(group->_num->Text(), "0.00%");
}

TEST_F(TreasureBowlRecordDialogTest, TheHistoryListsSettledBoardsNewestFirstInTheServerZone) {
  auto empty = Open<TreasureBowlRecordDialog>("TreasureBowlRecordDialog");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->_list->NumItems(), 0) << "no settlement yet";
  // The open dialog must be gone before the next Open, which looks it up by name and would
  // otherwise accept the old one, still visible with its empty list.
  ui::UIHelper::CloseDialog("TreasureBowlRecordDialog", true);
  bed_.Loop().StepFrames(2);

  // Eight hours ahead, 16:05:09 UTC becomes 00:05:09 of the next day, while 01:00:00 UTC becomes
  // 09:00:00 of the same day. The two stamps thus cover a date that moves and one that stays.
  core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(8 * 3600));
  // 2025-06-15 16:05:09 UTC, and an older one at 2025-06-15 01:00:00 UTC.
  ASSERT_TRUE(Settled({{1749949200, 3, R"({"ItemID": 2002, "Num": 5})"}}, true));
  // This push is not an initial one and carries just the newer board, so two rows below show that
  // it adds to the history rather than replacing it.
  ASSERT_TRUE(Settled({{1750003509, 7, R"({"ItemID": 2001, "Num": 1}, {"ItemID": 2002, "Num": 40})"}}, false));
  auto d = Open<TreasureBowlRecordDialog>("TreasureBowlRecordDialog");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_list->NumItems(), 2);
  auto* newest = dynamic_cast<TreasureBowlRecordItem*>(d->_list->GetChildAt(0));
  auto* older = dynamic_cast<TreasureBowlRecordItem*>(d->_list->GetChildAt(1));
  ASSERT_TRUE(newest && older);
  // The literal is split because a hex escape takes in all hex digits that follow it: joined, the
  // digits of the day would be read as part of the escape before them. The month has no leading
  // zero.
  EXPECT_EQ(newest->_time->Text(),
            "6\xE6\x9C\x88"
            "16\xE6\x97\xA5")
      << "past midnight at +08:00";
  EXPECT_EQ(newest->_timeHour->Text(), "00:05:09");
  EXPECT_EQ(newest->_rate->Text(), "x7");
  ASSERT_EQ(newest->_itemList->NumItems(), 2);
  // The second reward is checked because it shows that the order of the pushed list is kept.
  auto* reward = dynamic_cast<item::UnitItem*>(newest->_itemList->GetChildAt(1));
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->itemId, 2002);
  EXPECT_EQ(older->_time->Text(),
            "6\xE6\x9C\x88"
            "15\xE6\x97\xA5");
  EXPECT_EQ(older->_timeHour->Text(), "09:00:00");
  EXPECT_EQ(older->_rate->Text(), "x3");
  EXPECT_EQ(older->_itemList->NumItems(), 1);
}

}  // namespace treasure_bowl_record_dialog_test
}  // namespace activity
