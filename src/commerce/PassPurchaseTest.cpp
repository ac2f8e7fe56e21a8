// The pass panel and the pass purchase against the local server: the levels a purchase adds, the
// previews, the buy tap reaching the pay facade's desktop stand-in, and the bought state that
// only the pass push brings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commerce/BPCommonComp.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBPDialog.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/BattlePassTable.h"
#include "config/ClientParameterTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/analytics/RecordingEventTracking.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {
namespace pass_purchase_test {

// The pass level item and the purchase dialog's component in the test package.
void AddPassComponents() {
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc passCell;
  passCell.children = {UiChild("icon", "loader"), UiChild("num", "text")};
  pkg->AddComponentDesc("PassCell", passCell);
  item::UnitItem::Register("ui://ItemTest/PassCell");
  platform::ObjectDesc level;
  level.controllers = {{"state", {"reached", "ahead"}}};
  for (const char* name : {"item1", "item2", "item3"}) {
    platform::ObjectDesc cell = UiChild(name, "component");
    cell.controllers = {{"state", {"0", "1", "2", "3"}}, {"lock", {"0", "1"}}};
    platform::ObjectDesc unit = UiChild("item", "component");
    unit.src = "ui://ItemTest/PassCell";
    cell.children = {unit};
    level.children.push_back(cell);
  }
  for (const char* name : {"pro1", "pro2", "pro3"}) {
    platform::ObjectDesc pro = UiChild(name, "component");
    pro.controllers = {{"state", {"0", "1"}}};
    pro.children = {UiChild("text", "text")};
    level.children.push_back(pro);
  }
  pkg->AddComponentDesc("PassLevel", level);
  platform::UIObjectFactory::SetPackageItemExtension("ui://ItemTest/PassLevel", [] { return std::make_shared<BattlePassItem>(); });

  platform::ObjectDesc buy;
  buy.controllers = {{"state", {"0", "1"}}, {"hasTime", {"0", "1"}}};
  for (const char* text : {"title", "maxtitle", "maxdesc", "num", "time"}) buy.children.push_back(UiChild(text, "text"));
  for (const char* button : {"buyBtn", "backBtn"}) buy.children.push_back(UiChild(button, "button"));
  for (const char* list : {"list1", "list2"}) buy.children.push_back(UiChild(list, "list", "ui://ItemTest/PassCell"));
  pkg->AddComponentDesc("BuyBP", buy);
}

class PassPurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<BattlePassData>();
    Agent().Get<PayInfoData>();
    Agent().Get<MonthCardData>();
    bed_.LogIn();
    item::LoadFixtureTables();
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/pass/PayStore.csv");
    item::LoadFixtureTable(config::SystemTipTable::Instance(), "commerce/pass/SystemTip.csv");
    std::string rows = "ID,Type,Index,Value,Award1,Award2\nint32,BattlePassType,int32,int32,list<int32>,list<int32>\n"
                       "id,type,index,value,award1,award2\n,,,,,\n";
    for (int i = 1; i <= 30; ++i) rows += "10,2," + std::to_string(i) + ",100,\"2001,1\",\"2002,2\"\n";
    player::LoadCsvText(config::BattlePassTable::Instance(), rows);
    AddPassComponents();
    bed_.Items().AddRow("BuyBPDialog", "BuyBP");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<BuyBPDialog>("BuyBPDialog")});
    tracking_ = std::make_shared<platform::RecordingEventTracking>();
    platform::EventTrackingService::Install(tracking_);
    savedLevels_ = config::ClientParameterTable::BpBuyLevelUp;
  }
  void TearDown() override {
    platform::EventTrackingService::Install(nullptr);
    config::ClientParameterTable::BpBuyLevelUp = savedLevels_;
    config::BattlePassTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
    item::UnloadFixtureTables();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  void Record(int index, const std::string& drawn, bool bought) {
    bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 10, "Index": )" + std::to_string(index) +
                                      R"(, "Value": 40, "DrawLevel": [)" + drawn + R"(], "DrawLevel2": [], "Level2Unlock": )" +
                                      (bought ? "true" : "false") + R"(, "ExpireTime": 4000000000}]})");
  }
  // The panel as a host screen's component holds it.
  std::shared_ptr<BPCommonComp> Panel() {
    panel_ = std::make_shared<platform::GComponent>("panel");
    panel_->AddController("isMax", {"0", "1"});
    panel_->AddController("state", {"0", "1"});
    for (const char* text : {"curLevel", "nextLevel", "levelNum", "progressNum"})
      panel_->AddChild(std::make_shared<platform::GTextField>(text));
    panel_->AddChild(std::make_shared<platform::GProgressBar>("proBar"));
    auto list = std::make_shared<platform::GList>("list");
    list->SetDefaultItem("ui://ItemTest/PassLevel");
    panel_->AddChild(list);
    panel_->AddChild(std::make_shared<platform::GButton>("buyBtn"));
    return ui::UIObjectWrap<platform::GComponent>::Create<BPCommonComp>(panel_.get());
  }
  std::string Text(const char* name) { return dynamic_cast<platform::GTextField*>(panel_->GetChild(name))->Text(); }

  CommerceTestBed bed_;
  std::shared_ptr<platform::RecordingEventTracking> tracking_;
  std::shared_ptr<platform::GComponent> panel_;
  std::int32_t savedLevels_ = 0;
};

TEST_F(PassPurchaseTest, ThePanelShowsTheLevelsAPurchaseWouldAdd) {
  config::ClientParameterTable::BpBuyLevelUp = 5;
  auto panel = Panel();
  panel->Assign(2);  // no record
  EXPECT_EQ(Text("curLevel"), "0");
  EXPECT_EQ(Text("nextLevel"), "1");
  EXPECT_EQ(Text("levelNum"), "Add 0 levels");
  EXPECT_EQ(panel->_isMax->SelectedIndex(), 0);
  EXPECT_EQ(panel->_list->NumItems(), 30);
  struct Case {
    int level;
    const char* left;
  };
  for (const Case& c : {Case{12, "Add 5 levels"}, Case{28, "Add 2 levels"}}) {
    Record(c.level, "", false);
    panel->Show();
    EXPECT_EQ(Text("levelNum"), c.left) << c.level;
    EXPECT_EQ(Text("curLevel"), std::to_string(c.level));
  }
  EXPECT_EQ(Text("progressNum"), "40/100");
  Record(30, "", false);
  panel->Show();
  EXPECT_EQ(panel->_isMax->SelectedIndex(), 1);
  EXPECT_EQ(panel->_proBar->Max(), 0);  // the top level
  EXPECT_EQ(panel->_buyBtn->Content()->Title(), widget::CashPriceText(6000));  // the last goods of the pass
}

TEST_F(PassPurchaseTest, TheGoodsPassPointsAddLevelsToTheImmediatePreview) {
  Record(5, "1", false);
  auto dialog = bed_.Items().Open<BuyBPDialog>();
  ASSERT_TRUE(dialog);
  dialog->Assign(2);
  EXPECT_EQ(dialog->_goodID, "bp_liveness");
  EXPECT_EQ(dialog->GetCanLevelUp(250, 5), 2);
  EXPECT_EQ(dialog->GetCanLevelUp(-1, 5), -1);
  EXPECT_EQ(dialog->GetCanLevelUp(1000, 28), 2);  // counting stops at the last level
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_num->Text(), "Add 2 levels");
  EXPECT_EQ(dialog->_hasTime->SelectedIndex(), 1);
  // Levels 1 to 7: the free reward of level 1 is claimed (so the paid item is seen first); every
  // paid reward waits for the purchase.
  ASSERT_EQ(dialog->_items1.size(), 2u);
  EXPECT_EQ(dialog->_items1[0].ID(), 2002);
  EXPECT_EQ(dialog->_items1[0].Num(), 14);
  EXPECT_EQ(dialog->_items1[1].ID(), 2001);
  EXPECT_EQ(dialog->_items1[1].Num(), 6);
  EXPECT_EQ(dialog->_items2[0].Num(), 60);
  EXPECT_EQ(dialog->_items2[1].Num(), 29);
  EXPECT_EQ(dialog->_list1->NumItems(), 2);
}

TEST_F(PassPurchaseTest, TheBuyTapPaysTheShownGoodsAndOnlyThePassPushMarksTheLineBought) {
  Record(5, "", false);
  auto panel = Panel();
  panel->Assign(2);
  auto dialog = bed_.Items().Open<BuyBPDialog>();
  ASSERT_TRUE(dialog);
  dialog->Assign(2);
  platform::EventContext tap;
  dialog->_buyBtn->Content()->OnClick().Call(tap);
  const auto clicks = tracking_->EventsNamed("click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].properties["change_reason"], "3");
  EXPECT_EQ(clicks[0].properties["ui_name"], "BattlePassLiveness");
  EXPECT_EQ(clicks[0].properties["good_id"], "bp_liveness");
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "bp_liveness");
  bed_.Step();
  EXPECT_FALSE(ui::UIHelper::GetDialog<BuyBPDialog>());  // closed at the tap
  EXPECT_EQ(bed_.Desktop().CallsTo("QZAntiAddiction", "limitPay").size(), 1u);  // the order reached the pay facade
  bed_.Step();
  panel->Show();
  EXPECT_EQ(panel->_state->SelectedIndex(), 0);  // the platform's payment alone buys nothing here
  Record(5, "", true);
  panel->Show();
  EXPECT_EQ(panel->_state->SelectedIndex(), 1);
}

}  // namespace pass_purchase_test
}  // namespace commerce
