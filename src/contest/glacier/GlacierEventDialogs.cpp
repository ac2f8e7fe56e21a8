/*
 * Runs the pop-ups that a board cell can lead to: a confirm step, an award notice, a battle
 * preview, a pick-one buff list and a list of random-event options. The opener passes a cell
 * record to Assign, which turns its config row and paramList into texts, icons and row counts; the
 * list renderers then read the dialog's own vectors by index. The player's choice leaves through
 * GlacierHelper's Request calls, and the buff and random dialogs pick up the outcome in OnUpdate
 * once the shared GlacierData is dirty. An empty cellInfo means there is nothing left to act on,
 * so the handlers that finish a dialog clear it before closing.
 */
#include "contest/glacier/GlacierEventDialogs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "config/BuffTable.h"
#include "config/GlacierEvent.h"
#include "config/GlacierEventRandomTable.h"
#include "config/MapTable.h"
#include "config/NpcTable.h"
#include "contest/glacier/GlacierEventHandler.h"
#include "contest/glacier/GlacierHelper.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ContestGlacier.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "modes/chapter/MonsterItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/VideoAdUtils.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace contest {

namespace detail_GlacierEventDialogs {

// In seconds. The effect plays on the board, so its length does not depend on the dialog, which is
// closed before it starts.
constexpr float kGlacierChoiceEffectSeconds = 3.0f;

// Skips a null control, so a layout that lacks one still gets the rest of its contents filled in.
void GlacierSetText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

void GlacierSetIcon(platform::GLoader* loader, const std::string& url) {
  if (loader) loader->SetUrl(url);
}

// Replaces every click listener on the control instead of adding one. List renderers call this
// each time a row is drawn, and without the Clear a reused row would also run the action of its
// earlier index. The action is kept by the control, so whatever it captures must live as long as
// the control can be tapped.
void GlacierOnTap(platform::GObject* control, std::function<void()> action) {
  if (!control) return;
  control->OnClick().Clear();
  control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The object may implement the item cell itself, or be a plain component whose cell is looked up
// in ItemCells. The result can be null and callers must check it.
item::IItemCell* GlacierItemCell(platform::GObject* object) {
  if (auto* cell = dynamic_cast<item::IItemCell*>(object)) return cell;
  return item::ItemCells::Get().CellOf(dynamic_cast<platform::GComponent*>(object));
}

// Has to run before any object of this url is created: objects built earlier are not of type T,
// and the dynamic_cast in the list renderers would then skip them.
template <class T>
void GlacierRegisterItem(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

}  // namespace detail_GlacierEventDialogs

// ---- GlacierSkillIcon ----

void GlacierSkillIcon::Register(const std::string& url) {
  detail_GlacierEventDialogs::GlacierRegisterItem<GlacierSkillIcon>(url);
}

// Looks the child up on each call; a missing child or one that is not a loader gives null, which
// the helper ignores.
void GlacierSkillIcon::SetIcon(const std::string& url) {
  detail_GlacierEventDialogs::GlacierSetIcon(dynamic_cast<platform::GLoader*>(GetChild("icon")), url);
}

// ---- GlacierConfirmDialog ----

void GlacierConfirmDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  UIDialog::DescribeFields(f);
}

void GlacierConfirmDialog::InitComponent() {
  detail_GlacierEventDialogs::GlacierOnTap(_btnConfirm, [this] { OnConfirm(); });
}

// The record and callback are stored before the row is checked, so a cell without a config row can
// still be confirmed and only keeps the layout's own texts. With a null cell, OnConfirm does
// nothing.
void GlacierConfirmDialog::Assign(GlacierCellRef cell, std::function<void()> confirm) {
  cellInfo = std::move(cell);
  onConfirm = std::move(confirm);
  const config::GlacierEvent* row = cellInfo ? cellInfo->GetEventConfig() : nullptr;
  if (!row) return;
  detail_GlacierEventDialogs::GlacierSetIcon(_icon, row->Icon);
  detail_GlacierEventDialogs::GlacierSetText(_title, row->ConfirmTitle);
  detail_GlacierEventDialogs::GlacierSetText(_desc, row->ConfirmDesc);
  if (_btnConfirm) _btnConfirm->SetTitle(row->btnTitle);
}

void GlacierConfirmDialog::OnConfirm() {
  if (!cellInfo) return;
  // The record is handed on once: a second tap while the dialog closes sends nothing.
  GlacierCellRef cell = std::move(cellInfo);
  cellInfo = nullptr;
  // Moved to a local so the callback stays valid through Close, and so a callback that assigns
  // this dialog again does not have its new onConfirm wiped.
  std::function<void()> confirm = std::move(onConfirm);
  onConfirm = nullptr;
  Close();
  GlacierHelper::RequestSelectCell(cell->index);
  // Follows the request directly; no result of the request is looked at here.
  if (confirm) confirm();
}

// ---- GlacierAwardDialog ----

void GlacierAwardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  UIDialog::DescribeFields(f);
}

// The callback is stored first, so closing still runs it when the cell or its row is missing. The
// icon comes from the handler of the event's type, and a type without a handler leaves the icon
// untouched.
void GlacierAwardDialog::Assign(const GlacierCellRef& cell, std::function<void()> close) {
  onClose = std::move(close);
  const config::GlacierEvent* row = cell ? cell->GetEventConfig() : nullptr;
  if (!row) return;
  detail_GlacierEventDialogs::GlacierSetText(_title, row->Title);
  detail_GlacierEventDialogs::GlacierSetText(_desc, row->Desc);
  if (GlacierEventHandler* handler = GlacierEventHandler::Get(row->Type)) {
    detail_GlacierEventDialogs::GlacierSetIcon(_icon, handler->GetAwardIcon(*cell, *row));
  }
}

void GlacierAwardDialog::OnClose() {
  // Emptied before the call, so it runs at most once per Assign, and a callback that opens this
  // dialog again can set a new onClose without losing it.
  std::function<void()> close = std::move(onClose);
  onClose = nullptr;
  if (close) close();
}

// ---- GlacierMonsterItem ----

void GlacierMonsterItem::Register(const std::string& url) {
  detail_GlacierEventDialogs::GlacierRegisterItem<GlacierMonsterItem>(url);
}

void GlacierMonsterItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_anitag", _anitag, "GList");
  f.Control("_icon", _icon, "GLoader");
}

void GlacierMonsterItem::ConstructFromResource() {
  // The base call comes first because it builds the children that BindFields then looks up;
  // _anitag is null until both are done.
  GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
  if (!_anitag) return;
  _anitag->SetItemRenderer([this](int i, platform::GObject* cell) {
    if (i < 0 || static_cast<std::size_t>(i) >= tags.size()) return;
    if (auto* tag = dynamic_cast<modes::Tagskillaim*>(cell)) tag->Assign(tags[static_cast<std::size_t>(i)]);
  });
}

void GlacierMonsterItem::Assign(const config::Npc& npc) {
  detail_GlacierEventDialogs::GlacierSetText(_name, npc.Name);
  detail_GlacierEventDialogs::GlacierSetIcon(_icon, npc.FullIcon);
  // The renderer reads this copy, so it has to be replaced before SetNumItems asks for rows.
  // Setting the count again also drops surplus tags when a reused item goes from three tags to
  // one.
  tags = npc.ShowTag;
  if (_anitag) _anitag->SetNumItems(static_cast<int>(tags.size()));
}

// ---- GlacierChallengeDialog ----

platform::Task<bool> GlacierChallengeDialog::WaitReady() {
  // Assign and the monster renderer look up Map and Npc rows without waiting. A table not yet
  // loaded would give an empty enemy list or unfilled rows.
  const std::vector<std::string> tables = {"Map", "MapStyle", "Npc", "GlacierEventBattle"};
  co_await data::TableHelper::LoadTables(tables);
  co_return true;
}

void GlacierChallengeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_btnChallenge", _btnChallenge, "GButton");
  f.Control("_listAwards", _listAwards, "GList");
  f.Control("_listMonsters", _listMonsters, "GList");
  UIDialog::DescribeFields(f);
}

void GlacierChallengeDialog::InitComponent() {
  detail_GlacierEventDialogs::GlacierOnTap(_btnClose, [this] { Close(); });
  detail_GlacierEventDialogs::GlacierOnTap(_btnChallenge, [this] { OnChallenge(); });
  if (_listAwards) {
    _listAwards->SetItemRenderer([this](int i, platform::GObject* object) {
      if (i < 0 || static_cast<std::size_t>(i) >= awards.size()) return;
      item::IItemCell* cell = detail_GlacierEventDialogs::GlacierItemCell(object);
      if (!cell) return;
      cell->SetInfo(item::ItemWrapInfo(awards[static_cast<std::size_t>(i)].id, awards[static_cast<std::size_t>(i)].count));
      cell->SetClickDefault(true);
    });
  }
  if (_listMonsters) {
    _listMonsters->SetItemRenderer([this](int i, platform::GObject* object) {
      if (i < 0 || static_cast<std::size_t>(i) >= enemyIds.size()) return;
      auto* monster = dynamic_cast<GlacierMonsterItem*>(object);
      const config::Npc* npc = config::NpcTable::Instance().Get(enemyIds[static_cast<std::size_t>(i)]);
      if (monster && npc) monster->Assign(*npc);
    });
  }
}

void GlacierChallengeDialog::Assign(GlacierCellRef cell) {
  cellInfo = std::move(cell);
  // Cleared before the lookups, so a null cell, a missing row or an unknown map shows empty lists
  // instead of the previous cell's awards and enemies.
  awards.clear();
  enemyIds.clear();
  const config::GlacierEvent* row = cellInfo ? cellInfo->GetEventConfig() : nullptr;
  if (row) {
    awards = row->GetAwards();
    // Param1 is used as a Map id here. Each EnemyList entry becomes one row with duplicates kept:
    // {7, 8, 7} gives three monsters.
    if (const config::Map* map = config::MapTable::Instance().Get(row->Param1)) enemyIds = map->EnemyList;
  }
  if (_listAwards) _listAwards->SetNumItems(static_cast<int>(awards.size()));
  if (_listMonsters) _listMonsters->SetNumItems(static_cast<int>(enemyIds.size()));
}

void GlacierChallengeDialog::OnChallenge() {
  if (!cellInfo) return;
  // One battle per preview: a second tap while the dialog closes finds no record.
  GlacierCellRef cell = std::move(cellInfo);
  cellInfo = nullptr;
  // The cell is selected before the battle is requested. Both calls use the local record, as
  // cellInfo is already empty.
  GlacierHelper::RequestSelectCell(cell->index);
  GlacierHelper::RequestStartBattle(*cell);
  Close();
}

// ---- GlacierBuffItem ----

void GlacierBuffItem::Register(const std::string& url) { detail_GlacierEventDialogs::GlacierRegisterItem<GlacierBuffItem>(url); }

void GlacierBuffItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_icon", _icon, "GlacierSkillIcon");
}

void GlacierBuffItem::ConstructFromResource() {
  GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
}

void GlacierBuffItem::Assign(std::int32_t buffId) {
  const config::Buff* buff = config::BuffTable::Instance().Get(buffId);
  if (!buff) return;
  detail_GlacierEventDialogs::GlacierSetText(_name, buff->Name);
  detail_GlacierEventDialogs::GlacierSetText(_desc, buff->Desc);
  if (_icon) _icon->SetIcon(buff->Icon);
}

// ---- GlacierBuffDialog ----

platform::Task<bool> GlacierBuffDialog::WaitReady() {
  const std::vector<std::string> tables = {"Buff"};
  co_await data::TableHelper::LoadTables(tables);
  co_return true;
}

void GlacierBuffDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_adState", _adState);
  f.Controller("_adTip", _adTip);
  f.Control("_adBtn", _adBtn, "GButton");
  f.Control("_refreshBtn", _refreshBtn, "GButton");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void GlacierBuffDialog::InitComponent() {
  // Both buttons share one handler, which works out for itself whether an advert is needed, so it
  // does not matter which of them the current page shows.
  detail_GlacierEventDialogs::GlacierOnTap(_adBtn, [this] { OnRefresh(); });
  detail_GlacierEventDialogs::GlacierOnTap(_refreshBtn, [this] { OnRefresh(); });
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* object) {
    auto* item = dynamic_cast<GlacierBuffItem*>(object);
    if (!item || i < 0 || static_cast<std::size_t>(i) >= buffIds.size()) return;
    item->position = i;
    item->Assign(buffIds[static_cast<std::size_t>(i)]);
    // The captured index is what gets sent as the choice, so it is bound again on every draw to
    // match the row's present position.
    detail_GlacierEventDialogs::GlacierOnTap(item, [this, i] { OnChoose(i); });
  });
}

void GlacierBuffDialog::Assign(GlacierCellRef cell, std::function<void()> close) {
  cellInfo = std::move(cell);
  onClose = std::move(close);
  FillList();
  SetAdState();
}

void GlacierBuffDialog::FillList() {
  // After a choice the record is gone; returning here keeps the last list on screen while the
  // dialog closes.
  if (!cellInfo) return;
  // Read again from the held record on every fill, which is how newly offered buffs reach the
  // list.
  buffIds = cellInfo->paramList;
  if (_list) _list->SetNumItems(static_cast<int>(buffIds.size()));
}

// One base refresh plus the bonus, less those used. Bonus 2 with AdTimes 1 leaves 2 + 1 - 1 = 2;
// bonus 0 with AdTimes 3 gives -2, held to 0. Without an agent or data the answer is 0, so no
// refresh is offered.
std::int32_t GlacierBuffDialog::RefreshesLeft() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  GlacierData* data = GlacierHelper::Data();
  if (!agent || !data) return 0;
  const auto extra = player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionADExtra, 0);
  // The bonus and the server's count of watched adverts may be any int32: the difference is
  // taken in 64 bits and held to the int32 range.
  const std::int64_t left = std::int64_t{extra} + 1 - data->SeasonInfo.AdTimes;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

// Picks the button page and the tip page from the bonus, the ad-free value and the count used.
// Ad-free with bonus 0 and none used: one left, state 1, tip 1. After that refresh: none left,
// state 3, tip 2. With bonus 2 and all three used: state 0, tip 0.
void GlacierBuffDialog::SetAdState() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  GlacierData* data = GlacierHelper::Data();
  if (!agent || !data) return;
  const double adFree = player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionAdFree, 0);
  const auto extra = player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionADExtra, 0);
  const std::int32_t used = data->SeasonInfo.AdTimes;
  const std::int32_t left = RefreshesLeft();
  // Shows refreshes left against the total, which is the bonus plus the base one: bonus 2 with one
  // used gives 2 and 3.
  const std::string text = player::UITextHelper::GetStr("AdRefreshWithCount", left, core::ServerNumber::HeldSum(extra, 1));
  if (_adBtn) _adBtn->SetTitle(text);
  if (_refreshBtn) _refreshBtn->SetTitle(text);
  // The fallback when refreshes remain but neither case below applies, such as a first refresh
  // without ad-free. Setting it first also clears the tip of an earlier state.
  platform::uitk::SelectPage(_adTip, 4);
  if (left > 0) {
    platform::uitk::SelectPage(_adState, adFree > 0 ? 1 : 2);
    if (used >= 1 && extra >= 1) {
      platform::uitk::SelectPage(_adTip, 3);
    } else if (used < 1 && adFree > 0) {
      platform::uitk::SelectPage(_adTip, 1);
    }
    return;
  }
  // Nothing left: a positive bonus means it has been used up, otherwise there was no bonus to use.
  // OnRefresh makes the same split when it decides whether to show its tip.
  platform::uitk::SelectPage(_adState, extra > 0 ? 0 : 3);
  platform::uitk::SelectPage(_adTip, extra < 1 ? 2 : 0);
}

// Ad-free players send the request at once; others send it only from the advert's first callback,
// while the second shows a failure tip. The list is not touched here: OnUpdate redraws it when the
// data changes.
void GlacierBuffDialog::OnRefresh() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const double adFree = player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionAdFree, 0);
  const auto extra = player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionADExtra, 0);
  if (RefreshesLeft() > 0) {
    // The server grants and counts the refresh; the client only asks.
    if (adFree > 0) {
      if (cellInfo) GlacierHelper::RequestRefreshBuff(cellInfo->index);
      return;
    }
    // Copied by value because the advert can finish after the dialog has closed or a buff was
    // chosen, so the callback must not reach into this object. The held flag tells a real cell 0
    // from no cell at all.
    const std::int32_t index = cellInfo ? cellInfo->index : 0;
    const bool held = static_cast<bool>(cellInfo);
    sdk::VideoAdUtils::ShowAsync(
        sdk::AdSDK::Instance().videoAd, config::ClientParameterTable::GlacierAdUid,
        [index, held] {
          if (held) GlacierHelper::RequestRefreshBuff(index);
        },
        [] { ui::UIHelper::ShowTipWithKey("AdLookFailture"); })
        .Forget();
    return;
  }
  // With a bonus that is already used up, the tap passes silently.
  if (extra < 1) ui::UIHelper::ShowTipWithKey("AdExtraCntTip");
}

void GlacierBuffDialog::OnChoose(std::int32_t position) {
  if (!cellInfo) return;
  // One choice per list: a second tap while the dialog closes finds no record.
  GlacierCellRef cell = std::move(cellInfo);
  cellInfo = nullptr;
  Close();
  // Drawn at the cell's place on the board, without waiting for the server to answer the choice.
  GlacierEventHandler::PlayEffect(config::ClientParameterTable::GlacierBuffEffect, cell->GetCellPos(),
                                  detail_GlacierEventDialogs::kGlacierChoiceEffectSeconds, false);
  // Sends the position in the offered list, not the buff id, so buffIds must keep the order of
  // paramList.
  GlacierHelper::RequestSelectEvent(cell->index, position);
}

// Both the offers and the used count can change with the data, so the list and the buttons are
// redrawn together; on frames without a change nothing is done.
void GlacierBuffDialog::OnUpdate() {
  GlacierData* data = GlacierHelper::Data();
  if (!data || !data->IsDirty()) return;
  FillList();
  SetAdState();
}

// Runs the callback whether or not a buff was chosen, at most once per Assign.
void GlacierBuffDialog::OnClose() {
  std::function<void()> close = std::move(onClose);
  onClose = nullptr;
  if (close) close();
}

// ---- GlacierRandomItem ----

void GlacierRandomItem::Register(const std::string& url) {
  detail_GlacierEventDialogs::GlacierRegisterItem<GlacierRandomItem>(url);
}

void GlacierRandomItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_desc", _desc, "GTextField");
  f.Control("_tip", _tip, "GTextField");
  f.Control("_btnSelect", _btnSelect, "GButton");
}

void GlacierRandomItem::ConstructFromResource() {
  GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
  detail_GlacierEventDialogs::GlacierOnTap(_btnSelect, [this] { OnSelect(); });
}

// The position is what a tap sends; the option id only selects the row for the texts and the cost.
// All three values are stored before the row check, so a reused item never keeps an earlier
// option's choice.
void GlacierRandomItem::Assign(GlacierCellRef cell, std::int32_t position, std::int32_t optionId) {
  cellInfo = std::move(cell);
  index = position;
  eventId = optionId;
  const config::GlacierEventRandom* row = config::GlacierEventRandomTable::Instance().Get(eventId);
  if (!row) return;
  detail_GlacierEventDialogs::GlacierSetText(_desc, row->Desc);
  detail_GlacierEventDialogs::GlacierSetText(_tip, row->Tip);
}

void GlacierRandomItem::OnSelect() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::GlacierEventRandom* row = config::GlacierEventRandomTable::Instance().Get(eventId);
  if (!agent || !cellInfo || !row) return;
  // Cost is read as item id, then count, and a missing part becomes 0, which makes the option
  // free. For {5, 50}, holding 50 sends the request and holding 49 opens the item source dialog;
  // {5} alone has count 0 and is sent without a check.
  const std::int32_t costId = row->Cost.size() > 0 ? row->Cost[0] : 0;
  const std::int32_t costCount = row->Cost.size() > 1 ? row->Cost[1] : 0;
  if (costId < 1 || costCount < 1 || item::BuyHelper::GetMoneyNum(*agent, costId) >= costCount) {
    // The record is kept and the dialog stays open: GlacierRandomDialog::OnUpdate decides what
    // follows once the data changes. Nothing is deducted here.
    GlacierHelper::RequestSelectEvent(cellInfo->index, index);
    return;
  }
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, costId, costCount).Forget();
}

// ---- GlacierRandomDialog ----

platform::Task<bool> GlacierRandomDialog::WaitReady() {
  const std::vector<std::string> tables = {"GlacierEventRandom"};
  co_await data::TableHelper::LoadTables(tables);
  co_return true;
}

void GlacierRandomDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_list", _list, "GList");
  f.Wrap("_moneyRes", _moneyRes);
  UIDialog::DescribeFields(f);
}

void GlacierRandomDialog::InitComponent() {
  if (_moneyRes) {
    const auto& money = config::ClientParameterTable::GlacierRandomMoneyList;
    _moneyRes->SetShowList(std::vector<std::int32_t>(money.begin(), money.end()));
  }
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* object) {
    auto* option = dynamic_cast<GlacierRandomItem*>(object);
    if (!option || i < 0 || static_cast<std::size_t>(i) >= optionIds.size()) return;
    // Every option gets the same cell record and its own position, so a tap needs nothing from the
    // dialog.
    option->Assign(cellInfo, i, optionIds[static_cast<std::size_t>(i)]);
  });
}

void GlacierRandomDialog::Assign(GlacierCellRef cell) {
  cellInfo = std::move(cell);
  Refresh();
}

// Also run when the data changes, so the money bar is renewed with the options. A null cell
// empties the list but leaves the title and description as they were.
void GlacierRandomDialog::Refresh() {
  const config::GlacierEvent* row = cellInfo ? cellInfo->GetEventConfig() : nullptr;
  if (row) {
    detail_GlacierEventDialogs::GlacierSetText(_title, row->Title);
    detail_GlacierEventDialogs::GlacierSetText(_desc, row->Desc);
  }
  optionIds = cellInfo ? cellInfo->paramList : std::vector<std::int32_t>{};
  if (_list) _list->SetNumItems(static_cast<int>(optionIds.size()));
  if (_moneyRes) _moneyRes->Refresh(true);
}

void GlacierRandomDialog::OnUpdate() {
  GlacierData* data = GlacierHelper::Data();
  if (!data || !data->IsDirty() || !cellInfo) return;
  // Looked up afresh on each change, because the held record may by now carry a different event
  // from the one that opened the dialog.
  const config::GlacierEvent* row = cellInfo->GetEventConfig();
  if (!row) return;
  if (row->Type == pbproto::GlacierEventType::GlacierEventRandom) {
    // Still a random event: if the walker's current index is this cell, its new options are drawn
    // in place; if the index has moved on, the cell is finished and the dialog closes.
    if (cellInfo->index == data->StateInfo.CurrentIndex) {
      Refresh();
    } else {
      // Emptied before Close so that later frames stop at the guard above instead of closing
      // again.
      cellInfo = nullptr;
      Close();
    }
    return;
  }
  // The server turned the cell into the chosen event: that event's step takes over.
  GlacierCellRef cell = std::move(cellInfo);
  cellInfo = nullptr;
  Close();
  // Runs after Close with the local record, so the next event's step starts with this dialog
  // already dismissed. A type without a handler simply ends here.
  if (GlacierEventHandler* handler = GlacierEventHandler::Get(row->Type)) handler->HandleEvent(cell, false);
}

}  // namespace contest
