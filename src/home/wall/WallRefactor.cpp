/*
 * Runs the refactor exchange and the button that opens it. The dialog keeps one chosen recipe id,
 * and Refresh derives everything shown from that id, the player's counters and the owned items, so
 * other methods change the id or send a request and leave the drawing to Refresh. A choice comes
 * back through a callback from the selection dialog. The outcome of an exchange comes back as
 * changed player data, which OnUpdate notices. The button reads the wall level for its lock and a
 * locally stored mark for its dot.
 */
#include "home/wall/WallRefactor.h"

#include <optional>

#include "camp/buildings/CampScreenControls.h"
#include "config/ItemForgeTable.h"
#include "config/ItemTable.h"
#include "config/WallSkinStarTable.h"
#include "core/GameTime.h"
#include "data/TableHelper.h"
#include "data/params/HomeWall.h"
#include "gear/equipment/ui/EquipSmeltingDialog.h"
#include "home/wall/ItemSelectDialog.h"
#include "home/wall/WallData.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallInfoDialogs.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/item.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace home {

namespace detail_WallRefactor {

using camp::ScreenAgent;
using platform::uitk::SelectPage;

// Null both for an unknown id and while the item table is not loaded, so callers need a single
// check.
const config::Item* ItemRow(std::int32_t id) {
  const auto& table = config::ItemTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

// For a wall skin fragment: what the skin's remaining stars still need of it; none for any other item.
std::optional<std::int64_t> FragmentNeed(std::int32_t itemId) {
  // No value also covers an unknown item or a missing agent. Callers then apply no surplus rule at
  // all, which differs from a need of 0, where everything owned counts as surplus.
  const config::Item* row = ItemRow(itemId);
  core::GameAgentBase* agent = ScreenAgent();
  if (!row || !agent || row->SubType != pbproto::ItemSubType::ItemSubWallSkinPiece) return std::nullopt;
  return config::WallSkinStarTable::Instance().GetWallMaxCount(row->Value1, WallHelper::GetWallStar(*agent, row->Value1));
}

// Exchanges already made with this recipe, read from the player value counter whose subtype is the
// recipe id. It selects the cost tier and fills the times text.
std::int32_t Used(std::int32_t forgeId) {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueItemForge, forgeId) : 0;
}

// The device's local day of the week, Sunday 0 to Saturday 6.
std::int32_t DeviceWeekday() {
  const platform::DeviceClock& clock = platform::Time::Clock();
  const std::int64_t local = clock.UnixTimeNs() / 1'000'000'000 + clock.UtcOffsetSeconds();
  std::int64_t days = local / 86400;
  // Division truncates toward zero, so a moment before 1970 needs one day less: local -1 gives
  // days 0, corrected to -1, and (-1 + 4) % 7 = 3, a Wednesday.
  if (local < 0 && local % 86400 != 0) --days;
  return static_cast<std::int32_t>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

}  // namespace detail_WallRefactor

using namespace detail_WallRefactor;

// ---- WallExtraGetDialog ----

void WallExtraGetDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnChoose", _btnChoose, "GButton");
  f.Control("_getBtn", _getBtn, "GButton");
  f.Wrap("_money", _money);
  f.Control("_moneyWall", _moneyWall, "MoneyResItem");
  f.Control("_itemAdd", _itemAdd, "UnitItem");
  f.Control("_itemProduce", _itemProduce, "UnitItem");
  f.Control("_times", _times, "GTextField");
  f.Control("_needNum", _needNum, "GTextField");
  f.Control("_rewardNum", _rewardNum, "GTextField");
  f.Controller("_hadItem", _hadItem);
  f.Controller("_enough", _enough);
  f.Controller("_limit", _limit);
  f.Controller("_page", _page);
}

// Refresh and GetRefactorIdList look recipes up synchronously, so the recipe table has to be
// loaded before they run.
platform::Task<bool> WallExtraGetDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ItemForgeTable>();
  co_return true;
}

void WallExtraGetDialog::InitComponent() {
  // Binding comes first because the buttons and items used below are null until it has filled the
  // fields.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  WallTap(_backBtn, [this] { Close(); });
  WallTap(_btnChoose, [this] { OpenChoice(); });
  WallTap(_getBtn, [this] { OnOk(); });
  if (_itemAdd) _itemAdd->SetClickEnable(true, [this](item::UnitItem&) { OpenChoice(); });
}

// Runs before the opener's Assign, so this first drawing normally finds no recipe and shows the
// empty page.
void WallExtraGetDialog::OnOpen() {
  UIDialog::OnOpen();
  Refresh();
}

void WallExtraGetDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // The three sources of what is shown: currencies, owned items and the exchange counter.
  // ReqItemForge changes nothing locally, so this check is what brings a finished exchange onto
  // the screen.
  if (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() ||
      agent->Get<player::PlayerValueData>().IsDirty()) {
    Refresh();
  }
}

void WallExtraGetDialog::Assign(std::int32_t type, const std::vector<std::int32_t>& showMoneyList,
                                const std::vector<std::int32_t>& list) {
  refactorType = static_cast<RefactorType>(type);
  refactorList = list;
  if (_money) _money->SetShowList(showMoneyList);
  // The mode is used directly as the page index, so the values of RefactorType must keep matching
  // the pages of this controller.
  SelectPage(_page, type);
  Refresh();
}

void WallExtraGetDialog::Refresh() {
  if (_money) _money->Refresh(true);
  // Looked up again on each refresh so that the pointer follows _itemForgeId. Code that changes
  // the id must call Refresh, or OnOk still works with the old row.
  _itemForge = config::ItemForgeTable::Instance().Get(_itemForgeId);
  if (!_itemForge) {
    SelectPage(_hadItem, 0);
    if (_moneyWall) _moneyWall->SetVisible(false);
    return;
  }
  SelectPage(_hadItem, 1);
  const std::int32_t used = Used(_itemForgeId);
  const std::optional<gear::EquipSmeltingDialog::Tier> tier = gear::EquipSmeltingDialog::CurrentTier(_itemForge->CostItems, used);
  // No tier means that every tier is used up. With costs 5,10,2,5,20,3 the count is 10 for 0 or 1
  // exchanges, 20 for 2 to 4, and from 5 on there is no tier.
  std::int32_t costItem = tier ? tier->itemId : 0;
  const std::int32_t costCount = tier ? tier->count : 0;
  SelectPage(_limit, costItem == 0 ? 1 : 0);
  // At the limit the first cost item is still shown, while the count stays 0, so the _enough page
  // does not report a shortage.
  if (costItem == 0 && !_itemForge->CostItems.empty()) costItem = _itemForge->CostItems.front();
  _addInfo = item::ItemWrapInfo(costItem, 0);
  if (const std::optional<std::int64_t> need = FragmentNeed(costItem)) {
    const std::int64_t owned = OwnedOnScreen(costItem);
    // Equality counts as no surplus: with 30 needed, 30 owned drops the recipe and 31 owned shows
    // a surplus of 1.
    if (*need >= owned) {
      // No surplus left: the choice is dropped.
      _itemForgeId = 0;
      _itemForge = nullptr;
      SelectPage(_hadItem, 0);
      if (_moneyWall) _moneyWall->SetVisible(false);
      return;
    }
    if (_moneyWall) {
      _moneyWall->SetVisible(true);
      _moneyWall->SetData(costItem, owned - *need);
    }
  } else if (_moneyWall) {
    _moneyWall->SetVisible(false);
  }
  if (_itemAdd) _itemAdd->SetInfo(_addInfo);
  // Awards are read as an item id followed by its count. The row cannot be null here, since both
  // cases without a recipe have returned above.
  const std::vector<std::int32_t>& awards = _itemForge->ItemAwards;
  if (_itemProduce && !awards.empty()) {
    _itemProduce->SetInfo(item::ItemWrapInfo(awards[0], 0));
    _itemProduce->SetClickDefault(true);
  }
  WallText(_needNum, player::UITextHelper::GetMoney(static_cast<std::int64_t>(costCount)));
  WallText(_rewardNum, awards.size() > 1 ? player::UITextHelper::GetMoney(static_cast<std::int64_t>(awards[1])) : "");
  WallText(_times, player::UITextHelper::GetStr("WallRefactorTime", used, _itemForge->MaxTimes));
  SelectPage(_enough, OwnedOnScreen(costItem) < costCount ? 1 : 0);
}

std::vector<std::int32_t> WallExtraGetDialog::GetRefactorIdList() const {
  std::vector<std::int32_t> out;
  for (std::int32_t id : refactorList) {
    const config::ItemForge* row = config::ItemForgeTable::Instance().Get(id);
    if (row && !row->CostItems.empty()) {
      const std::int32_t first = row->CostItems.front();
      const std::optional<std::int64_t> need = FragmentNeed(first);
      // The same comparison as in Refresh; if the two differed, a recipe could be offered and then
      // dropped as soon as it was chosen. Recipes with an unknown row or without a cost stay in
      // the list.
      if (need && *need >= OwnedOnScreen(first)) continue;
    }
    out.push_back(id);
  }
  return out;
}

void WallExtraGetDialog::OpenChoice() {
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The coroutine takes its data as parameters because those are copied into its frame, whereas
  // captures would die with the temporary lambda at the end of this statement. The weak pointer
  // lets this dialog go away while the choice is loading or open.
  [](std::weak_ptr<ui::UIDialog> weak, std::vector<std::int32_t> list, std::int32_t current) -> platform::Task<> {
    std::shared_ptr<ItemSelectDialog> choice = co_await ui::UIHelper::OpenDialog<ItemSelectDialog>("ItemSelectDialog");
    if (!choice) co_return;
    choice->Assign(
        list,
        [weak](std::int32_t id) {
          if (auto self = std::dynamic_pointer_cast<WallExtraGetDialog>(weak.lock())) {
            self->_itemForgeId = id;
            self->Refresh();
          }
        },
        current, false);
  }(weak, GetRefactorIdList(), _itemForgeId)
                                                                                                    .Forget();
}

void WallExtraGetDialog::OnOk() {
  // _itemForge is what the last Refresh found, so a recipe dropped for lack of surplus also ends
  // here with the tip.
  if (!_itemForge) {
    ui::UIHelper::ShowTipWithKey("WallRefactorNull");
    return;
  }
  const std::vector<std::int32_t>& costs = _itemForge->CostItems;
  const std::int32_t item = costs.empty() ? 0 : costs[0];
  const std::int32_t count = costs.size() > 1 ? costs[1] : 0;
  if (OwnedOnScreen(item) >= count) {
    ReqItemForge();
    return;
  }
  if (core::GameAgentBase* agent = ScreenAgent()) item::SystemJumpHelper::OpenItemSourceDialog(*agent, item, count).Forget();
}

// Sends one exchange per call and does not check the recipe itself; OnOk does that beforehand.
void WallExtraGetDialog::ReqItemForge() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  pbproto::ItemForgeRequest req;
  req.ForgeID = _itemForgeId;
  req.Times = 1;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// ---- WallRefactorBtn ----

void WallRefactorBtn::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_lock", _lock);
  f.Controller("_redDot", _redDot);
}

void WallRefactorBtn::InitComponent() {
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void WallRefactorBtn::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = ScreenAgent();
  // The lock depends on the wall level, so a change of the wall data may open the button.
  if (agent && agent->Get<WallData>().IsDirty()) Refresh();
}

void WallRefactorBtn::Refresh() {
  core::GameAgentBase* agent = ScreenAgent();
  // Without an agent the level counts as 0.
  const std::int32_t level = agent ? WallHelper::CurWallLevel(*agent) : 0;
  const bool open = level >= config::ClientParameterTable::WallLockLevel;
  const std::int32_t seen = player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::WallRefactorRedDot, 0);
  SelectPage(_lock, open ? 1 : 0);
  // A locked button shows no dot even when the mark was never set; the dot appears once the level
  // is reached.
  SelectPage(_redDot, open && seen < 1 ? 1 : 0);
}

std::int32_t WallRefactorBtn::DaysToMonday(std::int32_t weekday) {
  // Monday is weekday 1, which is 8 modulo 7. Saturday gives 8 - 6 = 2 and Sunday 8 % 7 = 1, while
  // Monday gives 0 and is turned into 7 so that the mark covers a whole week.
  const std::int32_t days = ((8 - weekday) % 7 + 7) % 7;
  return days == 0 ? 7 : days;
}

void WallRefactorBtn::OnClick() {
  core::GameAgentBase* agent = ScreenAgent();
  const std::int32_t level = agent ? WallHelper::CurWallLevel(*agent) : 0;
  // The level is checked afresh on the tap instead of trusting the page last drawn.
  if (level < config::ClientParameterTable::WallLockLevel) {
    ui::UIHelper::ShowTipWithKey("WallRefactorLevel");
    return;
  }
  const std::string& key = config::ClientParameterTable::WallRefactorRedDot;
  if (player::UserLocalStorageHelper::GetInt(key, 0) < 1) {
    const std::int32_t days = DaysToMonday(DeviceWeekday());
    // The time passed lies whole days ahead of now: a tap on Wednesday at 15:00 gives 5 days, thus
    // Monday at 15:00.
    player::UserLocalStorageHelper::SetInt(key, 1, core::GameTime::Now() + core::TimeSpan::FromDays(days));
    // Storing the mark does not touch the wall data that Update watches, so the dot is removed
    // here directly.
    SelectPage(_redDot, 0);
  }
  [](std::vector<std::int32_t> money, std::vector<std::int32_t> ids) -> platform::Task<> {
    std::shared_ptr<WallExtraGetDialog> exchange = co_await ui::UIHelper::OpenDialog<WallExtraGetDialog>("WallExtraGetDialog");
    // Assign has to follow the opening, since it writes to the bound currency bar and controllers.
    if (exchange) exchange->Assign(static_cast<std::int32_t>(RefactorType::Wall), money, ids);
  }(config::ClientParameterTable::WallRefactorMoney, config::ClientParameterTable::WallRefactorId)
                                                                            .Forget();
}

}  // namespace home
