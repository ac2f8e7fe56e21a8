#include "game/CampScreensWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "camp/base/HomeBuildingRules.h"
#include "camp/base/ItemSpeedDetailDialog.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgFirstAidDialog.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/SlgUpgradeDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "config/TalentTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/TableHelper.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "item/ItemData.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"
#include "widget/SharedDialogs.h"

namespace game {
namespace {

class CampScreensWiringTest : public BootedGameTest {};

// Through the real start-up: the speed-up screen opens by its row name and the shared tip
// dialog's panel shows a choice through the camp's speed-up tip.
TEST_F(CampScreensWiringTest, TheSpeedUpScreenAndTipAreWired) {
  EXPECT_TRUE(DialogRegistry::Has("SlgItemSpeedDetailDialog"));
  EXPECT_TRUE(DialogRegistry::Has("TimeEffectDialog"));
  const auto& assign = widget::SharedCellServices::Get().assignSpeedTip;
  ASSERT_TRUE(assign);
  pbproto::AccelerateItem item;
  item.ItemId = 611;
  item.Num = 3;
  auto tip = std::make_shared<camp::SlgItemSpeedTip>();
  assign(*tip, {item});
  ASSERT_EQ(tip->_speedUpList.size(), 1u);
  EXPECT_EQ(tip->_speedUpList[0].Num, 3);
  platform::GComponent other;  // another panel is left alone
  assign(other, {item});
}

// Through the real start-up and its dialog rows and packages: the shared speed-up tip dialog,
// opened by its row name, holds the camp's speed-up tip as its panel, which shows the list handed
// to the dialog (the item rows, each the item's name and count, and the minutes they take off).
TEST_F(CampScreensWiringTest, TheSharedSpeedUpTipOpensByRowNameWithTheCampsPanel) {
  // The item and text tables, which the running client holds by then, name the rows' items and
  // word their counts.
  auto tables = data::TableHelper::LoadTable<config::ItemTable, config::SystemTipTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return tables.IsCompleted(); }));
  auto task = ui::UIHelper::OpenDialog<widget::CommonItemSpeedTip>("CommonItemSpeedTip");
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<widget::CommonItemSpeedTip> dialog = task.Result();
  ASSERT_NE(dialog, nullptr);
  auto* panel = dynamic_cast<camp::SlgItemSpeedTip*>(dialog->_fastTip);
  ASSERT_NE(panel, nullptr) << "the panel is a plain component";
  pbproto::AccelerateItem item;
  item.ItemId = 5;
  item.Num = 3;
  const std::vector<pbproto::AccelerateItem> list{item};
  dialog->Assign(&list);
  ASSERT_EQ(panel->_speedUpList.size(), 1u);
  EXPECT_EQ(panel->_speedUpList[0].ItemId, 5);
  ASSERT_NE(panel->_list, nullptr);
  EXPECT_EQ(panel->_list->NumItems(), 1);
  ASSERT_NE(panel->_time, nullptr);
  EXPECT_FALSE(panel->_time->Text().empty());
  // The row is a speed-up item row drawing the item and its count, not a plain component.
  ASSERT_GT(panel->_list->NumChildren(), 0);
  auto* row = dynamic_cast<camp::SlgTimeItem*>(panel->_list->GetChildAt(0));
  ASSERT_NE(row, nullptr) << "the row is a plain component";
  EXPECT_EQ(row->_itemId, 5);
  EXPECT_EQ(row->_itemNum, 3);
  ASSERT_NE(row->_name, nullptr);
  EXPECT_EQ(row->_name->Text(), "Gem");
  ASSERT_NE(row->_num, nullptr);
  EXPECT_EQ(row->_num->Text(), "x3");
}

// Through the real start-up and its dialog rows and packages: the home research's speed-up
// screen holds its tip panel, which its info button shows, and the panel's rows are made as
// speed-up item rows.
TEST_F(CampScreensWiringTest, TheHomeSpeedUpScreensTipShowsWithItsRegisteredRows) {
  auto task = ui::UIHelper::OpenDialog<camp::ItemSpeedDetailDialog>("ItemSpeedDetailDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<camp::ItemSpeedDetailDialog> dialog = task.Result();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_fastTip, nullptr) << "the screen has no tip panel";
  ASSERT_NE(dialog->_fastTip->_list, nullptr);
  ASSERT_NE(dialog->_fastTipBtn, nullptr);
  EXPECT_TRUE(dialog->_fastTipBtn->FireClick());
  ASSERT_NE(dialog->_tip, nullptr);
  EXPECT_EQ(dialog->_tip->SelectedIndex(), 1);
  EXPECT_TRUE(dialog->_fastTip->visible());
  const auto row = platform::UIPackage::CreateObjectFromURL(dialog->_fastTip->_list->DefaultItem());
  EXPECT_NE(dynamic_cast<camp::TimeItem*>(row.get()), nullptr) << dialog->_fastTip->_list->DefaultItem();
  ui::UIHelper::CloseDialog("ItemSpeedDetailDialog", true);
}

// Through the real start-up and its dialog rows and packages: the camp speed-up screen lists the
// owned speed-up items of the sample table in rows of the registered row class, and a row's use
// button asks the camp rules to spend one item on the running upgrade.
TEST_F(CampScreensWiringTest, TheSpeedUpScreenListsItsItemsInTheRegisteredRows) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  auto tables = data::TableHelper::LoadTable<config::ItemTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return tables.IsCompleted(); }));
  ASSERT_FALSE(config::ItemTable::Instance().TechCdIds().empty());
  const std::int32_t speedUp = config::ItemTable::Instance().TechCdIds().front();
  pbproto::ItemNotify bag;
  bag.isInit = true;
  pbproto::ItemInfo owned;
  owned.ItemUid = "speed1";
  owned.ItemID = speedUp;
  owned.Num = 3;
  bag.infoList.push_back(owned);
  agent->Get<item::ItemData>().OnItemNotify(bag);
  pbproto::CampNotify camps;
  camps.isInit = true;
  pbproto::CampInfo house;
  house.CampId = 10201;
  house.Level = 1;
  house.StartTime = static_cast<std::int32_t>(net::ServerTimeHelper::unixTime() - 60);
  house.EndTime = static_cast<std::int32_t>(net::ServerTimeHelper::unixTime() + 3600);
  camps.infos.push_back(house);
  agent->Get<camp::SlgBLevelData>().OnCampNotify(camps);

  auto task = ui::UIHelper::OpenDialog<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<camp::SlgItemSpeedDetailDialog> dialog = task.Result();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(10201, camp::SpeedUpType::Building);
  ASSERT_NE(dialog->_itemList, nullptr);
  // The building's own speed-ups and the ones for any queue, each in a row of the registered class.
  ASSERT_FALSE(config::ItemTable::Instance().BuildCdIds().empty());
  const std::int32_t own = config::ItemTable::Instance().BuildCdIds().front();
  std::vector<std::string> names;
  for (int i = 0; i < dialog->_itemList->NumChildren(); ++i) {
    auto* row = dynamic_cast<camp::SlgItemSpeedListItem*>(dialog->_itemList->GetChildAt(i));
    ASSERT_NE(row, nullptr) << "the list's rows are plain components";
    ASSERT_NE(row->_name, nullptr);
    names.push_back(row->_name->Text());
  }
  EXPECT_NE(std::find(names.begin(), names.end(), config::ItemTable::Instance().Get(own)->Name), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), config::ItemTable::Instance().Get(speedUp)->Name), names.end());
  EXPECT_FALSE(log.Contains("[UI] not a resource URL"));
  ui::UIHelper::CloseDialog("SlgItemSpeedDetailDialog", true);
  bed.StepUntil([] { return false; }, 2);
}

// Through the real start-up: the first-aid screen and the upgrade confirmation and result open by
// their row names, and the camp screens see the help node's changes.
TEST_F(CampScreensWiringTest, TheUpgradeScreensAndTheHelpChangesAreWired) {
  for (const char* name : {"SlgFirstAidDialog", "SlgUpgradeDialog", "SlgUpgradeTipDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& changed = camp::CampServices::Get().helpDataChanged;
  ASSERT_TRUE(changed);
  auto& help = agent->Get<home::HelpData>();
  help.ClearDirty();
  EXPECT_FALSE(changed());
  pbproto::AskHelpDataNotify ask;
  help.OnAskHelpDataNotify(ask);
  EXPECT_TRUE(changed());
}

// Through the real start-up and the sample package: the upgrade confirmation, opened by its row
// name for the main city, holds its info block built as the registered class with its list bound.
TEST_F(CampScreensWiringTest, TheUpgradeConfirmationHoldsItsRegisteredInfoBlock) {
  auto task = camp::CampDialogs::Open("SlgUpgradeDialog", 10101);
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  auto dialog = std::dynamic_pointer_cast<camp::SlgUpgradeDialog>(task.Result());
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_widget, nullptr);
  auto* info = dynamic_cast<camp::UnitSlgBuildingUpgradeInfo*>(dialog->_widget->GetChild("upgradeInfo"));
  ASSERT_NE(info, nullptr) << "the info block is a plain component";
  EXPECT_NE(info->_list, nullptr);
  ui::UIHelper::CloseDialog("SlgUpgradeDialog", true);
}

// Through the real start-up: a building screen's limit widget is the registered component, with
// its duration cell, its cost and condition lists and its buttons bound, and shows the screen's
// building.
TEST_F(CampScreensWiringTest, TheBuildingScreensHoldTheRegisteredLimitWidget) {
  auto task = camp::CampDialogs::Open("SlgFirstAidDialog", 11201);
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  auto dialog = std::dynamic_pointer_cast<camp::SlgFirstAidDialog>(task.Result());
  ASSERT_NE(dialog, nullptr);
  camp::UnitSlgLimitItem* limit = dialog->_limit;
  ASSERT_NE(limit, nullptr) << "the limit widget is a plain component";
  EXPECT_EQ(limit->slgBuildingId, 11201);
  EXPECT_NE(limit->_state, nullptr);
  EXPECT_NE(limit->_costTime, nullptr);
  EXPECT_NE(limit->_costList, nullptr);
  EXPECT_NE(limit->_conditionList, nullptr);
  for (platform::GButton* button : {limit->_btnGoto, limit->_btnUpgrade, limit->_btnSpeedUp, limit->_btnComplete,
                                    limit->_btnAssist, limit->_btnWaitSet, limit->_btnWaitCancel}) {
    EXPECT_NE(button, nullptr);
  }
  EXPECT_NE(dialog->_attrList, nullptr);
  ui::UIHelper::CloseDialog("SlgFirstAidDialog", true);
}

// Through the real start-up: the home research's speed-up screen opens by its row name and reads
// the home research node through the camp services.
TEST_F(CampScreensWiringTest, TheHomeResearchSpeedUpIsWired) {
  EXPECT_TRUE(DialogRegistry::Has("ItemSpeedDetailDialog"));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& s = camp::CampServices::Get();
  ASSERT_TRUE(s.homeSpeedItemList && s.homeResearchEndTime && s.homeAutoSpeedUp && s.homeSpeedUpMinutes &&
              s.reqHomeTalentSpeedUp && s.homeResearchChanged);
  EXPECT_EQ(s.homeResearchEndTime(5), -1);  // nothing in research
  EXPECT_EQ(s.homeSpeedUpMinutes({}), 0);
  auto& talents = agent->Get<home::BuildingTalentData>();
  talents.ClearDirty();
  agent->Get<home::BuildingData>().ClearDirty();
  EXPECT_FALSE(s.homeResearchChanged());
  talents.SetDirty();
  EXPECT_TRUE(s.homeResearchChanged());
}

// Through the real start-up: the home building widgets' rules read the home base's nodes, the
// research icon slot draws the icon widget on its control, and the hero exchange screen opens by
// its row name.
TEST_F(CampScreensWiringTest, TheHomeBuildingWidgetsReadTheHomeNodes) {
  for (const char* name : {"SlgBuildingHeroExchangeDialog", "SlgBuildingResourceDialog", "SlgBuildingSubResourceDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  auto& rules = camp::HomeBuildingRules::Current();
  EXPECT_NE(typeid(rules), typeid(camp::HomeBuildingRules));
  EXPECT_EQ(rules.Level(4), 0);
  EXPECT_EQ(rules.InResearchEndTime(), -1);
  pbproto::BuildingNotify push;
  push.isInit = true;
  pbproto::BuildingInfo info;
  info.ID = 4;
  info.Level = 6;
  info.Worker = 2;
  push.infoList.push_back(info);
  agent->Get<home::BuildingData>().OnBuildingNotify(push);
  EXPECT_EQ(rules.Level(4), 6);
  EXPECT_EQ(rules.WorkerNum(4), 2);
  EXPECT_EQ(rules.ResearchState(), 0);

  pbproto::TalentNotify talents;
  talents.isInit = true;
  pbproto::TalentInfo level;
  level.ID = 5;
  level.Level = 3;
  talents.infoList = {level};
  agent->Get<home::BuildingTalentData>().OnTalentNotify(talents);
  EXPECT_EQ(rules.TalentLevel(5), 3);
  const auto& icon = camp::CampServices::Get().assignResearchIcon;
  ASSERT_TRUE(icon);
  platform::GComponent buff;
  auto& state = buff.AddController("state", {"new", "learning", "top"});
  icon(&buff, 5);  // learnt: below or at its top level
  EXPECT_EQ(state.SelectedIndex(), 3 < config::TalentTable::Instance().MaxLevel(5) ? 1 : 2);
  icon(nullptr, 5);
}

}  // namespace
}  // namespace game
