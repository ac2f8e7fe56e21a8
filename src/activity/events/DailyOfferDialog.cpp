/*
 * Draws the daily shop, where goods are bought one by one or together as a bundle, and the dialog
 * that picks the season whose hero the offers follow. DailyOfferDialog::Show turns the pay records
 * and the chosen season into _ids, _buyStates and _offerSeason, and the list renderer then fills
 * the cells from them, so that state must be set before the list is. Purchases go through
 * PayHelper::MakePay, and the choice is sent as a request. The shop redraws when the pay or offer
 * data is marked dirty, not when a button is pressed.
 */
#include "activity/events/DailyOfferDialog.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include "activity/ActivitySend.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/OnlineRewardsDialog.h"
#include "commerce/DailyOfferData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/DailyOfferTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/ActivityEvents.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "net/TimeHelper.h"
#include "net/messages/dailyoffer.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"

#include "platform/analytics/EventTrackingService.h"
#include "sdk/TrackHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_DailyOfferDialog {

// Gives null while the table is not loaded, so a caller that reads the row has to test it first.
const config::PayStore* Goods(const std::string& id) {
  return config::PayStoreTable::Instance().IsLoaded() ? config::PayStoreTable::Instance().Get(id) : nullptr;
}

// Keeps the table's order, which matters: RenderItem pairs the offer at position i with the goods
// at position i. The pointers refer to the table's own rows, so they are fetched anew at each use
// and not stored across a reload.
std::vector<const config::DailyOffer*> OffersOf(std::int32_t season) {
  std::vector<const config::DailyOffer*> out;
  if (!config::DailyOfferTable::Instance().IsLoaded()) return out;
  for (const config::DailyOffer* row : config::DailyOfferTable::Instance().Get(season)) out.push_back(row);
  return out;
}

// The first offer row decides the hero for the whole season; the HeroId of later rows is not
// looked at. Null means the season has no offers or the hero table is not loaded.
const config::Hero* HeroOf(std::int32_t season) {
  const auto offers = OffersOf(season);
  if (offers.empty() || !config::HeroTable::Instance().IsLoaded()) return nullptr;
  return config::HeroTable::Instance().Get(offers.front()->HeroId);
}

// The latest season the offers table has rows for (0 when none): the list of seasons to choose
// from ends there, whatever season number the server sends.
std::int32_t LastOfferSeason() {
  std::int32_t last = 0;
  if (!config::DailyOfferTable::Instance().IsLoaded()) return last;
  for (const config::DailyOffer& row : config::DailyOfferTable::Instance().RawData()) last = std::max(last, row.Season);
  return last;
}

// Without an agent this is 0, which leaves the choice dialog with its default entry alone.
std::int32_t PlayerSeason() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<player::PlayerData>().info.seasonID : 0;
}

// The item cell of the item in the loader, the item's uid kept as the loader's data.
void ShowItemCell(platform::GLoader* loader, const item::ItemWrapInfo& info, bool showNum) {
  if (!loader) return;
  item::ItemUIHelper::SetGLoaderInfo(loader, info, showNum, false);
  loader->SetCustomData(info.UID());
}

// The hero cell (UnitRole) of the hero in the loader, its count shown or hidden and no level tag.
void ShowHeroCell(platform::GLoader* loader, const hero::HeroWrapInfo& heroInfo, bool showNum) {
  if (!loader) return;
  // The URL must be set first, because it is what puts a component into the loader. Only then can
  // the cast find the UnitRole to fill.
  loader->SetUrl(item::ItemCells::Get().Url(item::ItemCellKind::Role));
  auto* role = dynamic_cast<hero::UnitRole*>(loader->Component());
  if (!role) {
    core::Log::Error("[DailyOffer] the hero cell did not load into " + loader->Name());
    return;
  }
  role->SetInfo(heroInfo);
  role->SetHasNum(showNum);
  role->SetHasLevelTag(false);
}

}  // namespace detail_DailyOfferDialog

// ---- the goods cell ----

void Dailyitem::Register(const std::string& url) {
  // Cells made from this URL become Dailyitem objects. Without the registration the cast in
  // RenderItem gives null and the cell is skipped.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Dailyitem>(); });
}

void Dailyitem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_freeContent", _freeContent, "GTextField");
  f.Control("_costNum", _costNum, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_dy", _dy);
  f.Control("_click", _click);
  f.Control("_vfx", _vfx);
}

// Fills the cell for one goods row and is run again at each refresh. The pay record argument is
// ignored, as the bought state is asked from DailyOfferHelper. The row is stored before the guard,
// so a null row also makes ClickBuy do nothing.
void Dailyitem::Assign(const config::PayStore* config, const pbproto::PayInfo*, const config::DailyOffer* dailyOffer) {
  _config = config;
  _dailyOffer = dailyOffer;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!config || !agent) return;
  // Starts from a copy of the goods' own rewards, which the offer may replace without touching the
  // table. An offer with PayAward {1,10} and selected rewards {5,1,6,2} shows the latter when its
  // selected ID is this goods; an empty reward list leaves the default. If both IDs match, the
  // unselected list wins because it is checked last.
  std::vector<std::int32_t> rewards = config->PayAward;
  if (dailyOffer) {
    if (dailyOffer->PayStoreIdSelected == config->GoodsID && !dailyOffer->PayStoreSelectedRewards.empty()) {
      rewards = dailyOffer->PayStoreSelectedRewards;
    }
    if (dailyOffer->PayStoreIdUnselected == config->GoodsID && !dailyOffer->PayStoreUnselectedRewards.empty()) {
      rewards = dailyOffer->PayStoreUnselectedRewards;
    }
  }
  _itemWrapInfos = detail_EventCellParts::Pairs(rewards);
  if (_list) {
    // The renderer reads _itemWrapInfos at the time it is called, so the vector is filled before
    // SetNumItems asks for cells. The bounds check covers a call with an index from a longer,
    // earlier list.
    _list->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<UnitTopupitem*>(obj);
      if (cell && index >= 0 && static_cast<std::size_t>(index) < _itemWrapInfos.size()) {
        cell->SetItem(_itemWrapInfos[static_cast<std::size_t>(index)], true, true);
      }
    });
    _list->SetNumItems(static_cast<int>(_itemWrapInfos.size()));
  }
  // Kept in a field so that ClickBuy refuses by the same state the cell displays.
  _buyState = commerce::DailyOfferHelper::HadBuy(*agent, config);
  platform::uitk::SelectPage(_state, _buyState ? 1 : 0);
  if (_costNum) {
    // Shows purchases left and the limit: with a limit of 3 and 1 bought, the arguments are 2 and
    // 3. The limit is widened before the subtraction so that it is done in 64 bits.
    _costNum->SetText(player::UITextHelper::GetStr(
        "Dailyoffer_1", std::int64_t{config->LimitTimes} - commerce::DailyOfferHelper::BuyNum(*agent, config),
        static_cast<std::int64_t>(config->LimitTimes)));
  }
  // Free goods show their name where others show a price.
  if (_freeContent) _freeContent->SetText(config->Price == 0 ? config->Name : widget::CashPriceText(config->Price));
  if (_click) {
    // Assign runs many times on the same cell, so the old handler is cleared first. Otherwise the
    // handlers would add up and one tap would start several purchases.
    _click->OnClick().Clear();
    _click->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  }
  // A new hero choice this frame: the cell plays its effect once.
  if (agent->Get<commerce::DailyOfferData>().IsDirty()) ui::PlayVFXOneShot(_vfx, 0);
}

// Works from what the last Assign stored. Goods already bought give a tip and never reach the
// payment call.
void Dailyitem::ClickBuy() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_config) return;
  if (_buyState) {
    ui::UIHelper::ShowTipWithKey("LimitNum");
    return;
  }
  commerce::PayHelper::MakePay(*agent, _config->GoodsID, pbproto::PayType::PayDefault, "");
}

// ---- the shop ----

platform::Task<bool> DailyOfferDialog::WaitReady() {
  // Both tables are waited for before the base class reports ready, since Show reads goods and
  // offers as soon as the dialog opens. If both are loaded already, no load is started.
  if (!config::PayStoreTable::Instance().IsLoaded() || !config::DailyOfferTable::Instance().IsLoaded()) {
    platform::Task<> tables = data::TableHelper::LoadTable<config::PayStoreTable, config::DailyOfferTable>();
    co_await std::move(tables);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void DailyOfferDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_close", _close, "GButton");
  f.Control("_pay", _pay, "GButton");
  f.Control("_btnSwitch", _btnSwitch, "GButton");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  f.Controller("_page", _page);
  f.Control("_red", _red);
  f.Control("_price", _price, "GTextField");
  f.Control("_discount", _discount, "GTextField");
  f.Control("_giftName", _giftName, "GTextField");
  f.Control("_hero", _hero, "GLoader");
  f.Control("_box", _box);
  f.Wrap("_time", _time);
  f.Controller("_dy", _dy);
  UIDialog::DescribeFields(f);
}

// Connects the handlers that stay for the dialog's life, which is why nothing is cleared here,
// unlike in Dailyitem::Assign. A control the layout lacks stays null and is skipped.
void DailyOfferDialog::InitComponent() {
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_pay) _pay->OnClick().Add([this](platform::EventContext&) { ClickPay(); });
  if (_btnSwitch) {
    _btnSwitch->OnClick().Add([this](platform::EventContext&) { ClickSwitch(); });
    // The dot's controller belongs to the switch button and not to the dialog, so it is looked up
    // on the button instead of being bound in DescribeFields.
    _switchRedDot = _btnSwitch->GetController("redDot");
  }
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
  if (_time) _time->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
}

// Reports the opening, starts the countdown to the next day's zero hour and draws the page once.
// Later redraws come from OnUpdate.
void DailyOfferDialog::OnOpen() {
  UIDialog::OnOpen();
  platform::AnalyticsProps props;
  props["change_reason"] = "1";
  props["ui_name"] = "DailyOffer";
  props["good_id"] = "";
  sdk::TrackHelper::TrackEvent("click", std::move(props));
  if (_time) _time->SetEndTime(net::TimeHelper::BJZeroTimeNextDay(), {});
  Show();
}

void DailyOfferDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Either kind of data can change what the shop shows: pay records change the bought states,
  // offer data changes the chosen season.
  if (agent && (agent->Get<commerce::PayInfoData>().IsDirty() || agent->Get<commerce::DailyOfferData>().IsDirty())) {
    // The end time is set again with each refresh, so data that arrives after the day has turned
    // also moves the countdown on to the following midnight.
    if (_time) _time->SetEndTime(net::TimeHelper::BJZeroTimeNextDay(), {});
    Show();
  }
}

// Rebuilds the whole page from the current data. The seasons, _ids and _buyStates come first
// because the list renderer, the red dot and both click handlers read them afterwards.
void DailyOfferDialog::Show() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  _curSeason = detail_DailyOfferDialog::PlayerSeason();
  _curSelectSeason = agent->Get<commerce::DailyOfferData>().SelectSeasonId;
  // A chosen season below 1 means no choice was made, and the offers then follow the player's
  // season: choice 0 in season 12 gives 12, choice 9 gives 9.
  _offerSeason = _curSelectSeason < 1 ? _curSeason : _curSelectSeason;
  _ids = commerce::DailyOfferHelper::DailyOfferIds(*agent);
  const commerce::PayInfoData& pays = agent->Get<commerce::PayInfoData>();
  _buyStates.clear();
  // The bundle stays on offer until something other than the first goods has been bought. The
  // first is left out by i >= 1, so taking it does not rule out the bundle.
  _canOneKeyBug = true;
  for (std::size_t i = 0; i < _ids.size(); ++i) {
    const pbproto::PayInfo* info = pays.Find(_ids[i]);
    // One entry is pushed per ID, empty when there is no record, so that positions match _ids. The
    // record is copied, so ClickSwitch can read it later without holding a pointer into the pay
    // data.
    _buyStates.push_back(info ? std::optional<pbproto::PayInfo>(*info) : std::nullopt);
    if (i >= 1 && info && info->Count > 0) _canOneKeyBug = false;
  }
  // With no season chosen the default name and the box take the hero's place; a chosen season
  // hides the box and shows its hero.
  if (_curSelectSeason < 1) {
    if (_hero) _hero->SetUrl("");
    if (_giftName) _giftName->SetText(player::UITextHelper::GetStr("DailyOfferDefaultName"));
    if (_box) _box->SetVisible(true);
  } else if (const config::Hero* hero = detail_DailyOfferDialog::HeroOf(_curSelectSeason)) {
    if (_giftName) _giftName->SetText(hero->Name);
    if (_hero) _hero->SetUrl(hero->Icon2);
    if (_box) _box->SetVisible(false);
  }
  ShowSwitchRedDot();
  // The last ID is the bundle, which has its own button and gets no cell: five IDs give four
  // cells. The lower bound of 0 keeps an empty ID list from asking for -1.
  if (_list) _list->SetNumItems(std::max(static_cast<int>(_ids.size()) - 1, 0));
  platform::uitk::SelectPage(_page, _curSeason >= config::ParameterTable::DailyOfferBeginSeason ? 1 : 0);
  platform::uitk::SelectPage(_state, _canOneKeyBug ? 0 : 1);
  // The dot marks the first goods as not yet bought, the same entry the bundle check passes over.
  if (_red && !_ids.empty())
    _red->SetVisible(!commerce::DailyOfferHelper::HadBuy(*agent, detail_DailyOfferDialog::Goods(_ids.front())));
  if (_ids.empty()) return;
  const config::PayStore* bundle = detail_DailyOfferDialog::Goods(_ids.back());
  if (!bundle) return;
  if (_price) _price->SetText(widget::CashPriceText(bundle->Price));
  // Adds up the prices of the goods inside the bundle, in 64 bits. Parts priced 6, 12 and 30 give
  // 48, shown beside the bundle's own price for comparison. A part without a goods row adds
  // nothing.
  std::int64_t parts = 0;
  for (std::int32_t id : bundle->ParamList) {
    if (const config::PayStore* part = detail_DailyOfferDialog::Goods(std::to_string(id))) parts += part->Price;
  }
  if (_discount) _discount->SetText(widget::CashPriceText(parts));
}

// The dot shows from the season the choice begins until the player has opened the choice dialog
// once, which ClickSwitch records in local storage. It reads _curSeason, so Show sets that before
// calling here.
void DailyOfferDialog::ShowSwitchRedDot() {
  const bool red = _curSeason >= config::ParameterTable::DailyOfferBeginSeason &&
                   player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::DailyFirstSeason, 0) < 1;
  platform::uitk::SelectPage(_switchRedDot, red ? 1 : 0);
}

void DailyOfferDialog::RenderItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<Dailyitem*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _ids.size()) return;
  const auto i = static_cast<std::size_t>(index);
  const std::vector<const config::DailyOffer*> offers = detail_DailyOfferDialog::OffersOf(_offerSeason);
  // A season may have fewer offers than there are goods. The cells past the end get a null offer
  // and show the goods' own rewards.
  cell->Assign(detail_DailyOfferDialog::Goods(_ids[i]), nullptr, i < offers.size() ? offers[i] : nullptr);
}

// Buys the bundle, the last ID, through the same payment call as a single cell.
void DailyOfferDialog::ClickPay() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && !_ids.empty()) commerce::PayHelper::MakePay(*agent, _ids.back(), pbproto::PayType::PayDefault, "");
}

void DailyOfferDialog::ClickSwitch() {
  // Changing the hero is refused once any goods after the first has been bought, the same rule
  // that withdraws the bundle in Show. The early return also leaves the red dot's mark unwritten.
  for (std::size_t i = 1; i < _buyStates.size(); ++i) {
    if (_buyStates[i] && _buyStates[i]->Count > 0) {
      ui::UIHelper::ShowTipWithKey("DailyOfferNoBuyTip");
      return;
    }
  }
  ui::UIHelper::OpenDialog<DailyOfferChooseDialog>("DailyOfferChooseDialog").Forget();
  // The mark has to be stored before ShowSwitchRedDot runs, since that reads it back to decide the
  // dot.
  player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::DailyFirstSeason, 1, core::DataValidityType::Permanent);
  ShowSwitchRedDot();
}

// ---- the hero choice ----

void DailyChooseItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DailyChooseItem>(); });
}

void DailyChooseItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("item", item, "GLoader");
  f.Controller("state", state);
  f.Controller("newHero", newHero);
}

// Both overloads use the same loader and selection page, so a cell can change between an item and
// a hero when the list is drawn again.
void DailyChooseItem::SetInfo(const item::ItemWrapInfo& itemInfo, bool isSelect, bool showNum) {
  detail_DailyOfferDialog::ShowItemCell(item, itemInfo, showNum);
  platform::uitk::SelectPage(state, isSelect ? 1 : 0);
}

void DailyChooseItem::SetInfo(const hero::HeroWrapInfo& heroInfo, bool isSelect, bool showNum) {
  detail_DailyOfferDialog::ShowHeroCell(item, heroInfo, showNum);
  platform::uitk::SelectPage(state, isSelect ? 1 : 0);
}

void DailyChooseItem::SetNewHero(bool isNew) { platform::uitk::SelectPage(newHero, isNew ? 1 : 0); }

void DailyOfferChooseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GLoader");
  f.Control("_heroName", _heroName, "GTextField");
  f.Control("_raceName", _raceName, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_btnCheck", _btnCheck, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void DailyOfferChooseDialog::InitComponent() {
  // Back and cancel both close without sending, so the season chosen earlier stays in force.
  for (platform::GButton* b : {_backBtn, _cancelBtn}) {
    if (b) b->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
  if (_btnCheck) {
    _btnCheck->OnClick().Add([this](platform::EventContext&) {
      // Entry 0 is the default item and has no hero to show, so it is rejected along with indexes
      // past the end.
      if (_selectIndex <= 0 || static_cast<std::size_t>(_selectIndex) >= _seasons.size()) return;
      const auto offers = detail_DailyOfferDialog::OffersOf(_seasons[static_cast<std::size_t>(_selectIndex)]);
      if (!offers.empty()) item::ItemHelper::OpenDetailDialog(offers.front()->HeroId);
    });
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderSeason(index, cell); });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries something other than an
      // int, so such a click is ignored instead of throwing.
      if (const int* index = std::any_cast<int>(&ctx.data)) Select(*index);
    });
  }
}

// Rebuilds the season list at every showing and starts from the choice held in DailyOfferData, so
// a selection that was cancelled is forgotten.
void DailyOfferChooseDialog::OnShow() {
  UIDialog::OnShow();
  _curSeason = detail_DailyOfferDialog::PlayerSeason();
  // Season 0 takes index 0 and means no choice, which is why the checks on _selectIndex > 0 stand
  // for a real season being selected.
  _seasons = {0};
  const std::int32_t last = std::min(_curSeason, detail_DailyOfferDialog::LastOfferSeason());
  // With a begin season of 3, a player in season 6 and offers up to season 5, the list becomes 0,
  // 3, 4, 5. The lower bound of 1 keeps season 0 from being added twice.
  for (std::int32_t s = std::max(config::ParameterTable::DailyOfferBeginSeason, 1); s <= last; ++s) _seasons.push_back(s);
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t chosen = agent ? agent->Get<commerce::DailyOfferData>().SelectSeasonId : 0;
  auto it = std::ranges::find(_seasons, chosen);
  // A chosen season that is not in the list falls back to entry 0. In the list 0, 3, 4, 5 a choice
  // of 4 gives index 2. This is settled before the list is filled because RenderSeason compares
  // against it.
  _selectIndex = it == _seasons.end() ? 0 : static_cast<int>(it - _seasons.begin());
  if (_list) _list->SetNumItems(static_cast<int>(_seasons.size()));
  if (_btnCheck) _btnCheck->SetVisible(_selectIndex > 0);
  ShowBig();
}

void DailyOfferChooseDialog::RenderSeason(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<DailyChooseItem*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _seasons.size()) return;
  const std::int32_t season = _seasons[static_cast<std::size_t>(index)];
  if (season < 1) {
    cell->SetInfo(item::ItemWrapInfo(config::ClientParameterTable::DailyDefaultItem, 0), index == _selectIndex, false);
  } else if (const config::Hero* hero = detail_DailyOfferDialog::HeroOf(season)) {
    cell->SetInfo(hero::HeroWrapInfo(*hero), index == _selectIndex, false);
  }
  // Marks the cell of the player's current season, whether it is selected or not. If the offers
  // end at an earlier season, that season has no cell to mark.
  cell->SetNewHero(season == _curSeason);
}

// Setting the item count again redraws the cells, which moves the selection mark from the old one
// to the new one. The choice stays local to the dialog until ClickOk.
void DailyOfferChooseDialog::Select(int index) {
  _selectIndex = index;
  if (_list) _list->SetNumItems(static_cast<int>(_seasons.size()));
  if (_btnCheck) _btnCheck->SetVisible(_selectIndex > 0);
  ShowBig();
}

void DailyOfferChooseDialog::ShowBig() {
  // An index outside the list counts as season 0, so the default item is drawn; ClickOk falls back
  // in the same way.
  const std::int32_t season = _selectIndex >= 0 && static_cast<std::size_t>(_selectIndex) < _seasons.size()
                                  ? _seasons[static_cast<std::size_t>(_selectIndex)]
                                  : 0;
  if (season < 1) {
    const std::int32_t id = config::ClientParameterTable::DailyDefaultItem;
    detail_DailyOfferDialog::ShowItemCell(_item, item::ItemWrapInfo(id, 0), false);
    const config::Item* row = config::ItemTable::Instance().IsLoaded() ? config::ItemTable::Instance().Get(id) : nullptr;
    if (_heroName) _heroName->SetText(row ? row->Name : std::string());
    // The race is emptied because the default item has none, and the text of a hero viewed before
    // would otherwise remain.
    if (_raceName) _raceName->SetText("");
    return;
  }
  const config::Hero* hero = detail_DailyOfferDialog::HeroOf(season);
  if (!hero) return;
  detail_DailyOfferDialog::ShowHeroCell(_item, hero::HeroWrapInfo(*hero), false);
  if (_heroName) _heroName->SetText(hero->Name);
  if (_raceName) {
    _raceName->SetText(
        player::UITextHelper::GetStr("RaceFrontName", player::UITextHelper::GetRaceName(static_cast<std::int32_t>(hero->Race))));
  }
}

// Sends the selected season, with 0 for no choice. _selectIndex and _seasons are read after Close,
// so closing must leave them as they are. The shop is not updated from here; it redraws when
// DailyOfferData becomes dirty.
void DailyOfferChooseDialog::ClickOk() {
  Close();
  pbproto::DailyOfferSelectRequest req;
  req.Id = _selectIndex >= 0 && static_cast<std::size_t>(_selectIndex) < _seasons.size()
               ? _seasons[static_cast<std::size_t>(_selectIndex)]
               : 0;
  SendOnMain(req);
}

}  // namespace activity
