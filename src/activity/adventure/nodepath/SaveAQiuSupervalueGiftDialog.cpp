/*
 * Presents one time-limited gift for real money, with its rewards, price and countdown. Assign
 * stores the gift id and calls Refresh, which finds the matching offer in TimeGiftData, follows
 * its popID to the gift row and that row's GoodsID to the store row, then fills the panel or
 * closes the screen. OnUpdate repeats this whenever the gift data changes, so a purchase shows its
 * result by the same path. Pay uses the offer that the last Refresh left in _curInfo. WaitReady
 * loads the tables these lookups need.
 */
#include "activity/adventure/nodepath/SaveAQiuSupervalueGiftDialog.h"

#include <functional>
#include <utility>

#include "commerce/PayHelper.h"
#include "commerce/TimeGiftData.h"
#include "config/PayStoreTable.h"
#include "config/PopGiftTable.h"
#include "config/TimeGiftTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/ReplayUi.h"
#include "item/ItemData.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/GList.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_SaveAQiuSupervalueGift {

// Gives null while the table is not loaded, so Refresh then treats the offer as having no goods.
const config::PopGift* GiftRowOf(std::int32_t popId) {
  return config::PopGiftTable::Instance().IsLoaded() ? config::PopGiftTable::Instance().Get(popId) : nullptr;
}

const config::PayStore* GoodsRowOf(const std::string& goodsId) {
  return config::PayStoreTable::Instance().IsLoaded() ? config::PayStoreTable::Instance().Get(goodsId) : nullptr;
}

}  // namespace detail_SaveAQiuSupervalueGift

// ---- the panel ----

void SaveAQiuSupervalueGiftItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("pay", pay);
  f.Control("btnGo", btnGo, "GButton");
  f.Control("backBtn", backBtn, "GButton");
  f.Wrap("time", time);
  f.Control("title", title, "GTextField");
  f.Control("dishow1", dishow1, "GTextField");
  f.Control("dishow2", dishow2, "GTextField");
  f.Control("list", list, "GList");
}

void SaveAQiuSupervalueGiftItem::InitComponent() {
  // The format and the renderer are set up here, ahead of Show, which starts the countdown and the
  // list that use them.
  if (time) time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  if (list) list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderReward(index, cell); });
}

void SaveAQiuSupervalueGiftItem::Show(const config::PayStore& config, std::vector<item::ItemWrapInfo> rewards,
                                      std::int64_t endTime, std::function<void()> onEnd) {
  // A DiscountShow with fewer than two entries yields empty text for the absent ones instead of
  // reading past the end.
  auto discount = [&config](std::size_t k) { return k < config.DiscountShow.size() ? config.DiscountShow[k] : std::string(); };
  if (title) title->SetText("[color=#feff98,#ffffef]" + config.Name + "[/color]");
  if (dishow1) dishow1->SetText(discount(0));
  if (dishow2) dishow2->SetText("[color=#ff4a0a,#ff9a2b]" + discount(1) + "[/color]");
  if (pay) pay->Show(config.Price);
  // Stored before SetNumItems, because RenderReward looks up the rewards by index in this member.
  _itemWrapInfos = std::move(rewards);
  if (list) list->SetNumItems(static_cast<int>(_itemWrapInfos.size()));
  if (time) time->SetEndTime(endTime, std::move(onEnd));
}

void SaveAQiuSupervalueGiftItem::StopTime() {
  // Replaces the end callback with null as well, so the one passed to Show is dropped.
  if (time) time->SetEndTime(0, nullptr);
}

void SaveAQiuSupervalueGiftItem::RenderReward(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<item::UnitItem*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _itemWrapInfos.size()) return;
  cell->SetInfo(_itemWrapInfos[static_cast<std::size_t>(index)]);
  cell->SetClickDefault(true);
}

// ---- the screen ----

platform::Task<bool> SaveAQiuSupervalueGiftDialog::WaitReady() {
  // One unloaded table is enough to request all three, and the wait ends before the base class's
  // own readiness check starts.
  if (!config::PayStoreTable::Instance().IsLoaded() || !config::TimeGiftTable::Instance().IsLoaded() ||
      !config::PopGiftTable::Instance().IsLoaded()) {
    platform::Task<> tables = data::TableHelper::LoadTable<config::PayStoreTable, config::TimeGiftTable, config::PopGiftTable>();
    co_await std::move(tables);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void SaveAQiuSupervalueGiftDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Wrap("_widget", _widget);
  UIDialog::DescribeFields(f);
}

void SaveAQiuSupervalueGiftDialog::InitComponent() {
  if (!_widget) return;
  if (_widget->pay && _widget->pay->Content()) _widget->pay->Content()->OnClick().Add([this](platform::EventContext&) { Pay(); });
  // Both buttons do the same thing: they close the screen without buying.
  for (platform::GButton* button : {_widget->btnGo, _widget->backBtn}) {
    if (button) button->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
}

void SaveAQiuSupervalueGiftDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::DefaultMoneyList);
    _money->Refresh(true);
  }
}

void SaveAQiuSupervalueGiftDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // The currency bar follows the item data independently of the offer, so it updates even before
  // Assign.
  if (_money && agent->Get<item::ItemData>().IsDirty()) _money->Refresh(true);
  // The opener assigns the offer once the screen is open: until then there is nothing to check.
  if (!_giftId.empty() && agent->Get<commerce::TimeGiftData>().IsDirty()) Refresh();
}

void SaveAQiuSupervalueGiftDialog::OnClose() {
  // The countdown's end callback closes this dialog, so it is cleared when the screen closes by
  // another way.
  if (_widget) _widget->StopTime();
  UIDialog::OnClose();
}

void SaveAQiuSupervalueGiftDialog::Assign(std::int32_t seasonId, std::int32_t extraId, const std::string& giftId) {
  // The middle value is fixed at 0; Refresh finds the offer by _giftId alone.
  _actParam = ActParam(seasonId, 0, extraId);
  _giftId = giftId;
  Refresh();
}

void SaveAQiuSupervalueGiftDialog::Assign(const ActParam& actParam, const std::string& giftId) {
  // Only the season and extra ids are taken over from the given parameter.
  Assign(actParam.seasonID, actParam.extraID, giftId);
}

void SaveAQiuSupervalueGiftDialog::Refresh() {
  // A closed dialog must neither draw again nor reach the Close call below.
  if (state == ui::State::Close) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // Cleared before the search, so an offer that has vanished from the data leaves nothing for Pay
  // to buy.
  _curInfo.reset();
  if (agent) {
    for (const pbproto::PopPayInfo& info : agent->Get<commerce::TimeGiftData>().Infos) {
      if (info.ID == _giftId) {
        // Assigned by value, so the offer drawn here stays the same until the next Refresh.
        _curInfo = info;
        break;
      }
    }
  }
  const config::PopGift* giftRow = _curInfo ? detail_SaveAQiuSupervalueGift::GiftRowOf(_curInfo->popID) : nullptr;
  // Goods reads _curInfo, so it has to come after the search.
  const config::PayStore* goods = Goods();
  // An offer needs purchases left, time left and a store row. The time test is strict: in the very
  // second DurationTime names, the offer is already over.
  const bool valid = _curInfo && _curInfo->Count > 0 &&
                     net::ServerTimeHelper::unixTime() < static_cast<std::int64_t>(_curInfo->DurationTime) && goods;
  if (!valid) {
    // Logged only when the offer exists but its rows do not; a used-up, expired or vanished offer
    // closes quietly.
    if (_curInfo && !goods) core::Log::Error("[SaveAQiuSupervalueGift] no goods row for gift " + _giftId);
    Close();
    return;
  }
  std::vector<item::ItemWrapInfo> rewards;
  // PayAward is a flat list of id and count pairs, and an unpaired last entry is skipped: five
  // entries give two rewards, since for k = 2 the test 5 < 5 fails.
  for (std::size_t k = 0; 2 * k + 1 < goods->PayAward.size(); ++k)
    rewards.emplace_back(goods->PayAward[2 * k], goods->PayAward[2 * k + 1]);
  // A positive Param1 is the id of an extra item, with its count from the gift row. giftRow cannot
  // be null here, because Goods returns a row only when the same lookup succeeded.
  if (_curInfo->Param1 > 0) rewards.emplace_back(_curInfo->Param1, giftRow->ExtraItemNum);
  if (_widget) {
    // The panel keeps the callback until the countdown ends, so it gets a weak reference that does
    // not hold the dialog alive.
    std::weak_ptr<ui::UIDialog> self = weak_from_this();
    _widget->Show(*goods, std::move(rewards), _curInfo->DurationTime, [self] {
      if (auto dialog = self.lock()) dialog->Close();
    });
  }
}

const config::PayStore* SaveAQiuSupervalueGiftDialog::Goods() const {
  const config::PopGift* giftRow = _curInfo ? detail_SaveAQiuSupervalueGift::GiftRowOf(_curInfo->popID) : nullptr;
  // Either missing row gives null, which closes the screen in Refresh and stops the purchase in
  // Pay.
  return giftRow ? detail_SaveAQiuSupervalueGift::GoodsRowOf(giftRow->GoodsID) : nullptr;
}

void SaveAQiuSupervalueGiftDialog::Pay() {
  // Pay changes nothing on the screen itself; when the gift data changes, Refresh redraws the
  // offer, or closes the screen once Count is 0.
  core::GameAgent* agent = core::GameAgent::Default();
  // Goods a reload took away since the offer was drawn buy nothing.
  const config::PayStore* goods = Goods();
  if (!agent || !goods || !_curInfo) return;
  // The offer's id rides along as the purchase's notification extra; the server grants the goods
  // and sends the offer's new state.
  commerce::PayHelper::MakePay(*agent, goods->GoodsID, pbproto::PayType::PayDefault, _curInfo->ID);
}

}  // namespace activity
