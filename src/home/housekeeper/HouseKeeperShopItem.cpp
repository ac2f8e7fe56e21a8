/*
 * Runs the housekeeper's shop card, where the player ticks buying by discount level or buying
 * chosen goods, and sets how many paid refreshes to use. OnInit loads the stored settings, then
 * the refresh counts, then the season and month card state. Tap handlers change the settings map
 * and write it out whole through SaveData, while the slider's count stays in memory.
 * SetRefreshText derives the price and the refresh total from that count, and GetHKData turns
 * ticks, level, ids and total into the mission data.
 */
#include "home/housekeeper/HouseKeeperShopItem.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "commerce/MonthCardData.h"
#include "commerce/ShopData.h"
#include "config/PayStoreTable.h"
#include "config/ShopItemTable.h"
#include "config/ShopTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"
#include "modes/chapter/ChapterData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace home {

namespace detail_HouseKeeperShopItem {

const config::Shop* DailyShop() {
  auto& shops = config::ShopTable::Instance();
  return shops.IsLoaded() ? shops.Get(HouseKeeperShopCustomDialog::DailyShopId()) : nullptr;
}

std::int32_t ShopSeason(core::GameAgentBase* agent) { return agent ? agent->Get<modes::ChapterData>().seasonID : 0; }

// The whole text must be a number: "5" gives 5, while an empty text, "5x" or a value beyond 32
// bits gives the fallback.
std::int32_t ParseShopInt(const std::string& text, std::int32_t fallback) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void ShopTap(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_HouseKeeperShopItem

using namespace detail_HouseKeeperShopItem;

// The card has to be owned by a shared pointer: OpenCustomShop takes a weak pointer to it, which
// would otherwise be expired from the start.
void HouseKeeperShopItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperShopItem>(); });
}

void HouseKeeperShopItem::DescribeFields(ui::BindFieldList& f) {
  HouseKeeperBaseItem::DescribeFields(f);
  f.Controller("_new", _new);
  f.Control("_discount", _discount, "GComboBox");
  f.Control("_customSelectBtn", _customSelectBtn, "GButton");
  f.Control("_refreshBtn", _refreshBtn, "GButton");
  f.Control("_openCustomBtn", _openCustomBtn, "GButton");
  f.Control("_slider", _slider, "GComponent");
  f.Control("_refreshCountTex", _refreshCountTex, "GTextField");
  f.Control("_payCountTex", _payCountTex, "GTextField");
  f.Control("_monthCardTip", _monthCardTip, "GTextField");
}

void HouseKeeperShopItem::ConstructFromResource() {
  // The card's tick is stored by its own handler, in the settings object under the row's key: the
  // base's "1"/"0" would be a second save of the same key, overwritten at once.
  ConstructBase(false);
  MakeCheck(_customSelectBtn);
  MakeCheck(_refreshBtn);
  if (_slider) {
    _bar = dynamic_cast<platform::GSlider*>(_slider->GetChild("slider"));
    _addBtn = dynamic_cast<platform::GButton*>(_slider->GetChild("addBtn"));
    _minusBtn = dynamic_cast<platform::GButton*>(_slider->GetChild("minusBtn"));
  }
  _discountTex = HouseKeeperShopCustomDialog::SetupDiscount(_discount, [this] { OnChangeDiscount(); });
  ShopTap(selectBtn, [this] { OnClickSelect(); });
  ShopTap(_customSelectBtn, [this] { OnClickCustomSelect(); });
  ShopTap(_refreshBtn, [this] { OnClickRefresh(); });
  ShopTap(_openCustomBtn, [this] { OnClickOpenCustomShop(); });
  ShopTap(_addBtn, [this] { OnAddSlider(); });
  ShopTap(_minusBtn, [this] { OnMinusSlider(); });
  if (_bar) _bar->OnChanged().Add([this](platform::EventContext&) { OnChangeSlider(); });
}

// InitState goes first: RefreshUnlockState may save, and with the settings map still empty that
// save would replace the stored ticks and ids with the season keys alone.
void HouseKeeperShopItem::OnInit() {
  InitState();
  RefreshShopTimes();
  RefreshUnlockState();
}

bool HouseKeeperShopItem::IsOn(const char* key, bool fallback) const {
  auto it = settings.find(key);
  return it == settings.end() ? fallback : it->second == "true";
}

void HouseKeeperShopItem::InitState() {
  core::GameAgentBase* agent = Agent();
  const auto stored = agent ? HouseKeeperHelper::GetSetting(*agent, Key()) : std::nullopt;
  settings.clear();
  if (stored) {
    // With exceptions turned off, broken text parses to a discarded value that is no object, so it
    // ends in the warning and the ticks below take their defaults.
    const nlohmann::json json = nlohmann::json::parse(*stored, nullptr, false);
    if (json.is_object()) {
      for (const auto& [key, value] : json.items()) {
        if (value.is_string()) settings[key] = value.get<std::string>();
      }
    } else {
      core::Log::Warn("[HouseKeeper] shop settings are no JSON object: " + *stored);
    }
  }
  if (selectBtn) selectBtn->SetSelected(IsOn(SELECT_KEY, true));
  if (_customSelectBtn) _customSelectBtn->SetSelected(IsOn(CUSTOM_SELECT_KEY, false));
  if (_refreshBtn) _refreshBtn->SetSelected(IsOn(REFRESH_KEY, true));
  auto discount = settings.find(DISCOUNT_KEY);
  _discountNum = discount == settings.end() ? DefaultDiscountNum : ParseShopInt(discount->second, DefaultDiscountNum);
  auto items = settings.find(ITEMS_KEY);
  // The ids are JSON text inside a JSON string, such as "[10,12]". The vector is cleared and
  // refilled, not replaced, since the chooser is given this same object. Without stored text the
  // list keeps what it holds; broken text leaves it empty.
  if (items != settings.end() && !items->second.empty()) {
    const nlohmann::json ids = nlohmann::json::parse(items->second, nullptr, false);
    _selectItemIds->clear();
    if (ids.is_array()) {
      for (const auto& id : ids) {
        if (id.is_number_integer()) _selectItemIds->push_back(id.get<std::int32_t>());
      }
    }
  }
  HouseKeeperShopCustomDialog::ShowDiscount(_discount, _discountTex, _discountNum);
}

// The counts are the server's: the sums and differences are held at the int's ends.
std::int32_t HouseKeeperShopItem::FreeRefreshesLeft(core::GameAgentBase& agent, const config::Shop& shop) {
  // More used than allowed gives 0: with 3 free and 4 used the difference is -1.
  return std::max(0, core::ServerNumber::HeldDifference(commerce::ShopHelper::GetFreeMaxCount(agent, shop),
                                                        commerce::ShopHelper::GetFreeCount(agent, shop)));
}

std::int32_t HouseKeeperShopItem::PaidRefreshesLeft(core::GameAgentBase& agent, const config::Shop& shop) {
  const std::int32_t addition =
      player::AdditionHelper::GetAdditionCount(agent, pbproto::AdditionType::AdditionShopRefreshMax, shop.ID);
  const std::int32_t used =
      agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueShopRefreshCount, shop.ID);
  return std::max(0, core::ServerNumber::HeldDifference(core::ServerNumber::HeldSum(shop.MaxRefresh, addition), used));
}

void HouseKeeperShopItem::RefreshShopTimes() {
  core::GameAgentBase* agent = Agent();
  const config::Shop* shop = DailyShop();
  if (!agent || !shop) return;
  _freeTimes = FreeRefreshesLeft(*agent, *shop);
  _maxTimes = PaidRefreshesLeft(*agent, *shop);
  // A count chosen earlier is cut to what is still left, so 4 becomes 2 when only 2 remain; it is
  // not raised here.
  _refreshTimes = std::min(_refreshTimes, _maxTimes);
  if (_bar) {
    _bar->SetMin(0);
    _bar->SetMax(_maxTimes);
    _bar->SetValue(_refreshTimes);
    _bar->SetTouchable(_maxTimes > 0);
  }
  SetRefreshText();
}

// RefreshCost is a flat list of item id and price pairs; an odd last entry is ignored. Besides
// returning the sum, this sets _itemId, so SetRefreshText must call it before reading the owned
// amount; the early returns of 0 leave _itemId as it was. With the pairs (1,10), (1,20), (1,50),
// one refresh used and 4 chosen, the walk adds 20 for the first and 3 * 50 for the rest, 170 in
// all.
std::int64_t HouseKeeperShopItem::GetCost(const config::Shop* shop, std::int32_t times) {
  if (!shop || times < 1) return 0;
  const std::size_t pairs = shop->RefreshCost.size() / 2;
  if (pairs == 0) return 0;
  core::GameAgentBase* agent = Agent();
  const std::int32_t used =
      agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueShopRefreshCount, shop->ID)
            : 0;
  // Refresh k of the chosen ones is the day's paid refresh used + k; every one from the last
  // pair on costs the last pair's price, so the walk stops there (times may be as large as
  // the server's counts allow).
  const std::size_t last = pairs - 1;
  // The day's first paid refresh uses pair 0, so the used count is itself the next pair's index. A
  // negative count is taken as 0, one past the end as the last pair.
  const std::size_t start = std::min(static_cast<std::size_t>(std::max(0, used)), last);
  _itemId = shop->RefreshCost[2 * start];
  std::int64_t total = 0;
  std::int64_t k = 0;
  for (std::size_t pair = start; k < times && pair < last; ++k, ++pair) total += shop->RefreshCost[2 * pair + 1];
  return total + (times - k) * static_cast<std::int64_t>(shop->RefreshCost[2 * last + 1]);
}

void HouseKeeperShopItem::SetRefreshText() {
  core::GameAgentBase* agent = Agent();
  const std::int64_t price = GetCost(DailyShop(), _refreshTimes);
  const std::int64_t owned = agent ? agent->Get<player::MoneyData>().Get(_itemId) : 0;
  const std::string priceText = Colored(std::to_string(price), owned >= price);
  const std::string freeText = Colored(std::to_string(_freeTimes), _freeTimes > 0);
  const std::string paidText = Colored(std::to_string(_refreshTimes), _refreshTimes > 0);
  if (_refreshCountTex) _refreshCountTex->SetText(core::CompositeFormat::Format(Config.Desc1, freeText, paidText, priceText));
  if (_payCountTex) _payCountTex->SetText(core::CompositeFormat::Format(Config.Desc2, paidText, _maxTimes));
  // GetHKData reads this total, so code that changes _freeTimes or _refreshTimes has to call this
  // method afterwards.
  _totalRefreshTimes = core::ServerNumber::HeldSum(_freeTimes, _refreshTimes);
}

void HouseKeeperShopItem::RefreshUnlockState() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  auto& goods = config::PayStoreTable::Instance();
  const config::PayStore* card = goods.IsLoaded() ? goods.Get(config::ClientParameterTable::HouseKeeperPayStoreGoodId2) : nullptr;
  _isUnlockMonthCard98 = card && commerce::MonthCardHelper::InActive(*agent, card->Param1);
  if (_monthCardTip) _monthCardTip->SetVisible(!_isUnlockMonthCard98);

  const std::int32_t season = ShopSeason(agent);
  const std::string seasonText = std::to_string(season);
  // With nothing stored under the card's key, the current season is noted with both flags off, so
  // it is not announced as new. When season 2 is stored and season 3 comes, the branch below turns
  // both flags on.
  if (!HouseKeeperHelper::GetSetting(*agent, Key())) {
    settings[SEASON_KEY] = seasonText;
    settings[SEASON_NEW_KEY] = "false";
    settings[SEASON_NEW_TIP_KEY] = "false";
    SaveData();
    if (_new) _new->SetSelectedIndex(0);
    return;
  }
  auto stored = settings.find(SEASON_KEY);
  if (stored == settings.end() || stored->second != seasonText) {
    const std::string changed = stored == settings.end() ? "false" : "true";
    settings[SEASON_KEY] = seasonText;
    settings[SEASON_NEW_KEY] = changed;
    settings[SEASON_NEW_TIP_KEY] = changed;
    SaveData();
  }
  bool newGoods = false;
  const std::vector<std::int32_t> groups =
      HouseKeeperShopCustomDialog::DailyShopGroups(HouseKeeperShopCustomDialog::DailyShopId());
  auto& items = config::ShopItemTable::Instance();
  const std::int32_t chapter = agent->Get<modes::ChapterData>().currentChapterId;
  if (items.IsLoaded()) {
    for (const config::ShopItem& good : items.RawData()) {
      if (std::find(groups.begin(), groups.end(), good.GroupId) == groups.end()) continue;
      // Only goods whose first season is the current one count: seasons 2 to 3 are new in season 2
      // but not in season 3. One such good is enough.
      if (HouseKeeperShopCustomDialog::InRange(good.Chapter, chapter) && !good.Season.empty() && good.Season[0] == season) {
        newGoods = true;
        break;
      }
    }
  }
  // All three are needed. Opening the chooser turns the tip flag off, so the mark shows only until
  // then.
  const bool show = newGoods && IsOn(SEASON_NEW_TIP_KEY, false) && _isUnlockMonthCard98;
  if (_new && _new->PageCount() > 1) _new->SetSelectedIndex(show ? 1 : 0);
}

// Writes the whole map at each call, so handlers first change all the keys they need and then save
// once. Without an agent the changes stay in the map only.
void HouseKeeperShopItem::SaveData() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : settings) json[key] = value;
  HouseKeeperHelper::Setting(*agent, Key(), json.dump());
}

void HouseKeeperShopItem::SaveCustomSelectCallback(std::vector<std::int32_t>& items) {
  if (&items != _selectItemIds.get()) *_selectItemIds = items;
  settings[ITEMS_KEY] = nlohmann::json(*_selectItemIds).dump();
  SaveData();
}

void HouseKeeperShopItem::OnChangeDiscount() {
  const auto picked = HouseKeeperShopCustomDialog::PickedDiscount(_discount);
  if (!picked) return;
  _discountNum = *picked;
  settings[DISCOUNT_KEY] = std::to_string(_discountNum);
  SaveData();
}

void HouseKeeperShopItem::OnClickSelect() {
  if (!selectBtn) return;
  // The two buying ticks exclude each other, though both may be off. The other tick's key is
  // written here too, so one save stores both.
  if (selectBtn->Selected() && _customSelectBtn) {
    _customSelectBtn->SetSelected(false);
    settings[CUSTOM_SELECT_KEY] = "false";
  }
  settings[SELECT_KEY] = selectBtn->Selected() ? "true" : "false";
  SaveData();
}

void HouseKeeperShopItem::OnClickCustomSelect() {
  if (!_customSelectBtn) return;
  // Without the active month card the tick is taken back and nothing is saved, and the discount
  // tick stays as it is.
  if (!_isUnlockMonthCard98) {
    _customSelectBtn->SetSelected(false);
    return;
  }
  if (_customSelectBtn->Selected() && selectBtn) {
    selectBtn->SetSelected(false);
    settings[SELECT_KEY] = "false";
  }
  settings[CUSTOM_SELECT_KEY] = _customSelectBtn->Selected() ? "true" : "false";
  SaveData();
}

void HouseKeeperShopItem::OnClickRefresh() {
  if (!_refreshBtn) return;
  settings[REFRESH_KEY] = _refreshBtn->Selected() ? "true" : "false";
  SaveData();
}

void HouseKeeperShopItem::OnChangeSlider() {
  if (!_bar) return;
  const std::int32_t value = static_cast<std::int32_t>(_bar->Value());
  if (value <= 0) {
    _refreshTimes = 0;
    _bar->SetValue(0);
  } else {
    _refreshTimes = std::min(value, _maxTimes);
  }
  SetRefreshText();
}

void HouseKeeperShopItem::OnAddSlider() {
  if (_refreshTimes >= _maxTimes) return;
  ++_refreshTimes;
  if (_bar) _bar->SetValue(_refreshTimes);
  SetRefreshText();
}

void HouseKeeperShopItem::OnMinusSlider() {
  if (_refreshTimes <= 0) return;
  --_refreshTimes;
  if (_bar) _bar->SetValue(_refreshTimes);
  SetRefreshText();
}

void HouseKeeperShopItem::OnClickOpenCustomShop() { OpenCustomShop().Forget(); }

platform::Task<> HouseKeeperShopItem::OpenCustomShop() {
  auto season = settings.find(SEASON_KEY);
  const std::int32_t seasonId = season == settings.end() ? -1 : ParseShopInt(season->second, -1);
  const bool isNew = IsOn(SEASON_NEW_KEY, false);
  // The card may go while the chooser loads: it is held through its own pointer.
  std::weak_ptr<platform::GObject> self = weak_from_this();
  auto dialog = co_await ui::UIHelper::OpenDialog<HouseKeeperShopCustomDialog>("HouseKeeperShopCustomDialog");
  // No member of the card may be touched between the resume and this test.
  if (self.expired()) co_return;
  if (dialog) {
    dialog->Assign(
        [this, self](std::vector<std::int32_t>& items) {
          // The callback is run when the chooser closes, after this coroutine may have ended, so
          // the card is tested again; the weak pointer does not keep it alive.
          if (!self.expired()) SaveCustomSelectCallback(items);
        },
        _selectItemIds, seasonId, isNew);
  }
  // Only the tip flag is cleared. SEASON_NEW_KEY stays, so the chooser goes on marking new goods
  // when it is opened again.
  if (IsOn(SEASON_NEW_TIP_KEY, false)) {
    settings[SEASON_NEW_TIP_KEY] = "false";
    SaveData();
  }
  if (_new) _new->SetSelectedIndex(0);
}

// The same data object is refilled on each call, so a pointer handed out earlier shows the new
// values too.
std::shared_ptr<IHousekeeperData> HouseKeeperShopItem::GetHKData() {
  if (!_shopHKData) _shopHKData = std::make_shared<ShopHKData>(Config);
  pbproto::HousekeeperInput input;
  input.missionType = Config.Type;
  auto& shop = input.shopInput.emplace();
  const bool refresh = _refreshBtn && _refreshBtn->Selected();
  shop.needRefresh = refresh;
  // The discount tick is looked at first and wins if both are set. It fills in a level and no ids,
  // the other one ids and no level.
  if (selectBtn && selectBtn->Selected()) {
    shop.discount = static_cast<float>(_discountNum);
    _shopHKData->SetCanBuy(true);
    _shopHKData->SetSendReqData(input);
  } else if (_customSelectBtn && _customSelectBtn->Selected() && _isUnlockMonthCard98) {
    shop.shopItemIds = *_selectItemIds;
    // An empty list still gives request data but is marked as not to be bought.
    _shopHKData->SetCanBuy(!_selectItemIds->empty());
    _shopHKData->SetSendReqData(input);
  } else {
    _shopHKData->SetSendReqData(std::nullopt);
  }
  // With the refresh tick on this is the total plus one, so 2 free and 3 paid refreshes give 6;
  // with it off it is 1.
  _shopHKData->SetRefreshTimes(refresh ? core::ServerNumber::HeldSum(_totalRefreshTimes, 1) : 1);
  _shopHKData->SetMaxRefreshTimes(_maxTimes);
  HKData = _shopHKData;
  return _shopHKData;
}

}  // namespace home
