#include "home/housekeeper/HouseKeeperTabDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/SystemUnlockTable.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperReportDialog.h"
#include "home/testing/HomeTestBed.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/SystemFuncList.h"

namespace home {
namespace detail_HouseKeeperTabDialogTest {

// The home screen's rows plus layout group 38: the two editions' entries, both naming the
// housekeeper dialog, whose sample row opens the tab host as its widget.
std::string UnlockRows() {
  std::ifstream in("testdata/home/SystemUnlock.csv", std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str() + "HouseKeeper6,38,1,All,0,Housekeeper,HouseKeeperDialog,\n" +
         "HouseKeeper98,38,2,All,0,Grand housekeeper,HouseKeeperDialog,\n";
}

class HouseKeeperTabDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedMoney_ = config::ClientParameterTable::HouseKeeperMoneyList;
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<HouseKeeperDialog>("HouseKeeperDialog"),
                                                       ui::MakeDialogType<HouseKeeperTabDialog>("HouseKeeperTabDialog"),
                                                       ui::MakeDialogType<HouseKeeperReportDialog>("HouseKeeperReportDialog")});
    ASSERT_TRUE(bed_.LogInToHome());
    player::LoadCsvText(config::SystemUnlockTable::Instance(), UnlockRows());
    config::ClientParameterTable::HouseKeeperMoneyList = {1, 2};  // after the login's table load
  }
  void TearDown() override { config::ClientParameterTable::HouseKeeperMoneyList = savedMoney_; }

  std::shared_ptr<HouseKeeperTabDialog> OpenKeeper(const std::string& goods) {
    auto open = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("HouseKeeperDialog"), std::any(goods));
    EXPECT_TRUE(bed_.StepUntil([&] { return open.IsCompleted(); }));
    EXPECT_TRUE(bed_.StepUntil([] { return ui::UIHelper::IsDialogVisible("HouseKeeperTabDialog"); }));
    bed_.StepFrames(2);
    return bed_.Dialog<HouseKeeperTabDialog>("HouseKeeperTabDialog");
  }
  static int ListSelection(const HouseKeeperTabDialog& tabs) {
    platform::GList* list = tabs._tabList ? tabs._tabList->Content() : nullptr;
    return list ? list->SelectedIndex() : -2;
  }

  HomeTestBed bed_;
  std::vector<std::int32_t> savedMoney_;
};

TEST_F(HouseKeeperTabDialogTest, TheEditionOnTopMarksItsTabAndTheBarShowsThatTabsCurrency) {
  // The second edition: tab 1, the second currency alone.
  auto tabs = OpenKeeper("512");
  ASSERT_TRUE(tabs && tabs->_tabList && tabs->_money);
  EXPECT_EQ(tabs->_tabList->Count(), 2);
  EXPECT_EQ(tabs->SelectedIndex(), 1);
  EXPECT_EQ(ListSelection(*tabs), 1);
  EXPECT_TRUE(tabs->_money->HasMoneyID(2));
  EXPECT_FALSE(tabs->_money->HasMoneyID(1));

  // The first tab's entry opens the first edition on the same dialog: tab 0 and its currency.
  platform::GList* list = tabs->_tabList->Content();
  ASSERT_TRUE(list && list->NumChildren() == 2);
  auto* first = dynamic_cast<platform::GButton*>(list->GetChildAt(0));
  ASSERT_TRUE(first && first->FireClick());
  auto keeper = bed_.Dialog<HouseKeeperDialog>("HouseKeeperDialog");
  ASSERT_TRUE(keeper);
  ASSERT_TRUE(bed_.StepUntil([&] { return keeper->MonthCardGoodId == "511"; }));
  bed_.StepFrames(2);
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  EXPECT_EQ(ListSelection(*tabs), 0);
  EXPECT_TRUE(tabs->_money->HasMoneyID(1));
  EXPECT_FALSE(tabs->_money->HasMoneyID(2));

  // Another dialog on top: the selection stays as it was.
  ASSERT_TRUE(bed_.Login().Open("HouseKeeperReportDialog"));
  bed_.StepFrames(2);
  keeper->MonthCardGoodId = "512";
  tabs->RefreshTab();
  EXPECT_EQ(tabs->SelectedIndex(), 0);

  // The back button closes the housekeeper.
  ui::UIHelper::CloseDialog("HouseKeeperReportDialog", true);
  bed_.StepFrames(2);
  ASSERT_TRUE(tabs->_backBtn && tabs->_backBtn->FireClick());
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("HouseKeeperDialog"); }));
}

TEST_F(HouseKeeperTabDialogTest, WithoutASelectionTheFirstTabAndTheBuiltInCurrency) {
  config::ClientParameterTable::HouseKeeperMoneyList.clear();  // a row that empties the list
  EXPECT_EQ(HouseKeeperTabDialog::MoneyOf(0), 0);
  config::ClientParameterTable::HouseKeeperMoneyList = {7};
  EXPECT_EQ(HouseKeeperTabDialog::MoneyOf(1), 0);  // one entry per tab expected: none past the end

  // Opened alone, nothing of the group on top: tab 0.
  auto open = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("HouseKeeperTabDialog"), {});
  ASSERT_TRUE(bed_.StepUntil([&] { return open.IsCompleted(); }));
  auto tabs = std::dynamic_pointer_cast<HouseKeeperTabDialog>(open.Result());
  ASSERT_TRUE(tabs && tabs->_money);
  bed_.StepFrames(2);
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  EXPECT_TRUE(tabs->_money->HasMoneyID(7));
}

}  // namespace detail_HouseKeeperTabDialogTest
}  // namespace home
