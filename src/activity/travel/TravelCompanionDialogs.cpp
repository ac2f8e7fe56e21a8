/*
 * Builds the travel board's companion dialogs: each one binds its controls, wires its buttons in
 * InitComponent and is filled by a later Assign call. The dialogs with a scrolling list first
 * store what they show in a member vector and then set the item count, and the renderer draws each
 * cell from that vector by index. A choice leaves through TravelHelper::SendSelectIntParam,
 * carrying a companion id from the picker, or a companion id and an option index from the option
 * list. Player data comes from the default game agent.
 */
#include "activity/travel/TravelCompanionDialogs.h"

#include <algorithm>

#include "activity/events/EventCellParts.h"
#include "commerce/SeasonData.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/travel/TravelData.h"
#include "companion/travel/TravelHelper.h"
#include "config/BeautyTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/rules/Activity.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/StringConvert.h"
#include "data/TableHelper.h"
#include "data/params/ActivityTravel.h"
#include "data/params/CompanionStudent.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "net/TimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/IconLoader.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_TravelCompanionDialogs {

// May return null, so callers test the result before they read player data or send a choice.
core::GameAgentBase* CompanionAgent() { return core::GameAgentBase::Default(); }

// The companion's item cell: its companion item with the count given.
void ShowBeautyItem(platform::GObject* cell, std::int32_t beautyId, std::int64_t num, std::int64_t maxNum) {
  // A dynamic_cast of null gives null, so an unbound cell, a control that is no item cell and a
  // companion without an item row all end in the same way: nothing is drawn.
  auto* itemCell = dynamic_cast<item::IItemCell*>(cell);
  const config::Item* row = config::ItemTable::Instance().GetBeautyItem(beautyId);
  // The cell wants the id of the item, not of the companion, which is why the row is looked up
  // first.
  if (itemCell && row) itemCell->SetInfo(item::ItemWrapInfo(row->ID, num, 0, maxNum));
}

// Clearing first makes repeated wiring harmless: one tap runs one action. It also drops handlers
// that others added to the button. A null button, one the layout did not bind, is skipped.
void WireButton(platform::GButton* button, std::function<void()> action) {
  if (!button) return;
  button->OnClick().Clear();
  // The closure owns the action for as long as the button keeps the handler. The actions passed in
  // here capture a raw this, so the button must not outlive the dialog or cell that wired it.
  button->OnClick().Add([action = std::move(action)](platform::EventContext&) {
    if (action) action();
  });
}

// Makes the factory build a T for the package item at url. The creator passes no arguments, so T
// must be default constructible.
template <class T>
void RegisterItem(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

}  // namespace detail_TravelCompanionDialogs

using namespace detail_TravelCompanionDialogs;

// Must run before a dialog creates its cells. Otherwise they would be built as plain components,
// the dynamic_cast to Item would give null, and slots and renderers would silently skip them.
void RegisterTravelCompanionItems() {
  RegisterItem<TravelSelectDialog::Item>(TravelSelectDialog::kItemUrl);
  RegisterItem<TravelGirlsDialog::Item>(TravelGirlsDialog::kItemUrl);
  RegisterItem<TravelGirlsSelectDialog::Item>(TravelGirlsSelectDialog::kItemUrl);
  RegisterItem<TravelBeautyGridInfoDialog::Item>(TravelBeautyGridInfoDialog::kItemUrl);
}

// ---- TravelCompanionDialogBase ----

void TravelCompanionDialogBase::DescribeFields(ui::BindFieldList& f) {
  // Derived dialogs that have fields of their own list them first and then call this. Leaving the
  // call out would keep both buttons null, and WireHelpAndClose would wire nothing without an
  // error.
  f.Control("_help", _help, "GButton");
  f.Control("_btnClose", _btnClose, "GButton");
  UIDialog::DescribeFields(f);
}

// Null buttons are skipped, so the fields have to be bound by the time this runs; each dialog
// calls it after the base InitComponent.
void TravelCompanionDialogBase::WireHelpAndClose(std::function<void()> onClose) {
  WireButton(_help, [this] { ui::UIHelper::ShowHelp(*this); });
  WireButton(_btnClose, std::move(onClose));
}

// ---- TravelSelectDialog ----

void TravelSelectDialog::Item::ConstructFromResource() {
  // Binding comes first because _btnSelect is null until then and WireButton would skip it.
  ui::UIControlBinding::BindFields(this, this);
  // The handler reads _onClicked at the moment of the tap, so a cell reused for another companion
  // follows its latest Assign without being wired again.
  WireButton(_btnSelect, [this] {
    if (_onClicked) _onClicked(*this);
  });
}

void TravelSelectDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnSelect", _btnSelect, "GButton");
  f.Control("_unitName", _unitName, "GTextField");
  f.Control("_value", _value, "GTextField");
  f.Control("_item", _item);
}

// Reads info only during the call and keeps no pointer to it. The action is replaced before the
// row lookup, so a tap follows the newest index even when there is no row to draw.
void TravelSelectDialog::Item::Assign(const pbproto::BeautyInfo* info, std::function<void(Item&)> onClicked) {
  _onClicked = std::move(onClicked);
  const config::Beauty* row = info ? companion::BeautyHelper::GetBeautyConfig(info->ID) : nullptr;
  // A row is looked up only for a non-null info, so passing this check also proves info valid for
  // the lines below.
  if (row == nullptr) return;
  ShowBeautyItem(_item, info->ID, 1, 1);
  if (_unitName) _unitName->SetText(row->Name);
  if (_value) _value->SetText(player::UITextHelper::GetFight(static_cast<std::int64_t>(info->Knowledge)));
}

// The cells take their names from the companion table, and Item::Assign draws nothing without a
// row, so the load is awaited here.
platform::Task<bool> TravelSelectDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::BeautyTable>();
  co_return true;
}

void TravelSelectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  TravelCompanionDialogBase::DescribeFields(f);
}

void TravelSelectDialog::InitComponent() {
  TravelCompanionDialogBase::InitComponent();
  WireHelpAndClose([this] { DoClose(); });
  // The renderer is in place before Assign sets the item count, because setting the count is what
  // makes the list ask for its cells.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnItemRender(index, item); });
}

// Copies the records instead of keeping the agent's pointers, so later changes to the player's
// data cannot leave the list pointing at freed records. The order also matters beyond display: the
// first entry is what gets sent when the player closes without choosing.
void TravelSelectDialog::Assign() {
  _beautyInfos.clear();
  if (core::GameAgentBase* agent = CompanionAgent()) {
    for (const pbproto::BeautyInfo* info : companion::BeautyHelper::GetAllUnlockBeautyList(*agent, true)) {
      _beautyInfos.push_back(*info);
    }
  }
  // Set even without an agent, where the count is 0 and the list empties.
  if (_list) _list->SetNumItems(static_cast<int>(_beautyInfos.size()));
}

void TravelSelectDialog::OnItemRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<Item*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _beautyInfos.size()) return;
  // Keeps the index, not the record. A tap on the second cell sets _selectIndex to 1, so DoClose
  // takes its sending branch without asking, and SendReq sends the id of _beautyInfos[1].
  cell->Assign(&_beautyInfos[static_cast<std::size_t>(index)], [this, index](Item&) {
    _selectIndex = index;
    DoClose();
  });
}

void TravelSelectDialog::DoClose() {
  // Both the close button and a cell's tap arrive here; -1 is the mark for no choice yet, and 0 is
  // a real choice.
  if (_selectIndex >= 0) {
    SendReq();
    Close();
    return;
  }
  // The message box can outlive the picker, so its action holds a weak pointer and does nothing
  // once the picker is gone. The pointer has the base type, hence the cast back. The picker itself
  // stays open while the box is up.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("TravelSelectTipTitle"),
                              player::UITextHelper::GetStr("TravelSelectTopContent"),
                              [weak] {
                                if (auto self = std::dynamic_pointer_cast<TravelSelectDialog>(weak.lock())) {
                                  self->SendReq();
                                  self->Close();
                                }
                              })
      .Forget();
}

void TravelSelectDialog::SendReq() {
  core::GameAgentBase* agent = CompanionAgent();
  if (agent == nullptr) return;
  agent->Get<companion::TravelData>().lastChoice = true;
  // Turns no choice into the first companion. With ids {2, 1} and an index of -1, the request
  // carries {2}. With an empty list the range check below fails, as 0 < 0 is false, and no request
  // is sent.
  if (_selectIndex < 0) _selectIndex = 0;
  if (static_cast<std::size_t>(_selectIndex) < _beautyInfos.size()) {
    companion::TravelHelper::SendSelectIntParam(*agent, {_beautyInfos[static_cast<std::size_t>(_selectIndex)].ID});
  }
}

// ---- TravelGirlsDialog ----

void TravelGirlsDialog::Item::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // This cell is itself a button, so the tap comes from its own OnClick. OnClickAction is read at
  // tap time, which lets Refresh replace it at will.
  OnClick().Add([this](platform::EventContext&) {
    if (OnClickAction) OnClickAction(*this);
  });
}

void TravelGirlsDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("name", name, "GTextField");
  f.Control("num", num, "GTextField");
}

void TravelGirlsDialog::Item::Assign(std::int32_t id) {
  // Stored before the lookup, because OnClickItem passes this id on to the option list.
  ID = id;
  const config::Beauty* row = companion::BeautyHelper::GetBeautyConfig(id);
  if (row == nullptr) return;
  if (name) name->SetText(row->Name);
  core::GameAgentBase* agent = CompanionAgent();
  // A companion the player has no record of is still listed, with an intimacy of 0.
  const pbproto::BeautyInfo* info = agent ? companion::BeautyHelper::GetBeautyInfo(*agent, id) : nullptr;
  if (num) num->SetText(player::UITextHelper::GetFight(static_cast<std::int64_t>(info ? info->Intimacy : 0)));
}

void TravelGirlsDialog::InitComponent() {
  TravelCompanionDialogBase::InitComponent();
  WireHelpAndClose([this] { Close(); });
  // The slots are fixed children of the layout, held here as raw pointers that Content owns.
  // Clearing keeps a second run from listing them twice.
  items.clear();
  if (!Content) return;
  // Child names count from 1 and the vector from 0, so "item1" becomes items[0]. A missing child,
  // or one of another type, is skipped and the next one takes its place in the vector.
  for (std::int32_t i = 1; i <= config::ClientParameterTable::TravelWhorehouseBeautyCount; ++i) {
    if (auto* slot = dynamic_cast<Item*>(Content->GetChild("item" + std::to_string(i)))) items.push_back(slot);
  }
}

void TravelGirlsDialog::Assign(const std::vector<std::int32_t>& beautyIDs) {
  _beautyIDs = beautyIDs;
  Refresh();
}

void TravelGirlsDialog::Refresh() {
  // The smaller size keeps both vectors within bounds: twelve ids on ten slots show the first ten.
  const std::size_t count = std::min(_beautyIDs.size(), items.size());
  for (std::size_t i = 0; i < count; ++i) {
    items[i]->Assign(_beautyIDs[i]);
    items[i]->SetClickAction([this](Item& item) { OnClickItem(item); });
  }
}

void TravelGirlsDialog::OnClickItem(Item& item) {
  _selectID = item.ID;
  const std::int32_t id = _selectID;
  // The id goes in as a parameter because a coroutine copies its parameters into its own frame. A
  // capture would live in the temporary lambda, which is gone once this statement ends, while the
  // dialog may still be opening.
  [](std::int32_t beautyId) -> platform::Task<> {
    auto options = co_await ui::UIHelper::OpenDialog<TravelGirlsSelectDialog>("TravelGirlsSelectDialog");
    // The open can yield no dialog, and then there is nothing to fill.
    if (options) options->Assign(beautyId);
  }(id)
                                   .Forget();
  // Does not wait for the option list to open; the coroutine above uses only its own copy of the
  // id, so it can finish after this dialog has closed.
  Close();
}

// ---- TravelGirlsSelectDialog ----

void TravelGirlsSelectDialog::Item::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  WireButton(btn, [this] { OnClickBtn(); });
}

void TravelGirlsSelectDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("num", num, "GTextField");
  f.Control("btn", btn, "GButton");
  f.Wrap("asset", asset);
}

void TravelGirlsSelectDialog::Item::Assign(std::int32_t value, std::int32_t itemID, std::int32_t itemNum) {
  if (num) num->SetText(std::to_string(value));
  // The cost is kept for OnClickBtn, which compares it with the balance at the time of the tap.
  _itemID = itemID;
  _itemNum = itemNum;
  core::GameAgentBase* agent = CompanionAgent();
  if (asset) {
    asset->SetItem(itemID, itemNum, agent ? item::BuyHelper::GetMoneyNum(*agent, itemID) : 0, false);
    // A free option hides its cost, and its button takes the free label below.
    if (asset->Content()) asset->Content()->SetVisible(itemNum > 0);
  }
  if (itemNum <= 0 && btn) btn->SetTitle(player::UITextHelper::GetStr(config::SystemTipID::FreeName));
}

void TravelGirlsSelectDialog::Item::OnClickBtn() {
  core::GameAgentBase* agent = CompanionAgent();
  if (agent == nullptr) return;
  // Reads the balance again, since it may have changed after the cell was drawn. A cost of 60 with
  // 50 owned opens the source dialog and sends nothing; a cost of 0 passes with an empty balance.
  if (item::BuyHelper::GetMoneyNum(*agent, _itemID) < _itemNum) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, _itemID, _itemNum).Forget();
    return;
  }
  if (OnClickAction) OnClickAction();
}

void TravelGirlsSelectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Wrap("_loader", _loader);
  f.Control("_list", _list, "GList");
  TravelCompanionDialogBase::DescribeFields(f);
}

void TravelGirlsSelectDialog::InitComponent() {
  TravelCompanionDialogBase::InitComponent();
  WireHelpAndClose([this] { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnItemRender(index, item); });
}

void TravelGirlsSelectDialog::Assign(std::int32_t beautyID) {
  _beautyID = beautyID;
  const config::Beauty* row = companion::BeautyHelper::GetBeautyConfig(beautyID);
  if (row == nullptr) return;
  // The travel picture is preferred, with the full icon as fallback when the row names none.
  if (_loader) _loader->SetIcon(!row->TravelChat.empty() ? row->TravelChat : row->WholeIcon);
  if (_title) _title->SetText(row->Name);
  _datas.clear();
  std::string option;
  // Splits the cost setting at each bar; the bar added at the end flushes the last option. Empty
  // pieces are dropped and take up no index, so "100,1,60|200,8709,0||7,1" gives three entries,
  // with "7,1" at index 2. That position is what the request later carries.
  for (char c : config::ParameterTable::WhorehouseCost + "|") {
    if (c != '|') {
      option += c;
      continue;
    }
    if (!option.empty()) _datas.push_back(option);
    option.clear();
  }
  if (_list) _list->SetNumItems(static_cast<int>(_datas.size()));
}

void TravelGirlsSelectDialog::OnItemRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<Item*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _datas.size()) return;
  const std::string& option = _datas[static_cast<std::size_t>(index)];
  if (option.empty()) return;
  const auto values = core::StringConvert::To<std::vector<std::int32_t>>(option);
  if (values.size() != 3) return;  // an option that does not read as three numbers has no action
  // The numbers are the value shown, the cost item's id and the cost: "100,1,60" shows 100 and
  // costs 60 of item 1.
  cell->Assign(values[0], values[1], values[2]);
  // Sends the option's zero-based position, not its numbers, so companion 4 with the second option
  // goes out as {4, 1}. _datas must therefore keep the order of the cost setting.
  cell->OnClickAction = [this, index] {
    if (core::GameAgentBase* agent = CompanionAgent()) {
      companion::TravelHelper::SendSelectIntParam(*agent, {_beautyID, index});
    }
    Close();
  };
}

// ---- TravelIntimacyDialog ----

void TravelIntimacyDialog::DescribeFields(ui::BindFieldList& f) {
  // Bound as a plain object and cast to an item cell in Assign.
  f.Control("item", item);
  f.Control("num", num, "GTextField");
  TravelCompanionDialogBase::DescribeFields(f);
}

void TravelIntimacyDialog::InitComponent() {
  TravelCompanionDialogBase::InitComponent();
  WireHelpAndClose([this] { Close(); });
}

void TravelIntimacyDialog::Assign(std::int32_t beautyID, std::int64_t numValue) {
  core::GameAgentBase* agent = CompanionAgent();
  const pbproto::BeautyInfo* info = agent ? companion::BeautyHelper::GetBeautyInfo(*agent, beautyID) : nullptr;
  if (auto* cell = dynamic_cast<item::IItemCell*>(item); cell && info) {
    // The cell gets its own shared copy of the record, so it does not depend on how long the agent
    // keeps the original. Without a record the icon is left alone, but the gain is still shown.
    cell->SetInfo(item::ItemWrapInfo(std::make_shared<const pbproto::BeautyInfo>(*info)));
  }
  if (num) num->SetText("+" + player::UITextHelper::GetFight(numValue));
}

// ---- TravelBeautyGridInfoDialog ----

void TravelBeautyGridInfoDialog::Item::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // OnItemRender passes an empty action, so in this dialog's list a tap on the button does
  // nothing.
  WireButton(_btnSelect, [this] {
    if (_onClicked) _onClicked(*this);
  });
}

void TravelBeautyGridInfoDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnSelect", _btnSelect, "GButton");
  f.Control("_unitName", _unitName, "GTextField");
  f.Control("_value", _value, "GTextField");
  f.Control("_meetTime", _meetTime, "GTextField");
  f.Control("_tip", _tip, "GTextField");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_unitItem", _unitItem);
  f.Control("_bar", _bar, "GProgressBar");
  f.Controller("_state", _state);
}

void TravelBeautyGridInfoDialog::Item::Assign(const config::Beauty* cfg, std::function<void(Item&)> onClicked) {
  _onClicked = std::move(onClicked);
  core::GameAgentBase* agent = CompanionAgent();
  if (cfg == nullptr || agent == nullptr) return;
  const pbproto::BeautyInfo* info = companion::BeautyHelper::GetBeautyInfo(*agent, cfg->ID);
  // Page 0 is for an obtained companion; page 1 covers both a locked one and one without any
  // record.
  const int page = info && info->Unlock ? 0 : 1;
  platform::uitk::SelectPage(_state, page);
  ShowBeautyItem(_unitItem, cfg->ID, 0, 0);
  if (_unitName) _unitName->SetText(cfg->Name);
  if (_value) _value->SetText(player::UITextHelper::GetFight(static_cast<std::int64_t>(info ? info->Intimacy : 0)));
  if (_meetTime) {
    const std::uint32_t unlockTime = info ? static_cast<std::uint32_t>(info->UnlockTime) : 0;
    const std::string date = core::CompositeFormat::FormatDate(net::TimeHelper::UnixTimeToDateTime(unlockTime),
                                                               config::ClientParameterTable::FormatYearMonthDay2);
    _meetTime->SetText(player::UITextHelper::GetStr("TravelKnowDate", date));
  }
  std::int64_t value = 0;
  std::string tip;
  // The unlock type decides which number counts as progress and which tip explains it, while the
  // target is UnlockValue in each case. Types without a case of their own are measured by
  // encounter value.
  switch (cfg->UnlockType) {
    case pbproto::BeautyUnlockType::BeautyUnlockIntimacy:
      value = info ? info->Intimacy : 0;
      tip = player::UITextHelper::GetStr("BeautyNeedIntimacyTip", cfg->UnlockValue);
      break;
    case pbproto::BeautyUnlockType::BeautyUnlockTravelDiceCount: {
      // Companions of every season (SeasonLimit 8) count the dice of sub-type 0.
      const std::int32_t subType = cfg->SeasonLimit == 8 ? 0 : cfg->SeasonLimit;
      // The dice count belongs to the player's values, not to the companion's record, so it shows
      // progress even without a record. A SeasonLimit of 3 reads sub-type 3.
      value = static_cast<std::int64_t>(
          agent->Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueTravelDiceCount, subType));
      tip = player::UITextHelper::GetStr("TravelBeautyTravelBarTip", cfg->UnlockValue);
      break;
    }
    default:
      value = info ? info->EncounterValue : 0;
      tip = player::UITextHelper::GetStr("TravelBeautyEncounterBarTip", cfg->Name, cfg->UnlockValue);
      break;
  }
  if (_tip) _tip->SetText(tip);
  if (_bar) {
    _bar->SetMax(cfg->UnlockValue);
    _bar->SetValue(static_cast<double>(value));
  }
  // The text is not capped at the target, so 150 against 100 reads "150/100".
  if (_barNum) _barNum->SetText(std::to_string(value) + "/" + std::to_string(cfg->UnlockValue));
}

void TravelBeautyGridInfoDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  TravelCompanionDialogBase::DescribeFields(f);
}

void TravelBeautyGridInfoDialog::InitComponent() {
  TravelCompanionDialogBase::InitComponent();
  WireHelpAndClose([this] { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnItemRender(index, item); });
}

void TravelBeautyGridInfoDialog::Assign(const std::vector<std::int32_t>& beautyIDs) {
  _beautyIds.clear();
  core::GameAgentBase* agent = CompanionAgent();
  if (agent == nullptr) return;
  const std::int32_t season = commerce::SeasonHelper::GetSeason(*agent);
  std::vector<const config::Beauty*> rows;
  for (std::int32_t id : beautyIDs) {
    const config::Beauty* row = companion::BeautyHelper::GetBeautyConfig(id);
    // Drops ids without a row and companions of a later season: in season 2 a row with SeasonLimit
    // 3 is left out.
    if (row != nullptr && row->SeasonLimit <= season) rows.push_back(row);
  }
  // A negative comparison puts x first. The sort is stable, so companions that compare equal keep
  // their order from beautyIDs.
  std::stable_sort(rows.begin(), rows.end(), [agent](const config::Beauty* x, const config::Beauty* y) {
    return companion::BeautyHelper::CompareToSort(*agent, x, y, 1) < 0;
  });
  // The row pointers end with this call; only ids are kept.
  for (const config::Beauty* row : rows) _beautyIds.push_back(row->ID);
  if (_list) _list->SetNumItems(static_cast<int>(_beautyIds.size()));
}

void TravelBeautyGridInfoDialog::OnItemRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<Item*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _beautyIds.size()) return;
  // A companion a reload took away since the list was counted leaves its cell as it is.
  if (const config::Beauty* row = companion::BeautyHelper::GetBeautyConfig(_beautyIds[static_cast<std::size_t>(index)]))
    cell->Assign(row, {});
}

}  // namespace activity
