/*
 * Shows the running mining buff and lets the player use, renew or replace it from a list of buff
 * items. Show reads the buff from LodeData and redraws the list, whose renderer hands the buff id
 * to each cell. A tap goes from ClickUse through the item use dialog to SendReq, which asks for
 * confirmation and then calls UseBuffItems. That keeps the previous buff state in the static
 * pendingUse, and OnUpdate compares it with later contest data to show the success tip.
 */
#include "contest/mining/LodeBuffDialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/ItemTable.h"
#include "config/MiningTable.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeHelper.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUseDialog.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace contest {

namespace detail_LodeBuffDialog {

core::GameAgentBase* BuffAgent() { return core::GameAgentBase::Default(); }
// Server seconds, the same scale as _ExtraAddEndTime, so comparisons do not hang on the device
// clock.
std::int64_t BuffNow() { return net::ServerTimeHelper::unixTime(); }
// Whole percent only: 150 gives 15%, and 155 gives 15% too, because the division drops the
// remainder.
std::string BuffPercent(std::int32_t thousandths) { return std::to_string(thousandths / 10) + "%"; }

// Uses the items; the success tip waits for the contest push that brings the buff.
void UseBuffItems(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t selectItemID) {
  core::GameAgentBase* agent = BuffAgent();
  if (!agent) return;
  const LodeData& lode = agent->Get<LodeData>();
  // pendingUse is set only when this returns true, so a use that did not start cannot announce a
  // success later.
  if (item::ItemHelper::ClickGetItem(*agent, itemUid, itemId, num, selectItemID)) {
    LodeBuffDialog::pendingUse = std::make_pair(lode._BuffId, lode._ExtraAddEndTime);
  }
}

}  // namespace detail_LodeBuffDialog

using detail_LodeBuffDialog::BuffAgent;
using detail_LodeBuffDialog::BuffNow;

// ---- LodeBuffItem ----

void LodeBuffItem::Register(const std::string& url) {
  // The cell must be owned by a shared_ptr, since ClickUse calls shared_from_this.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<LodeBuffItem>(); });
}

void LodeBuffItem::ConstructFromResource() {
  // The button members stay null until the fields are bound, so this precedes the click handlers.
  ui::UIControlBinding::BindFields(this, this);
  if (_goBtn) {
    _goBtn->OnClick().Add([this](platform::EventContext&) {
      if (core::GameAgentBase* agent = BuffAgent()) item::SystemJumpHelper::OpenItemSourceDialog(*agent, _itemId, 0).Forget();
    });
  }
  if (_useBtn) _useBtn->OnClick().Add([this](platform::EventContext&) { ClickUse().Forget(); });
}

void LodeBuffItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", _state);
  f.Control("item", _item, "UnitItem");
  f.Control("goBtn", _goBtn);
  f.Control("useBtn", _useBtn);
  f.Control("num", _num);
  f.Control("desc", _desc);
}

void LodeBuffItem::Assgin(std::int32_t itemID, std::int32_t CurBuffId) {
  _itemId = itemID;
  _curBuffId = CurBuffId;
  const config::Item* cfg = Cfg();
  core::GameAgentBase* agent = BuffAgent();
  if (!cfg || !agent) return;
  _itemDesc = player::UITextHelper::GetStr("LodeBuffDesc", net::TimeHelper::ConvertMinutes(cfg->Value2),
                                           detail_LodeBuffDialog::BuffPercent(cfg->Value1));
  if (_desc) _desc->SetText(_itemDesc);
  if (_item) _item->SetInfo(itemID, 1);
  const std::int64_t owned = item::BuyHelper::GetMoneyNum(*agent, itemID);
  if (_num) _num->SetText(player::UITextHelper::GetStr("SkillBuildBoxTitle", owned));
  // Nothing owned gives page 1 whatever buff runs. With stock, page 2 means that this same buff
  // runs, 0 that none runs and 3 that another one does. ClickUse picks its button text from this
  // page.
  platform::uitk::SelectPage(_state, owned < 1 ? 1 : (itemID == CurBuffId ? 2 : (CurBuffId < 1 ? 0 : 3)));
}

const config::Item* LodeBuffItem::Cfg() const {
  const config::ItemTable& items = config::ItemTable::Instance();
  return _itemId != 0 && items.IsLoaded() ? items.Get(_itemId) : nullptr;
}

std::int64_t LodeBuffItem::BuffBase() const {
  core::GameAgentBase* agent = BuffAgent();
  const std::int64_t now = BuffNow();
  if (!agent) return now;
  // Renewing adds to what is left: with 600 seconds still to run, the base is now + 600. An end
  // already past is raised to now.
  if (_curBuffId < 1 || _curBuffId == _itemId) return std::max(agent->Get<LodeData>()._ExtraAddEndTime, now);
  return now;
}

std::int64_t LodeBuffItem::BuffLimit() { return net::TimeHelper::BJTimeHour(LodeHelper::EndHour()); }

std::int32_t LodeBuffItem::MaxUse() const {
  const config::Item* cfg = Cfg();
  if (!cfg || cfg->Value2 < 1) return 0;
  // With 6000 seconds up to the limit and 30 minutes per item, 6000 / 1800 = 3.33 is rounded up to
  // 4. A base at or past the limit gives 0 or less, which ClickUse reports as full.
  const float items = static_cast<float>(BuffLimit() - BuffBase()) / static_cast<float>(cfg->Value2 * 60);
  return static_cast<std::int32_t>(std::ceil(items));
}

platform::Task<> LodeBuffItem::ClickUse() {
  core::GameAgentBase* agent = BuffAgent();
  if (!agent || !Cfg()) co_return;
  const std::int32_t max = MaxUse();
  if (max < 1) {
    ui::UIHelper::ShowTipWithKey("LodeBuffFullTips");
    co_return;
  }
  const std::int64_t owned = item::BuyHelper::GetMoneyNum(*agent, _itemId);
  const std::int64_t count = std::min<std::int64_t>(owned, max);
  const std::string uid = item::ItemHelper::GetItemUIdByID(*agent, _itemId);
  const int page = _state ? _state->SelectedIndex() : 0;
  // The confirm callback holds the cell weakly: if the cell is gone by then, nothing is sent.
  std::weak_ptr<platform::GObject> self = std::static_pointer_cast<platform::GObject>(shared_from_this());
  auto use = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>("ItemUseDialog");
  if (!use) co_return;
  use->Assign(uid, _itemId, count, false,
              [self](const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t selected) {
                if (auto cell = std::dynamic_pointer_cast<LodeBuffItem>(self.lock()))
                  cell->SendReq(itemUid, itemId, num, selected);
              });
  if (use->_title) use->_title->SetText(player::UITextHelper::GetStr("UseItem"));
  if (use->_okBtn)
    use->_okBtn->SetTitle(player::UITextHelper::GetStr(page == 2 ? "RenewLode" : (page == 3 ? "Replace" : "UseItem")));
}

void LodeBuffItem::SendReq(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t selectItemID) {
  const config::Item* cfg = Cfg();
  if (!cfg) return;
  const auto use = [itemUid, itemId, num, selectItemID] {
    detail_LodeBuffDialog::UseBuffItems(itemUid, itemId, num, selectItemID);
  };
  // Ending exactly at the limit still gets the plain confirmation. With 6000 seconds left and 1800
  // per item, 3 items (5400) stay inside and 4 (7200) bring the warning. The cast keeps the
  // product in 64 bits.
  if (BuffBase() + static_cast<std::int64_t>(cfg->Value2) * num * 60 > BuffLimit()) {
    // Allowed after the warning: the buff then runs on past today's play window.
    ui::UIHelper::ShowCostItemsMsgDialog(player::UITextHelper::GetStr("LodeForgetTtile"), "LodeForgetDesc", {itemId, num}, use);
    return;
  }
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("LodeForget1Ttile"),
                              player::UITextHelper::GetStr("LodeForget1Desc", cfg->Desc), use)
      .Forget();
}

// ---- LodeBuffDialog ----

void LodeBuffDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", _state);
  f.Control("name", _name);
  f.Control("Num", _Num);
  f.Control("list", _list, "GList");
  f.Control("item", _item, "UnitItem");
  f.Wrap("Time", _Time);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> LodeBuffDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MiningTable>();
  co_return true;
}

void LodeBuffDialog::InitComponent() {
  if (_Time) {
    _Time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
    _Time->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      const auto& ids = config::ItemTable::Instance().MiningBuffIds();
      auto* item = dynamic_cast<LodeBuffItem*>(cell);
      // BuffId is read while a cell is drawn, so Show has to set it before it refreshes the list.
      if (item && i >= 0 && i < static_cast<int>(ids.size())) item->Assgin(ids[static_cast<std::size_t>(i)], BuffId);
    });
  }
}

void LodeBuffDialog::OnOpen() {
  if (core::GameAgentBase* agent = BuffAgent()) agent->Get<item::ItemData>();
  Show();
}

void LodeBuffDialog::Show() {
  core::GameAgentBase* agent = BuffAgent();
  if (!agent) return;
  const LodeData& lode = agent->Get<LodeData>();
  const std::int64_t now = BuffNow();
  // A buff counts as over from its end second on, so when the countdown calls Show at the end, the
  // page without a buff appears.
  BuffId = now < lode._ExtraAddEndTime ? lode._BuffId : 0;
  endTime = lode._ExtraAddEndTime;
  platform::uitk::SelectPage(_state, BuffId == 0 ? 1 : 0);
  if (BuffId != 0) {
    if (const config::Item* row = config::ItemTable::Instance().Get(BuffId)) {
      const std::int64_t perItem = static_cast<std::int64_t>(row->Value2) * 60;
      // The remaining time in items, rounded up: 4000 seconds at 1800 each give (4000 + 1799) /
      // 1800 = 3.
      const std::int64_t count = perItem > 0 ? (endTime - now + perItem - 1) / perItem : 0;
      if (_item) _item->SetInfo(BuffId, count);
      if (_name) _name->SetText(row->Name);
      if (_Num) _Num->SetText(detail_LodeBuffDialog::BuffPercent(row->Value1));
    }
    if (_Time) _Time->SetEndTime(endTime, [this] { Show(); });
  }
  if (_list) {
    _list->SetNumItems(static_cast<int>(config::ItemTable::Instance().MiningBuffIds().size()));
    // Owned amounts and BuffId can change while the number of ids stays the same, so a redraw is
    // requested explicitly.
    _list->RefreshVirtualList();
  }
}

void LodeBuffDialog::OnUpdate() {
  core::GameAgentBase* agent = BuffAgent();
  if (!agent) return;
  const LodeData& lode = agent->Get<LodeData>();
  // Either difference counts: a renewal keeps the id and moves the end, say from 1000 to 2800,
  // while a replacement changes the id. Clearing pendingUse here makes the tip show once per use.
  if (lode.IsDirty() && pendingUse && (pendingUse->first != lode._BuffId || pendingUse->second != lode._ExtraAddEndTime)) {
    pendingUse.reset();
    ui::UIHelper::ShowTipWithKey("UseSuccess");
  }
  // Item data is watched too, because the owned counts can change without a contest push.
  if (lode.IsDirty() || agent->Get<item::ItemData>().IsDirty()) Show();
}

}  // namespace contest
