/*
 * Runs the four-card screen: DescribeFields ties the layout's controls to the pointers,
 * InitComponent wires the taps and the currency bar through them, and WaitReady loads the tables
 * that cards and details read. After that the screen keeps no halidom data of its own; it hands
 * the cards their ids again when it is shown or a data node changes.
 */
#include "gear/halidoms/ui/HalidomDialog.h"

#include "config/HalidomLevelTable.h"
#include "config/HalidomStarTable.h"
#include "config/HalidomUnlockTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearHalidoms.h"
#include "gear/GearUi.h"
#include "gear/halidoms/HalidomData.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "item/ItemData.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace gear {

namespace detail_HalidomDialog {

// The currencies of the bar (built-in (163, 162, 161, 160), see the client parameters).
std::vector<std::int32_t> MoneyList() { return config::ClientParameterTable::HalidomMainMoneyList; }

}  // namespace detail_HalidomDialog

platform::Task<> LoadHalidomScreenTables() {
  return data::TableHelper::LoadTable<config::HalidomUnlockTable, config::HalidomLevelTable, config::HalidomStarTable>();
}

void HalidomDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_btnAllTips", _btnAllTips, "GButton");
  f.Controller("_tips", _tips);
  f.Control("_allDetails", _allDetails, "UnitHalidomAllDetails");
  f.Control("halidom1", halidom1, "UnitHalidomItem");
  f.Control("halidom2", halidom2, "UnitHalidomItem");
  f.Control("halidom3", halidom3, "UnitHalidomItem");
  f.Control("halidom4", halidom4, "UnitHalidomItem");
  UIDialog::DescribeFields(f);
}

void HalidomDialog::InitComponent() {
  OnGearTap(_backBtn, [this] { Close(); });
  OnGearTap(_helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  OnGearTap(_btnAllTips, [this] { OnBtnAllTipsClicked(); });
  // The list is set before the refresh, so that the refresh works on these currencies.
  if (_money) {
    _money->SetShowList(detail_HalidomDialog::MoneyList());
    _money->Refresh(true);
  }
}

platform::Task<bool> HalidomDialog::WaitReady() {
  co_await LoadHalidomScreenTables();
  co_return true;
}

void HalidomDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // Items are watched too, because unlock progress and red dots depend on their counts. Without a
  // change the cards are left alone.
  if (agent && (agent->Get<HalidomData>().IsDirty() || agent->Get<item::ItemData>().IsDirty())) RefreshHalidomInfo();
}

void HalidomDialog::RefreshHalidomInfo() {
  UnitHalidomItem* cards[] = {halidom1, halidom2, halidom3, halidom4};
  // Position decides the id: halidom1 gets 1 and halidom4 gets 4. A card missing from the layout
  // is skipped.
  for (int i = 0; i < 4; ++i) {
    if (cards[i]) cards[i]->Assign(i + 1);
  }
}

void HalidomDialog::OnBtnAllTipsClicked() {
  // Page 1 is the second page, so a controller with a single page is left as it is.
  if (_tips && _tips->PageCount() > 1) _tips->SetSelectedIndex(1);
  if (!_allDetails) return;
  _allDetails->SetVisible(true);
  _allDetails->SetData();
}

}  // namespace gear
