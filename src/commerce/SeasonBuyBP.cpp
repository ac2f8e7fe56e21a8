/*
 * Sells the battle pass of the player's current season, or the next season's as a pre-order. The
 * dialog works out which season row is sold, loads the tables nested in it while getting ready,
 * and then passes the season id to its content widget. There Assign finds the pay goods and the
 * pass levels, and Refresh works out the price, the bought state, the remaining time and three
 * reward lists. Refresh runs again when payment or month card data changes, while a payment change
 * also closes the dialog.
 */
#include "commerce/SeasonBuyBP.h"

#include <algorithm>
#include <any>
#include <memory>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "commerce/SeasonData.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/Activity.h"
#include "data/params/Commerce.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_SeasonBuyBP {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

const config::ActivitySeason* Season(std::int32_t seasonId) {
  const config::ActivitySeasonTable& table = config::ActivitySeasonTable::Instance();
  return table.IsLoaded() ? table.Get(seasonId) : nullptr;
}

// Falls back to season 1 without an agent.
std::int32_t PlayerSeason() {
  core::GameAgentBase* agent = Agent();
  return agent ? SeasonHelper::GetSeason(*agent) : 1;
}

// The season activity's row of the player's season (current) or of the next one (a pre-order).
const config::ActivitySeason* SoldSeason(bool current) {
  const config::ActivitySeasonTable& table = config::ActivitySeasonTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  // In 64 bits: the server's season may be the int's largest.
  const std::int64_t turn = std::int64_t{PlayerSeason()} + (current ? 0 : 1);
  for (const config::ActivitySeason& row : table.RawData()) {
    // In season 3 the current pass is the row with Turn 3 and the pre-order the one with Turn 4.
    // Null when the table has no such row.
    if (row.ActivityID == config::ClientParameterTable::SeasonActivityId && row.Turn == turn) return &row;
  }
  return nullptr;
}

std::int32_t SeasonPassId() {
  const auto& id = BattlePassServices::Get().seasonBattlePassId;
  // The id comes from a hook; 0 stands for a hook that is not set.
  return id ? id() : 0;
}

std::int32_t FreeState(const config::ActivityBattlePass& row, bool isRight) {
  core::GameAgentBase* agent = Agent();
  // Without an agent the state is 3, which is neither among the reached states 1 and 2 nor the
  // state 2 that Rewards leaves out, so every reward is still listed.
  return agent ? BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, isRight, 9) : 3;
}

void RenderCell(const std::vector<item::ItemWrapInfo>& items, int index, platform::GObject* cell) {
  // The lists draw their cells from vectors that are rebuilt on each refresh, so an index beyond
  // the current vector is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  if (auto* itemCell = dynamic_cast<item::IItemCell*>(cell)) {
    itemCell->SetInfo(items[index]);
    itemCell->SetClickDefault(true);
  }
}

}  // namespace detail_SeasonBuyBP

namespace sbb = detail_SeasonBuyBP;

// ---- SeasonBuyBPContent ----

void SeasonBuyBPContent::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list1", _list1);
  f.Control("_list2", _list2);
  f.Control("_list3", _list3);
  f.Wrap("_buyBtn", _buyBtn);
  f.Control("_sTitle", _sTitle);
  f.Wrap("_time", _time);
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
}

void SeasonBuyBPContent::InitComponent() {
  // The renderers read the member vectors when a cell is drawn, so RefreshLists must fill the
  // vectors before it sets the item counts.
  if (_list1) _list1->SetItemRenderer([this](int i, platform::GObject* cell) { sbb::RenderCell(_items, i, cell); });
  if (_list2) _list2->SetItemRenderer([this](int i, platform::GObject* cell) { sbb::RenderCell(_itemsPre, i, cell); });
  if (_list3) _list3->SetItemRenderer([this](int i, platform::GObject* cell) { sbb::RenderCell(_itemsGetable, i, cell); });
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeDayHour, "");
}

void SeasonBuyBPContent::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = sbb::Agent();
  // Only Refresh runs here: the goods id and the level rows found by Assign do not depend on the
  // player's payments.
  if (agent && (agent->Get<PayInfoData>().IsDirty() || agent->Get<MonthCardData>().IsDirty())) Refresh();
}

// A season row of another activity, or none at all, counts as a pre-order.
bool SeasonBuyBPContent::IsCurrentPass() const {
  const config::ActivitySeason* season = sbb::Season(_seasonId);
  return season && season->ActivityID == config::ClientParameterTable::SeasonActivityId;
}

void SeasonBuyBPContent::Assign(std::int32_t seasonId) {
  _seasonId = seasonId;
  _goodID.clear();
  const config::ActivitySeason* season = sbb::Season(seasonId);
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  if (season && stores.IsLoaded()) {
    for (const config::PayStore& row : stores.RawData()) {
      const bool passGoods = row.StoreType == pbproto::PayStoreType::PayStoreBattlePassActivity ||
                             row.StoreType == pbproto::PayStoreType::PayStoreBattlePassPre;
      // For these two store types Param1 holds the activity id. The first matching row wins.
      if (passGoods && row.Param1 == season->ActivityID) {
        _goodID = row.GoodsID;
        break;
      }
    }
  }
  const config::PayStore* goods = _goodID.empty() ? nullptr : stores.Get(_goodID);
  _tableList.clear();
  // Decided by the goods found. Without goods this is false, and the levels are taken from the
  // next season's row.
  const bool current = goods && goods->Param1 == config::ClientParameterTable::SeasonActivityId;
  const config::ActivitySeason* sold = sbb::SoldSeason(current);
  if (sold && sold->ActivityBattlePassTable() && sold->ActivityBattlePassTable()->IsLoaded()) {
    // Stores pointers to the table's own rows, so the nested table must stay loaded while
    // _tableList is in use.
    for (const config::ActivityBattlePass& row : sold->ActivityBattlePassTable()->RawData()) _tableList.push_back(&row);
  }
  _itemsPre.clear();
  if (goods) {
    const std::vector<std::int32_t>& award = goods->PayAward;
    // PayAward is a flat list of item id and count pairs. Writing the test as i + 1 < size handles
    // an empty list and drops an id without a count.
    for (std::size_t i = 0; i + 1 < award.size(); i += 2) {
      if (award[i] != kHiddenItem) _itemsPre.emplace_back(award[i], award[i + 1]);
    }
  }
  Refresh();
}

void SeasonBuyBPContent::Refresh() {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  // Looked up again on each refresh; null without goods, which empties the lists and leaves the
  // price as it was.
  _payStoreCfg = !_goodID.empty() && stores.IsLoaded() ? stores.Get(_goodID) : nullptr;
  RefreshTime();
  RefreshLists();
  if (_payStoreCfg && _buyBtn) _buyBtn->Show(_payStoreCfg->Price);
  const bool current = IsCurrentPass();
  core::GameAgentBase* agent = sbb::Agent();
  bool bought = false;
  if (agent) {
    // A current pass is bought when the battle pass data says so. A pre-order also needs the
    // season to be running according to the hook, and counts as not bought when the hook is
    // missing.
    if (current) {
      bought = BattlePassHelper::HadBuy(*agent, sbb::SeasonPassId());
    } else {
      const auto& during = SeasonServices::Get().isDuringActivity;
      bought = SeasonHelper::IsPreverBuy(*agent) && during && during(_seasonId);
    }
  }
  platform::uitk::SelectPage(_state2, bought ? 1 : 0);
  // In season 3 the title is "s3" for the current pass and "s4" for a pre-order. The sum is made
  // in 64 bits because the season may be the largest int.
  if (_sTitle) _sTitle->SetText("s" + std::to_string(std::int64_t{sbb::PlayerSeason()} + (current ? 0 : 1)));
  platform::uitk::SelectPage(_state, current ? 1 : 0);
}

void SeasonBuyBPContent::RefreshTime() {
  if (!_time) return;
  core::GameAgentBase* agent = sbb::Agent();
  const pbproto::BattlePassInfo* info = agent ? agent->Get<BattlePassData>().GetInfo(sbb::SeasonPassId()) : nullptr;
  if (!info) {
    // Without battle pass data there is no expiry, so the end time is set to 0 instead of keeping
    // an old one.
    _time->SetEndTime(0, nullptr);
    return;
  }
  const std::int64_t left = static_cast<std::int64_t>(info->ExpireTime) - net::ServerTimeHelper::unixTime();
  // Below one day, 86400 seconds, the field counts in hours, minutes and seconds: 3600 seconds
  // left use that format, 90000 the one with days and hours.
  _time->SetFormat(
      left < 86400 ? config::ClientParameterTable::FormatTimeHourMinuteSecond : config::ClientParameterTable::FormatTimeDayHour,
      "");
  _time->SetEndTime(info->ExpireTime, nullptr);
}

void SeasonBuyBPContent::RefreshLists() {
  // All four vectors are emptied first, so missing goods or levels show empty lists and not those
  // of the previous refresh.
  _passList.clear();
  _canAwardList.clear();
  _items.clear();
  _itemsGetable.clear();
  if (_payStoreCfg && !_tableList.empty()) {
    for (const config::ActivityBattlePass* row : _tableList) {
      const std::int32_t state = sbb::FreeState(*row, false);
      // States 1 and 2 both mark a level as reached; Rewards later drops the rewards in state 2.
      if (state == 1 || state == 2) _passList.push_back(row);
    }
    // Stays at -1 while no level is reached, and the points of the goods are then not spent on
    // levels either.
    std::int32_t limit = -1;
    if (!_passList.empty()) {
      limit = (*std::max_element(_passList.begin(), _passList.end(), [](const auto* a, const auto* b) {
                return a->Index < b->Index;
              }))->Index;
      std::int32_t points = 0;
      const std::vector<std::int32_t>& award = _payStoreCfg->PayAward;
      for (std::size_t i = 0; i + 1 < award.size(); i += 2) {
        // The goods may include pass points, which would raise the pass at once; only the first
        // such entry counts.
        if (award[i] == kPassPointItem) {
          points = award[i + 1];
          break;
        }
      }
      // Spends the points on the levels after the highest reached one. From level 3 with 25 points
      // and levels of 10 each, 15 remain after level 4 and 5 after level 5, and level 6 would need
      // more, so the limit is 5. A gap in the indexes ends the loop as well.
      for (std::int32_t next = limit + 1;; ++next) {
        auto it = std::find_if(_tableList.begin(), _tableList.end(), [&](const auto* row) { return row->Index == next; });
        if (it == _tableList.end()) break;
        points -= (*it)->Value;
        if (points < 0) break;
        limit = next;
      }
    }
    for (const config::ActivityBattlePass* row : _tableList) {
      // Takes in the levels already reached too, since rewards not yet collected there are also
      // still to come.
      if (row->Index <= limit) _canAwardList.push_back(row);
    }
    _items = Rewards(_tableList);
    _itemsGetable = Rewards(_canAwardList);
  }
  if (_list1) _list1->SetNumItems(static_cast<int>(_items.size()));
  // _itemsPre is filled by Assign and not here, so its count is held at 0 when there are no goods
  // or levels to show.
  if (_list2) _list2->SetNumItems(_payStoreCfg && !_tableList.empty() ? static_cast<int>(_itemsPre.size()) : 0);
  if (_list3) _list3->SetNumItems(static_cast<int>(_itemsGetable.size()));
}

// Adds up the rewards of the rows so that each item id gets one cell with its total. The two
// reward tracks are tested separately, so a level can give its Award2 after its Award1 is in state
// 2.
std::vector<item::ItemWrapInfo> SeasonBuyBPContent::Rewards(const std::vector<const config::ActivityBattlePass*>& rows) const {
  item::ItemHelper::NeedItems sums;
  for (const config::ActivityBattlePass* row : rows) {
    if (sbb::FreeState(*row, false) != 2) item::ItemHelper::CombinAwards(&sums, row->Award1);
    if (sbb::FreeState(*row, true) != 2) item::ItemHelper::CombinAwards(&sums, row->Award2);
  }
  std::vector<item::ItemWrapInfo> items;
  for (const auto& [id, count] : sums) items.emplace_back(id, count);
  return items;
}

void SeasonBuyBPContent::ClickBuy() {
  if (core::GameAgentBase* agent = sbb::Agent()) PayHelper::MakePay(*agent, _goodID, pbproto::PayType::PayDefault, "");
}

// ---- SeasonBuyBPDialog ----

void SeasonBuyBPDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_widget", _widget);
  f.Control("_close", _close);
  UIDialog::DescribeFields(f);
}

void SeasonBuyBPDialog::OnCreate(const Args& args) {
  const auto& parse = SeasonServices::Get().parseSeasonId;
  // The season id travels inside the opening arguments and is read by a hook; 0 is used when the
  // hook is not set.
  _seasonId = parse ? parse(args) : 0;
  const config::ActivitySeason* season = sbb::Season(_seasonId);
  const bool current = season && season->ActivityID == config::ClientParameterTable::SeasonActivityId;
  const config::ActivitySeason* sold = sbb::SoldSeason(current);
  // The id is kept instead of the row, and WaitReady looks the row up again once its tables are
  // loaded.
  _bPActivitySeasonId = sold ? sold->ID : 0;
}

platform::Task<bool> SeasonBuyBPDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ActivitySeasonTable, config::PayStoreTable>();
  if (const config::ActivitySeason* sold = sbb::Season(_bPActivitySeasonId)) {
    // Table rows are handed out as const, but loading the nested tables works on the row itself,
    // hence the cast.
    auto* nest = const_cast<config::ActivitySeason*>(sold);
    // Assign reads the pass levels from this nested table and skips them while it is not loaded,
    // so loading is awaited before the dialog is ready.
    co_await data::TableHelper::LoadNests(nest, false);
  }
  co_return true;
}

void SeasonBuyBPDialog::InitComponent() {
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void SeasonBuyBPDialog::OnUpdate() {
  core::GameAgentBase* agent = sbb::Agent();
  // A delivered purchase closes the dialog in the frame it arrives.
  if (agent && agent->Get<PayInfoData>().IsDirty()) Close();
}

void SeasonBuyBPDialog::Assign(std::int32_t seasonId) {
  if (_widget) _widget->Assign(seasonId);
}

// Beside the screen it opens, so that the season node stays off the dialog layer.
platform::Task<> SeasonHelper::OpenBuyBPDialog(std::int32_t seasonId) {
  // The id is passed twice: in the arguments, so that OnCreate can choose the season to load, and
  // again to Assign once the dialog is open.
  std::any argument(seasonId);
  platform::Task<std::shared_ptr<SeasonBuyBPDialog>> opening =
      ui::UIHelper::OpenDialog<SeasonBuyBPDialog>(std::move(argument), false, false);
  std::shared_ptr<SeasonBuyBPDialog> dialog = co_await opening;
  // Opening may give no dialog, and then nothing is assigned.
  if (dialog) dialog->Assign(seasonId);
}

}  // namespace commerce
