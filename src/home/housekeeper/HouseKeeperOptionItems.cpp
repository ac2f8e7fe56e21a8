/*
 * Fills the option rows of the housekeeper's settings, saves what the player ticks and turns the
 * ticks into the input of the next run. Each item binds its controls once when it is constructed;
 * OnInit then writes the texts and restores the ticks from the stored setting. A tap goes the
 * other way and saves under the item's key through HouseKeeperHelper, which sends the whole set to
 * the server. GetHKData reads the buttons as they stand, not the stored setting, and gives no
 * input when nothing is ticked. The sign-in item stores a page index, while the two-tick items
 * store a small JSON map of entry number to tick.
 */
#include "home/housekeeper/HouseKeeperOptionItems.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "commerce/PayInfoData.h"
#include "config/ConsumeTable.h"
#include "config/PayStoreTable.h"
#include "config/rules/Home.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityEvents.h"
#include "data/params/HomeHousekeeper.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"

namespace home {

namespace detail_HouseKeeperOptionItems {

using player::UITextHelper;

// The (item id, amount) pair at `pair` of a Consume row's cost; (0, 0) when the row or the
// pair is missing.
std::pair<std::int32_t, std::int64_t> OptionCostPair(std::int32_t consumeId, std::size_t pair) {
  auto& table = config::ConsumeTable::Instance();
  const config::Consume* row = table.IsLoaded() ? table.Get(consumeId) : nullptr;
  // Cost is a flat list of id, amount, id, amount, so pair 1 sits at positions 2 and 3 and needs
  // at least four numbers. A last id without an amount is never read.
  if (!row || row->Cost.size() < 2 * pair + 2) return {0, 0};
  return {row->Cost[2 * pair], row->Cost[2 * pair + 1]};
}

// Gives the bonus as a whole number, for limits and ticket prices. The sign-in discount does not
// use this, as it is read as a fractional value.
std::int32_t OptionAddition(core::GameAgentBase& agent, pbproto::AdditionType type) {
  return player::AdditionHelper::GetAdditionCount(agent, type, 0);
}

// An index outside the pages, such as the -1 used for an unreadable setting, leaves the current
// page alone. The selection is silent because the change handler of the page would save the value
// and send a request just for showing it.
void OptionPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndexSilently(index);
}

}  // namespace detail_HouseKeeperOptionItems

using namespace detail_HouseKeeperOptionItems;

// ---- HouseKeeperClanSignInItem ----

void HouseKeeperClanSignInItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperClanSignInItem>(); });
}

// The base class adds its own fields first. The names given here must match the names of the
// controls in the UI resource, since that is how the fields are found.
void HouseKeeperClanSignInItem::DescribeFields(ui::BindFieldList& f) {
  HouseKeeperBaseItem::DescribeFields(f);
  f.Control("selectBtn1", selectBtn1, "GButton");
  f.Control("desc1", desc1, "GTextField");
  f.Controller("page", page);
}

void HouseKeeperClanSignInItem::ConstructFromResource() {
  // The two options are the pages of `page`: a tap selects its page, which saves the page index.
  // The first option's tap saves nothing else: its tick under the same key would overwrite the
  // index with "1", so the next look would show the second option.
  ui::UIControlBinding::BindFields(this, this);
  // The fields are filled by the binding above, so handlers can be attached only from here on.
  // Each control is checked for null before use.
  if (selectBtn) {
    selectBtn->SetMode(platform::GButton::Mode::Radio);
    selectBtn->OnClick().Add([this](platform::EventContext&) {
      if (page && page->PageCount() > 0) page->SetSelectedIndex(0);
    });
  }
  if (selectBtn1) {
    selectBtn1->SetMode(platform::GButton::Mode::Radio);
    selectBtn1->OnClick().Add([this](platform::EventContext&) {
      if (page && page->PageCount() > 1) page->SetSelectedIndex(1);
    });
  }
  if (page) {
    // This handler is the one place where a choice is saved. It brings both buttons in line with
    // the page first, so exactly the chosen option is ticked, and then stores the index as "0" or
    // "1".
    page->OnChanged().Add([this](platform::EventContext&) {
      if (selectBtn) selectBtn->SetSelected(page->SelectedIndex() == 0);
      if (selectBtn1) selectBtn1->SetSelected(page->SelectedIndex() == 1);
      if (core::GameAgentBase* agent = Agent()) HouseKeeperHelper::Setting(*agent, Key(), std::to_string(page->SelectedIndex()));
    });
  }
}

// The daily limit plus the player's bonus, less what is already used: a limit of 3, a bonus of 1
// and 2 used leave 2. The held sum and difference keep server numbers from overflowing. Callers
// treat anything below 1 as none left.
std::int32_t HouseKeeperClanSignInItem::SignInsLeft(core::GameAgentBase& agent) {
  return core::ServerNumber::HeldDifference(
      core::ServerNumber::HeldSum(config::ParameterTable::ClanSignInMax,
                                  OptionAddition(agent, pbproto::AdditionType::AdditionClanSignMax)),
      agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueClanSignInCount, 0));
}

// Does nothing without an agent, since the limits, balances and stored setting are all read
// through it.
void HouseKeeperClanSignInItem::OnInit() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const std::int32_t left = SignInsLeft(*agent);
  const std::string leftText = Colored(std::to_string(left), left > 0);

  const auto [norItem, norCost] = OptionCostPair(NorConsumeId, 0);
  // Short means that not even one sign-in can be paid, while the text shows the price of all that
  // are left. With a price of 100, 3 left and a balance of 150, the text says 300 in the colour
  // for enough.
  const bool norShort = left < 1 || item::BuyHelper::GetMoneyNum(*agent, norItem) < norCost;
  if (desc) {
    desc->SetText(
        core::CompositeFormat::Format(Config.Desc1, leftText, Colored("x" + UITextHelper::GetMoney(norCost * left), !norShort)));
  }
  const auto [advItem, advCost] = OptionCostPair(AdvConsumeId, 0);
  const double reduction = player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionSignCost, 0);
  // The discount is taken off each sign-in before multiplying: a price of 50, a discount of 5 and
  // 2 left make 90. The sum is done in doubles because the discount can be fractional.
  const double advTotal = (static_cast<double>(advCost) - reduction) * left;
  // As with the first option, the balance is compared with the discounted price of one sign-in.
  // The price is turned back into a whole number for that, with 0 as the fallback.
  const bool advShort = left < 1 || item::BuyHelper::GetMoneyNum(*agent, advItem) <
                                        core::ServerNumber::Or<std::int64_t>(advCost - reduction, 0, "sign cost");
  if (desc1) {
    desc1->SetText(
        core::CompositeFormat::Format(Config.Desc2, leftText, Colored("x" + UITextHelper::GetMoney(advTotal, false), !advShort)));
  }

  // Without a stored choice the second option is shown.
  int index = 1;
  if (const auto stored = HouseKeeperHelper::GetSetting(*agent, Key())) {
    int parsed = 0;
    const auto [end, ec] = std::from_chars(stored->data(), stored->data() + stored->size(), parsed);
    // The whole text has to be a number: "1x" parses as 1 but stops early, so it is refused. The
    // -1 then keeps the page as it is.
    if (ec != std::errc() || end != stored->data() + stored->size()) {
      core::Log::Warn("[HouseKeeper] clan sign-in page is no number: " + *stored);
      index = -1;
    } else {
      index = parsed;
    }
  }
  OptionPage(page, index);
  // The index is read back because the page may have refused it. With a stored "7" and two pages
  // the page stays where it was, and the buttons must follow that page and not the 7. Without a
  // page control the stored index decides directly.
  const int shown = page ? page->SelectedIndex() : index;
  if (selectBtn) selectBtn->SetSelected(shown == 0);
  if (selectBtn1) selectBtn1->SetSelected(shown == 1);
}

std::shared_ptr<IHousekeeperData> HouseKeeperClanSignInItem::GetHKData() {
  std::optional<pbproto::HousekeeperInput> input;
  if ((selectBtn && selectBtn->Selected()) || (selectBtn1 && selectBtn1->Selected())) {
    input.emplace();
    // If both buttons were ticked the first would win, so the flag is true only when the second
    // option alone is chosen.
    input->clanSignIn.emplace().diamondSignIn = !(selectBtn && selectBtn->Selected());
  }
  return MakeHKData(std::move(input));
}

// ---- HouseKeeperTwoTickItem ----

void HouseKeeperTwoTickItem::DescribeFields(ui::BindFieldList& f) {
  HouseKeeperBaseItem::DescribeFields(f);
  f.Control("selectBtn1", selectBtn1, "GButton");
  f.Control("desc1", desc1, "GTextField");
}

void HouseKeeperTwoTickItem::ConstructFromResource() {
  // The binding must run before the lines below, which change and listen to the buttons it fills
  // in.
  ui::UIControlBinding::BindFields(this, this);
  MakeCheck(selectBtn);
  MakeCheck(selectBtn1);
  // The click handlers save the state the button has when they run, so they count on the button
  // having switched before its click is reported.
  if (selectBtn) selectBtn->OnClick().Add([this](platform::EventContext&) { OnFirstClick(); });
  if (selectBtn1) selectBtn1->OnClick().Add([this](platform::EventContext&) { OnSecondClick(); });
}

// JSON object keys are strings, so the entry numbers are written as text: entry 1 on and entry 2
// off give {"1":true,"2":false}. FromJson reads the same form back.
std::string HouseKeeperTwoTickItem::ToJson(const std::map<std::int32_t, bool>& setting) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [entry, on] : setting) json[std::to_string(entry)] = on;
  return json.dump();
}

std::optional<std::map<std::int32_t, bool>> HouseKeeperTwoTickItem::FromJson(const std::string& text) {
  // The last argument turns exceptions off, so broken text gives a discarded value that is tested
  // below. A plain "1" is valid JSON but no object, and is refused as well.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  std::map<std::int32_t, bool> out;
  for (const auto& [key, value] : json.items()) {
    std::int32_t entry = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), entry);
    // One bad key or one value that is not a boolean rejects the whole map, so a half-read setting
    // is never used.
    if (ec != std::errc() || end != key.data() + key.size() || !value.is_boolean()) return std::nullopt;
    out[entry] = value.get<bool>();
  }
  return out;
}

// The defaults apply to each entry on its own. With {"2":false} stored, the first button takes its
// default and the second is off. Defaults are only shown and not put into the map, so an entry is
// first saved when Store is called for it.
void HouseKeeperTwoTickItem::ReadTicks(bool firstDefault, bool secondDefault) {
  core::GameAgentBase* agent = Agent();
  if (const auto stored = agent ? HouseKeeperHelper::GetSetting(*agent, Key()) : std::nullopt) {
    if (auto parsed = FromJson(*stored)) {
      // The stored map replaces the held one completely. When the text cannot be read, the held
      // map stays as it was and fills the ticks.
      setting = std::move(*parsed);
    } else {
      core::Log::Warn("[HouseKeeper] option setting of " + Key() + " is no tick map: " + *stored);
    }
  }
  auto tick = [this](std::int32_t entry, bool fallback) {
    auto it = setting.find(entry);
    return it == setting.end() ? fallback : it->second;
  };
  if (selectBtn) selectBtn->SetSelected(tick(1, firstDefault));
  if (selectBtn1) selectBtn1->SetSelected(tick(2, secondDefault));
}

// Both ticks share one key, so the full map is written each time; sending just the changed entry
// would lose the other. Without an agent the change stays in the held map.
void HouseKeeperTwoTickItem::Store(std::int32_t entry, bool value) {
  setting[entry] = value;
  if (core::GameAgentBase* agent = Agent()) HouseKeeperHelper::Setting(*agent, Key(), ToJson(setting));
}

void HouseKeeperTwoTickItem::OnFirstClick() {
  if (selectBtn) Store(1, selectBtn->Selected());
}

void HouseKeeperTwoTickItem::OnSecondClick() {
  if (selectBtn1) Store(2, selectBtn1->Selected());
}

// ---- HouseKeeperMonthCardItem ----

void HouseKeeperMonthCardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperMonthCardItem>(); });
}

void HouseKeeperMonthCardItem::DescribeFields(ui::BindFieldList& f) {
  HouseKeeperTwoTickItem::DescribeFields(f);
  f.Control("desc2", desc2, "GTextField");
  f.Controller("_c1", _c1);
}

// Owned means that one of the player's pay records carries this goods id.
bool HouseKeeperMonthCardItem::OwnsGoods(core::GameAgentBase& agent, const std::string& goodsId) {
  for (const pbproto::PayInfo& info : agent.Get<commerce::PayInfoData>().PayInfos) {
    if (info.GoodsID == goodsId) return true;
  }
  return false;
}

void HouseKeeperMonthCardItem::OnInit() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const std::string& payId = config::ClientParameterTable::SignInAwardPayId;
  const std::string& highId = config::ClientParameterTable::SignInAwardPayHighId;
  const bool ownsPay = OwnsGoods(*agent, payId);
  const bool ownsHigh = OwnsGoods(*agent, highId);
  if (desc) desc->SetText(Config.Desc1);
  if (desc1) desc1->SetText(Config.Desc2);
  // Page 1 is shown when at least one of the two goods is owned, page 0 when neither is.
  OptionPage(_c1, ownsPay || ownsHigh ? 1 : 0);
  std::string names;
  auto& goods = config::PayStoreTable::Instance();
  for (const auto& [id, owned] : {std::pair{payId, ownsPay}, std::pair{highId, ownsHigh}}) {
    // A row is looked up only for owned goods and a loaded table. Goods without a row are left out
    // of the names, so the separator is added only between names that were found.
    const config::PayStore* row = owned && goods.IsLoaded() ? goods.Get(id) : nullptr;
    if (!row) continue;
    if (!names.empty()) names += "、";
    names += row->Name;
  }
  if (desc2) desc2->SetText(UITextHelper::GetStr("HouseKeeperMonthCardDesc", names));
  // Without a stored choice the free tick is on, and the paid tick is on when the goods of payId
  // are owned.
  ReadTicks(true, ownsPay);
}

std::shared_ptr<IHousekeeperData> HouseKeeperMonthCardItem::GetHKData() {
  const bool free = selectBtn && selectBtn->Selected();
  const bool pay = selectBtn1 && selectBtn1->Selected();
  std::optional<pbproto::HousekeeperInput> input;
  // One tick is enough to send the mission, and both flags are then written: with only the second
  // ticked, isFree is false and isPay is true.
  if (free || pay) {
    input.emplace();
    auto& card = input->monthCard.emplace();
    card.isFree = free;
    card.isPay = pay;
  }
  return MakeHKData(std::move(input));
}

// ---- HouseKeeperUnit_CompBabelTowerItem ----

void HouseKeeperUnit_CompBabelTowerItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperUnit_CompBabelTowerItem>(); });
}

// Counts like the sign-ins: the daily limit plus the bonus, less the tickets already bought.
std::int32_t HouseKeeperUnit_CompBabelTowerItem::TicketsLeft(core::GameAgentBase& agent) {
  return core::ServerNumber::HeldDifference(
      core::ServerNumber::HeldSum(config::ParameterTable::BabelTowerConsumeMaxDaily,
                                  OptionAddition(agent, pbproto::AdditionType::AdditionBabelTowerTickMax)),
      agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount, 0));
}

// The cost row is a price ladder with one pair for each ticket, and the number already bought is
// the position of the next price. Past the end the last price stays: with 3 pairs and 5 bought,
// pair 2 is used. A negative count also takes the last pair.
std::pair<std::int32_t, std::int64_t> HouseKeeperUnit_CompBabelTowerItem::NextPrice(core::GameAgentBase& agent,
                                                                                    std::int32_t bought) {
  auto& table = config::ConsumeTable::Instance();
  const config::Consume* row = table.IsLoaded() ? table.Get(config::ParameterTable::BabelTowerConsumeId) : nullptr;
  const std::size_t pairs = row ? row->Cost.size() / 2 : 0;
  // This has to come before the index is worked out, because pairs - 1 would wrap to a huge number
  // when there is no pair.
  if (pairs == 0) return {0, 0};
  const std::size_t pair = bought >= 0 && static_cast<std::size_t>(bought) < pairs ? static_cast<std::size_t>(bought) : pairs - 1;
  auto [itemId, amount] = OptionCostPair(config::ParameterTable::BabelTowerConsumeId, pair);
  // The bonus lowers the price of a single ticket by a fixed amount, so 50 with a bonus of 10
  // becomes 40.
  amount -= OptionAddition(agent, pbproto::AdditionType::AdditionBabelTowerTickRate);
  return {itemId, amount};
}

void HouseKeeperUnit_CompBabelTowerItem::OnInit() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const std::int32_t left = TicketsLeft(*agent);
  const std::int32_t bought =
      agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount, 0);
  const auto [itemId, amount] = NextPrice(*agent, bought);
  // The cost shown is the next price times the tickets left, for example 40 and 3 give 120.
  const item::ItemHelper::NeedItems cost = {{itemId, amount * left}};
  const std::string costText = item::ItemHelper::HouseKeeperCalCostItemRictText(
      *agent, cost, static_cast<float>(config::ClientParameterTable::HouseKeeperIconSize), Green, Red);
  if (desc) desc->SetText(Config.Desc1);
  if (desc1) desc1->SetText(core::CompositeFormat::Format(Config.Desc2, Colored(std::to_string(left), left >= 1), costText));
  ReadTicks(true, false);
}

void HouseKeeperUnit_CompBabelTowerItem::OnFirstClick() {
  if (!selectBtn) return;
  // No bought tickets without the free ones.
  if (!selectBtn->Selected() && selectBtn1) {
    // The second tick is cleared and saved before the first one, so no saved state in between has
    // bought tickets without the free ones.
    selectBtn1->SetSelected(false);
    Store(2, false);
  }
  Store(1, selectBtn->Selected());
}

void HouseKeeperUnit_CompBabelTowerItem::OnSecondClick() {
  if (!selectBtn1) return;
  // The same rule from the other side: ticking the bought tickets turns the free ones on and saves
  // that first. Unticking them leaves the free tick as it is.
  if (selectBtn1->Selected() && selectBtn) {
    selectBtn->SetSelected(true);
    Store(1, true);
  }
  Store(2, selectBtn1->Selected());
}

std::shared_ptr<IHousekeeperData> HouseKeeperUnit_CompBabelTowerItem::GetHKData() {
  const bool free = selectBtn && selectBtn->Selected();
  const bool buy = selectBtn1 && selectBtn1->Selected();
  std::optional<pbproto::HousekeeperInput> input;
  // The free tick has no field of its own: an input with isBuy false stands for free tickets only,
  // and no input at all means the mission is not run.
  if (free || buy) {
    input.emplace();
    input->babelTower.emplace().isBuy = buy;
  }
  return MakeHKData(std::move(input));
}

}  // namespace home
