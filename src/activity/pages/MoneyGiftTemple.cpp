#include "activity/pages/MoneyGiftTemple.h"

#include <algorithm>
#include <charconv>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/pages/PageParts.h"
#include "activity/pages/ShopTemplate.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/UnitHuntBox.h"
#include "config/ActivityGift.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_MoneyGiftTemple {

using page_parts::At;

// A controller page 0 written only when the controller has pages.
void SetFirstPage(platform::Controller* c) { platform::uitk::SelectPage(c, 0); }

std::string Tip(config::SystemTipID id) { return player::UITextHelper::GetStr(id); }

// The whole numbers of a parameter list such as "1,3" (any of , ; | between them).
std::vector<std::int64_t> Numbers(const std::string& text) {
  std::vector<std::int64_t> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ',' || *p == ';' || *p == '|' || *p == ' ')) ++p;
    if (p >= end) break;
    std::int64_t v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc()) return {};
    out.push_back(v);
    p = next;
  }
  return out;
}

std::optional<std::int64_t> PawnShopCloseAhead(const config::ActivitySeason& season) {
  const config::ActivityPawnShopParameterTable* table = season.ActivityPawnShopParameterTable();
  const config::ActivityPawnShopParameter* row = table && table->IsLoaded() ? table->Get("CloseAheadTime") : nullptr;
  if (!row) return std::nullopt;
  std::int64_t v = 0;
  const std::string& s = row->sValue;
  auto [next, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || next != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace detail_MoneyGiftTemple

namespace dmg = detail_MoneyGiftTemple;

// ---- MoneyGiftTemplateItem ----

void MoneyGiftTemplateItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MoneyGiftTemplateItem>(); });
}

void MoneyGiftTemplateItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
  Init();
}

void MoneyGiftTemplateItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_btnBuy", _btnBuy);
  f.Control("_btnAd", _btnAd, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_costNum", _costNum, "GTextField");
  f.Controller("_sold", _sold);
  f.Controller("_adState", _adState);
  f.Control("_list", _list, "GList");
}

void MoneyGiftTemplateItem::Init() {
  if (_btnAd) _btnAd->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_btnBuy && _btnBuy->onClick()) _btnBuy->onClick()->Add([this](platform::EventContext&) { ClickGet(); });
}

void MoneyGiftTemplateItem::Assign(const config::ActivityGift& gift, std::int32_t seasonId) {
  _payGift = &gift;
  _seasonId = seasonId;
  if (gift.Type == 1) {
    _goodId.clear();
    _store = nullptr;
    RefreshGift();
    return;
  }
  _goodId = std::to_string(gift.ID);
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  _store = stores.IsLoaded() ? stores.Get(_goodId) : nullptr;
  Refresh();
}

std::int32_t MoneyGiftTemplateItem::Bought() const {
  return _payGift ? ActivityTemplateHelper::GetGiftBuyNum(_seasonId, _payGift->ID) : 0;
}

platform::Controller* MoneyGiftTemplateItem::ButtonController(const char* name) const {
  return _btnBuy && _btnBuy->Content() ? _btnBuy->Content()->GetController(name) : nullptr;
}

void MoneyGiftTemplateItem::RefreshGift() {
  if (!_payGift) return;
  ShowPriceGift();
  ShowCostNumGift();
  if (_title) _title->SetText(_payGift->Name);
  ShowSoldStateGift();
  ShowItemState();
  dmg::SetFirstPage(_adState);
}

void MoneyGiftTemplateItem::Refresh() {
  if (_goodId.empty() || !_store) return;
  ShowPrice();
  ShowCostNum();
  if (_title) _title->SetText(_store->Name);
  ShowSoldState();
  ShowItemState();
  ShowAdState();
}

void MoneyGiftTemplateItem::ShowPriceGift() {
  if (_payGift->Cost.size() < 2 || !_btnBuy) return;
  const std::int32_t costId = _payGift->Cost[0], price = _payGift->Cost[1];
  const std::string text = price < 1 ? dmg::Tip(config::SystemTipID::FreeName) : std::to_string(price);
  _btnBuy->SetMode(price < 1);
  if (platform::Controller* dy = ButtonController("dy"); dy && dy->PageCount() > 1) dy->SetSelectedIndex(1);
  _btnBuy->SetText(text);
  platform::uitk::SelectPage(ButtonController("state"), page_parts::Held(costId) < price ? 1 : 0);
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(costId) : nullptr;
  if (item && _btnBuy->Content()) _btnBuy->Content()->SetIcon(item->Icon);
}

void MoneyGiftTemplateItem::ShowCostNumGift() {
  if (!_costNum) return;
  if (_payGift->Count < 1) {
    _costNum->SetText("");
    return;
  }
  const std::string format =
      dmg::Tip(_payGift->DayRefresh == 1 ? config::SystemTipID::Dailyoffer_2 : config::SystemTipID::Dailyoffer_1);
  _costNum->SetText(core::CompositeFormat::Format(format, _payGift->Count - Bought(), _payGift->Count));
}

void MoneyGiftTemplateItem::ShowSoldStateGift() {
  platform::uitk::SelectPage(_sold, _payGift->Count != 0 && Bought() >= _payGift->Count ? 1 : 0);
}

void MoneyGiftTemplateItem::ShowItemState() {
  if (!_list) return;
  _list->SetNumItems(_payGift ? static_cast<int>(_payGift->Award.size() / 2) : 0);
  _list->ResizeToFit();
}

void MoneyGiftTemplateItem::RenderItem(int index, platform::GObject* cell) {
  if (!_payGift || !cell || index < 0) return;
  const auto at = static_cast<std::size_t>(index) * 2;
  if (at + 1 >= _payGift->Award.size()) return;
  const item::ItemWrapInfo info(_payGift->Award[at], _payGift->Award[at + 1]);
  if (auto* unit = dynamic_cast<item::UnitItem*>(cell)) {
    unit->SetInfo(info);
    unit->SetClickDefault(true);
    return;
  }
  platform::GComponent* com = cell->AsCom();
  platform::GObject* child = com ? com->GetChild("item") : nullptr;
  if (auto* loader = child ? dynamic_cast<platform::GLoader*>(child) : nullptr) {
    item::ItemUIHelper::SetGLoaderInfo_Draw(loader, info, true, true, false);
  }
}

void MoneyGiftTemplateItem::ShowPrice() {
  if (_btnBuy) {
    platform::uitk::SelectPage(ButtonController("dy"), 0);
    _btnBuy->SetMode(_store->Price < 1);
    platform::uitk::SelectPage(ButtonController("money"), 0);
    platform::uitk::SelectPage(ButtonController("state"), 0);
    if (_store->Price < 1) {
      _btnBuy->SetText(dmg::Tip(config::SystemTipID::FreeName));
    } else {
      _btnBuy->Show(_store->Price);
    }
  }
}

void MoneyGiftTemplateItem::ShowCostNum() {
  if (!_costNum) return;
  if (_store->LimitTimes < 1) {
    _costNum->SetText("");
    return;
  }
  const std::string format = dmg::Tip(_store->StoreType == pbproto::PayStoreType::PayStoreActivityDaily
                                          ? config::SystemTipID::Dailyoffer_2
                                          : config::SystemTipID::Dailyoffer_1);
  const page_parts::StoreCounts c = page_parts::CountsOf(*_store);
  if (_store->AdCount < 1) {
    _costNum->SetText(
        core::CompositeFormat::Format(format, core::ServerNumber::HeldDifference(_store->LimitTimes, c.count), _store->LimitTimes));
    return;
  }
  // The bought and watched counts and the extra adverts are the server's: held at the int's ends.
  using core::ServerNumber;
  const std::int32_t total = ServerNumber::HeldSum(ServerNumber::HeldSum(_store->LimitTimes, _store->AdCount), c.extra);
  _costNum->SetText(core::CompositeFormat::Format(
      format, ServerNumber::HeldDifference(ServerNumber::HeldDifference(total, c.count), c.adCount), total));
}

void MoneyGiftTemplateItem::ShowSoldState() {
  if (_store->LimitTimes == 0) {
    platform::uitk::SelectPage(_sold, 0);
    return;
  }
  const page_parts::StoreCounts c = page_parts::CountsOf(*_store);
  const bool sold = c.count >= _store->LimitTimes && (c.adCount >= core::ServerNumber::HeldSum(_store->AdCount, c.extra) || _store->AdCount < 1);
  platform::uitk::SelectPage(_sold, sold ? 1 : 0);
}

void MoneyGiftTemplateItem::ShowAdState() {
  if (!_adState) return;
  if (!_store || (_store->AdCount < 1 && _store->Price > 0)) {
    dmg::SetFirstPage(_adState);
    return;
  }
  const page_parts::StoreCounts c = page_parts::CountsOf(*_store);
  if ((_store->AdCount < 1 && _store->Price < 1 && _store->LimitTimes >= 0) || (c.count < 1 && _store->LimitTimes >= 0)) {
    dmg::SetFirstPage(_adState);
    return;
  }
  core::GameAgent* agent = page_parts::Agent();
  if (c.adCount < 1) {
    const bool card = agent && commerce::MonthCardHelper::InActiveBuyMonthCard(*agent);
    platform::uitk::SelectPage(_adState, card ? 2 : 1);
    return;
  }
  if (agent && commerce::MonthCardHelper::InActiveBuyForeverCard(*agent) && c.adCount < _store->AdCount + 1) {
    if (_adState->PageCount() >= 4) _adState->SetSelectedIndex(3);
    return;
  }
  if (c.adCount < _store->AdCount) {
    if (_adState->PageCount() >= 2) _adState->SetSelectedIndex(1);
    return;
  }
  dmg::SetFirstPage(_adState);
}

void MoneyGiftTemplateItem::ClickGet() {
  if (!_payGift) return;
  if (_payGift->Type == 2) {
    ClickGetPayStore();
  } else {
    ClickGetGift();
  }
}

void MoneyGiftTemplateItem::ClickGetGift() {
  if (!_payGift || _payGift->Cost.size() < 2) return;
  if (_payGift->Count >= 1 && Bought() >= _payGift->Count) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::NoEnoughBuyNum);
    return;
  }
  const std::int32_t costId = _payGift->Cost[0], price = _payGift->Cost[1];
  if (page_parts::Held(costId) < price) {
    page_parts::OpenItemSource(costId);
    return;
  }
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  if (!season) return;
  const std::string cost = item::ItemHelper::CalCostItemRictText({{costId, price}});
  const std::string content = core::CompositeFormat::Format(dmg::Tip(config::SystemTipID::BuyCommonTip), cost, _payGift->Name);
  const std::int32_t activityId = season->ActivityID, giftId = _payGift->ID;
  ui::UIHelper::ShowMsgDialog(dmg::Tip(config::SystemTipID::BuyCommonTitle), content,
                              [activityId, giftId] { ActivityTemplateHelper::BuyGift(activityId, giftId, 1); })
      .Forget();
}

void MoneyGiftTemplateItem::ClickGetPayStore() {
  // A pack without its store row does nothing; the purchase rule is the gift cells' shared one.
  if (_store) commerce::BuyGiftGoods(*_store);
}

// ---- MoneyGiftTemple ----

void MoneyGiftTemple::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  TemplateDialog::DescribeFields(f);
}

platform::Task<bool> MoneyGiftTemple::WaitReady() {
  if (!config::PayStoreTable::Instance().IsLoaded()) {
    platform::Task<> stores = data::TableHelper::LoadTable<config::PayStoreTable>();
    co_await std::move(stores);
  }
  platform::Task<bool> base = TemplateDialog::WaitReady();
  co_await std::move(base);
  co_return true;
}

void MoneyGiftTemple::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  const ActParam param = ActParam::Parse(args);
  _seasonId = param.seasonID;
  _subId = param.subID;
}

void MoneyGiftTemple::InitComponent() {
  TemplateDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (!_list) return;
  _list->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* item = dynamic_cast<MoneyGiftTemplateItem*>(cell);
    if (item && index >= 0 && static_cast<std::size_t>(index) < _gifts.size()) {
      item->Assign(*_gifts[static_cast<std::size_t>(index)], _seasonId);
    }
  });
}

void MoneyGiftTemple::OnShow() {
  TemplateDialog::OnShow();
  if (_seasonId < 0) _seasonId = ActivityTemplateData::ActivitySeasonId;
  Refresh();
}

void MoneyGiftTemple::ReOpen(const Args& args) {
  TemplateDialog::ReOpen(args);
  if (_seasonId < 0) _seasonId = ActivityTemplateData::ActivitySeasonId;
  Refresh();
}

void MoneyGiftTemple::Refresh() {
  _gifts = ShopTemplateViewHelper::GetGiftList(_seasonId, _subId);
  ShowList();
  RefreshTime();
}

void MoneyGiftTemple::ShowList() {
  if (_list) _list->SetNumItems(static_cast<int>(_gifts.size()));
}

void MoneyGiftTemple::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = page_parts::Agent();
  if (agent && (agent->Get<commerce::PayInfoData>().IsDirty() || agent->Get<ActivityTemplateData>().IsDirty() ||
                agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty())) {
    Refresh();
  }
}

void MoneyGiftTemple::RefreshTime() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  const config::ActivitySystemUnlockTable* rows = season ? season->ActivitySystemUnlockTable() : nullptr;
  if (!rows || !rows->IsLoaded() || !BgItem()) return;
  for (const config::ActivitySystemUnlock& row : rows->RawData()) {
    if (row.SubID != _subId) continue;
    if (row.Name == "ActivityPawnShopGift") {
      // The pawn shop ends its closing-ahead time before the season's current deadline.
      if (const std::optional<std::int64_t> ahead = dmg::PawnShopCloseAhead(*season)) {
        BgItem()->SetEndTime(0, ActivityTemplateHelper::GetCurrentTime(_seasonId) - *ahead);
      }
      continue;
    }
    if (row.Name == "ActivityTreasureBowlGift") {
      if (const std::optional<std::int64_t> end = ShopTemplate::TreasureBowlEnd(_seasonId)) BgItem()->SetEndTime(0, *end);
    }
    if ((static_cast<int>(row.Tags()) & static_cast<int>(config::ActivitySysTag::SubMain)) == 0) continue;
    if (row.Name == "TemplateChoiSanDau") {
      // The wealth-god board's own end; before its first push the host's countdown stays.
      core::GameAgent* agent = page_parts::Agent();
      const pbproto::WealthNotify* info = agent ? agent->Get<ChoiSanDauData>().GetBaseInfo() : nullptr;
      if (info) BgItem()->SetEndTime(0, info->EndTime());
      continue;
    }
    if (row.Name == "Activity2048D2") {
      const config::ActivityParameterTable* params = season->ActivityParameterTable();
      const std::vector<std::int64_t> days =
          dmg::Numbers(params && params->IsLoaded() ? params->GetValue("Game2048Day") : std::string());
      const std::int64_t d = days.size() > 1 ? days[1] : 0;
      BgItem()->SetEndTime(0, d != 0 ? ActivityTemplateHelper::GetStartTime(_seasonId) + d * 86400
                                     : ActivityTemplateHelper::GetEndTime(_seasonId));
    }
  }
}

void MoneyGiftTemple::OnClose() {
  Reset();
  TemplateDialog::OnClose();
}

}  // namespace activity
