/*
 * Runs the smelting screen from the chosen recipe id, itemForgeId, which is 0 until the player
 * picks one. Choosing a recipe stores the id and calls Refresh, which looks up the row, works out
 * the current cost tier from the uses so far and fills the controls. The smelt button works the
 * tier out again before it sends a request. The screen changes no counts itself: OnUpdate redraws
 * it when money, items or player values become dirty.
 */
#include "gear/equipment/ui/EquipSmeltingDialog.h"

#include "config/ItemForgeTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearEquipment.h"
#include "gear/GearRequests.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/messages/enums.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"

namespace gear {

namespace detail_EquipSmeltingDialog {
// Leaves the page as it is when the controller is not bound or has no such page, so a layout with
// fewer pages still works.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Null stands for "no recipe" throughout the dialog: id 0, a table not loaded yet and an id
// without a row all end here.
const config::ItemForge* Recipe(std::int32_t id) {
  const auto& table = config::ItemForgeTable::Instance();
  return table.IsLoaded() && id > 0 ? table.GetRecord(id) : nullptr;
}
// Uses are kept per recipe, with the recipe id as the sub key. Without an agent the count is 0,
// which shows the first tier.
std::int64_t Used(std::int32_t forgeId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueItemForge, forgeId) : 0;
}
}  // namespace detail_EquipSmeltingDialog

// CostItems is a flat list of (item, count, smelts) triples. With {101,10,5, 101,20,5}, used = 4
// is below the first sum 5 and costs 10; used = 5 is not, so the sum grows to 10 and the cost is
// 20; used = 10 passes both and gives none.
std::optional<EquipSmeltingDialog::Tier> EquipSmeltingDialog::CurrentTier(const std::vector<std::int32_t>& costItems,
                                                                          std::int64_t used) {
  std::int64_t sum = 0;
  // Testing i + 2 against the size skips an incomplete last triple and, unlike size() - 2 on an
  // unsigned size, cannot wrap on an empty list.
  for (std::size_t i = 0; i + 2 < costItems.size(); i += 3) {
    sum += costItems[i + 2];
    if (used < sum) return Tier{costItems[i], costItems[i + 1]};
  }
  return std::nullopt;
}

// Recipe answers null while the table is not loaded, so the load is awaited here before the dialog
// reports itself ready.
platform::Task<bool> EquipSmeltingDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ItemForgeTable>();
  co_return true;
}

void EquipSmeltingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Control("backBtn", backBtn, "GButton");
  f.Control("btnChoose", btnChoose, "GButton");
  f.Wrap("money", money);
  f.Control("moneyWall", moneyWall);
  f.Control("times", times, "GTextField");
  f.Control("needNum", needNum, "GTextField");
  f.Control("rewardNum", rewardNum, "GTextField");
  f.Control("itemProduce", itemProduce, "UnitItem");
  f.Control("itemAdd", itemAdd, "UnitItem");
  f.Wrap("getBtn", getBtn);
  f.Controller("hadItem", hadItem);
  f.Controller("enough", enough);
  f.Controller("limit", limit);
  f.Control("vfx", vfx, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void EquipSmeltingDialog::InitComponent() {
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (btnChoose) btnChoose->OnClick().Add([this](platform::EventContext&) { OnAdd(); });
  if (itemProduce) itemProduce->OnClick().Add([this](platform::EventContext&) { OnAdd(); });
  // The button is a wrapper whose click event can itself be null, so both are tested.
  if (getBtn && getBtn->onClick()) getBtn->onClick()->Add([this](platform::EventContext&) { OnOk(); });
  if (money) money->SetShowList(config::ClientParameterTable::EquipAwakeRefactorMoney);
}

void EquipSmeltingDialog::OnOpen() {
  UIDialog::OnOpen();
  Refresh();
}

// Keeps the configured order and drops ids without a row or without costs. The second test matters
// to Refresh, which reads the first cost item even when no tier is left.
std::vector<std::int32_t> EquipSmeltingDialog::GetRefactorIdList() {
  std::vector<std::int32_t> out;
  for (std::int32_t id : config::ClientParameterTable::EquipAwakeRefactorId) {
    const config::ItemForge* row = detail_EquipSmeltingDialog::Recipe(id);
    if (row && !row->CostItems.empty()) out.push_back(id);
  }
  return out;
}

// The chooser may answer after this dialog is gone, so its callback holds a weak pointer and does
// nothing once that has expired. The current id is copied at the click for the same reason.
void EquipSmeltingDialog::OnAdd() {
  std::weak_ptr<UIDialog> weak = weak_from_this();
  hero::OpenDialogAs<IItemSelectDialog>("ItemSelectDialog", [weak, current = itemForgeId](IItemSelectDialog& d) {
    d.Assign(
        GetRefactorIdList(),
        [weak](std::int32_t id) {
          if (auto self = std::dynamic_pointer_cast<EquipSmeltingDialog>(weak.lock())) self->OnSelect(id);
        },
        current, true);
  });
}

void EquipSmeltingDialog::OnSelect(std::int32_t forgeId) {
  itemForgeId = forgeId;
  Refresh();
}

// Can be called at any time; it rebuilds the view from itemForgeId and the current data. Without a
// recipe it shows the empty pages and returns early, leaving the number texts untouched.
void EquipSmeltingDialog::Refresh() {
  if (money) money->Refresh(true);
  itemForge = detail_EquipSmeltingDialog::Recipe(itemForgeId);
  if (!itemForge) {
    detail_EquipSmeltingDialog::SelectIfPage(limit, 1);
    if (itemAdd) itemAdd->SetInfo(8, 0);
    detail_EquipSmeltingDialog::SelectIfPage(hadItem, 0);
    if (moneyWall) moneyWall->SetVisible(false);
    return;
  }
  detail_EquipSmeltingDialog::SelectIfPage(hadItem, 1);
  const std::int64_t used = detail_EquipSmeltingDialog::Used(itemForgeId);
  const std::optional<Tier> tier = CurrentTier(itemForge->CostItems, used);
  detail_EquipSmeltingDialog::SelectIfPage(limit, tier ? 0 : 1);
  // Once the tiers are used up the first cost item still serves as the icon, with a count of 0.
  const std::int32_t costItem = tier ? tier->itemId : itemForge->CostItems.front();
  const std::int32_t costCount = tier ? tier->count : 0;
  if (itemAdd) itemAdd->SetInfo(costItem, 0);
  const std::vector<std::int32_t>& awards = itemForge->ItemAwards;
  if (itemProduce && !awards.empty()) itemProduce->SetInfo(awards[0], 0);
  if (needNum) needNum->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(costCount)));
  if (times) {
    times->SetText(player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::WallRefactorTime), used,
                                                itemForge->MaxTimes));
  }
  // ItemAwards starts with the award's item and its count; a list without a count shows 0.
  if (rewardNum) rewardNum->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(awards.size() > 1 ? awards[1] : 0)));
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t owned = agent ? item::ItemHelper::GetMoneyNum(*agent, costItem) : 0;
  // Page 1 means too few owned. With no tier left the cost is 0, so this stays on page 0 and the
  // limit page alone tells the player.
  detail_EquipSmeltingDialog::SelectIfPage(enough, owned < costCount ? 1 : 0);
}

// The checks run in order: a recipe, a tier left, enough of the cost item. A shortage opens the
// item's source dialog instead of sending, and the effect plays only when the request follows.
void EquipSmeltingDialog::OnOk() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  itemForge = detail_EquipSmeltingDialog::Recipe(itemForgeId);
  if (!itemForge) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::WallRefactorNull);
    return;
  }
  // The button tests the tier it shows; with no tier left nothing is sent.
  const std::optional<Tier> tier = CurrentTier(itemForge->CostItems, detail_EquipSmeltingDialog::Used(itemForgeId));
  if (!tier) return;
  if (item::ItemHelper::GetMoneyNum(*agent, tier->itemId) < tier->count) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, tier->itemId, 0).Forget();
    return;
  }
  if (vfx) ui::PlayVFXOneShot(vfx, 1.0f);
  ReqItemForge();
}

void EquipSmeltingDialog::ReqItemForge() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::ItemForgeRequest req;
  req.ForgeID = itemForgeId;
  req.Times = 1;
  SendOnMain(*agent, req);
}

// Refresh reads all three of these: uses come from player values, the owned amount and the money
// bar from items and money. Leaving one out would keep old numbers on screen after a push.
void EquipSmeltingDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() ||
      agent->Get<player::PlayerValueData>().IsDirty()) {
    Refresh();
  }
}

}  // namespace gear
