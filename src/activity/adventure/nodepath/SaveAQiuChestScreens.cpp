/*
 * Runs two dialogs over the season's chest table and the currency the player holds. The first
 * takes LastBoxId when it opens, draws that chest from its table row, redraws when bag or chest
 * data turn dirty, and either requests the opening of one chest or closes with the chest kept. The
 * second opens empty and is filled by Assgin; from then on the slider holds the chosen count, and
 * Refresh carries it into the price, the label and the reward amounts. It sends no request itself
 * but hands chest and count to the callback given to Assgin.
 */
#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"

#include <algorithm>
#include <any>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "config/ActivityAQiuBoxTable.h"
#include "config/ActivitySeason.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "item/BuyHelper.h"
#include "item/GiftCells.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_SaveAQiuChestScreens {

// Null while there is no default agent, so callers check the pointer before reading the node.
SaveAQiuData* ChestNode() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<SaveAQiuData>() : nullptr;
}

std::int64_t ChestMoneyHeld(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

// Null when the season, its chest table or the row is missing; the chest screen then shows no
// rewards and no price.
const config::ActivityAQiuBox* ChestRow(std::int32_t seasonId, std::int32_t boxId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityAQiuBoxTable* boxes = season ? season->ActivityAQiuBoxTable() : nullptr;
  return boxes ? boxes->Get(boxId) : nullptr;
}

void ChestText(platform::GTextField* t, const std::string& text) {
  if (t) t->SetText(text);
}

// Adds a handler on each call, so a button is wired once, in InitComponent; a null control is
// skipped.
void ChestTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

std::string ChestTip(config::SystemTipID id) { return player::UITextHelper::GetStr(id); }

}  // namespace detail_SaveAQiuChestScreens

namespace saqchest = detail_SaveAQiuChestScreens;

// ---- SaveAQiuTreasureChestItem ----

void SaveAQiuTreasureChestItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", backBtn, "GButton");
  f.Control("btnOpen", btnOpen, "GButton");
  f.Control("btnGo", btnGo, "GButton");
  f.Controller("_box", _box);
  f.Wrap("_list", _list);
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_costName", _costName, "GTextField");
  f.Control("_costNum", _costNum, "GTextField");
  f.Controller("_state", _state);
}

// ---- SaveAQiuTreasureChestDialog ----

void SaveAQiuTreasureChestDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Wrap("_widget", _widget);
  UIDialog::DescribeFields(f);
}

void SaveAQiuTreasureChestDialog::OnCreate(const Args& args) {
  if (args.has_value()) _actParam = ActParam::Parse(args);
}

std::int32_t SaveAQiuTreasureChestDialog::SeasonId() const {
  // A season given at opening wins; 0 counts as none given and falls back to ActivitySeasonId.
  return _actParam.seasonID != 0 ? _actParam.seasonID : ActivityTemplateData::ActivitySeasonId;
}

void SaveAQiuTreasureChestDialog::InitComponent() {
  if (!_widget) return;
  saqchest::ChestTap(_widget->backBtn, [this] { Close(); });
  saqchest::ChestTap(_widget->btnOpen, [this] { OnClickOpen(); });
  saqchest::ChestTap(_widget->btnGo, [this] { OnClickGo(); });
}

void SaveAQiuTreasureChestDialog::OnOpen() {
  const SaveAQiuData* d = saqchest::ChestNode();
  // Read only here: a later push with another LastBoxId redraws this same chest and does not
  // switch to the new one.
  _boxId = d ? d->LastBoxId : 0;
  if (_boxId == 0) {
    // Opened with no chest received: a refusal of the open, not a fault (one Warning line).
    core::Log::Warn("LastBoxId = " + std::to_string(_boxId));
    Close();
    return;
  }
  Refresh();
}

void SaveAQiuTreasureChestDialog::Refresh() {
  const config::ActivityAQiuBox* row = saqchest::ChestRow(SeasonId(), _boxId);
  // Cost is a flat pair of item id and amount: "601,30" gives costId 601 and costNum 30. An empty
  // list leaves both at 0, which makes the chest free.
  const std::int32_t costId = row && !row->Cost.empty() ? row->Cost[0] : 0;
  const std::int32_t costNum = row && row->Cost.size() >= 2 ? row->Cost[1] : 0;
  if (_money) {
    _money->SetShowList({costId});
    _money->Refresh(true);
  }
  if (!_widget) return;
  // A missing row falls back to page 0, while a row with a negative Style leaves the page as it
  // is.
  if (!row) {
    platform::uitk::SelectPage(_widget->_box, 0);
  } else if (row->Style >= 0) {
    platform::uitk::SelectPage(_widget->_box, row->Style);
  }
  if (_widget->_list) _widget->_list->Update(row ? row->Award : std::vector<std::int32_t>{}, true);
  const bool hasCost = costId > 0;
  for (platform::GObject* o :
       {static_cast<platform::GObject*>(_widget->_costIcon), static_cast<platform::GObject*>(_widget->_costNum),
        static_cast<platform::GObject*>(_widget->_costName)}) {
    if (o) o->SetVisible(hasCost);
  }
  if (!hasCost) return;
  if (_widget->_costIcon) _widget->_costIcon->SetUrl(item::ItemHelper::GetIcon(costId).value_or(""));
  if (_widget->_costName) {
    _widget->_costName->SetVar("name", item::ItemHelper::GetItemName(costId).value_or(""));
    _widget->_costName->FlushVars();
  }
  const std::int64_t held = saqchest::ChestMoneyHeld(costId);
  saqchest::ChestText(_widget->_costNum, std::to_string(held));
  // The number shown is what the player holds, not the price, and page 1 marks too little. At a
  // price of 30, 10 held selects page 1 and 45 selects page 0.
  platform::uitk::SelectPage(_widget->_state, held < costNum ? 1 : 0);
}

void SaveAQiuTreasureChestDialog::OnUpdate() {
  // _boxId stays 0 when OnOpen turned the opening down, so nothing is redrawn while the dialog
  // goes away.
  if (_boxId == 0) return;
  core::GameAgent* agent = core::GameAgent::Default();
  const SaveAQiuData* d = saqchest::ChestNode();
  const bool items = agent && agent->Get<item::ItemData>().IsDirty();
  if (items || (d && d->IsDirty(SaveAQiuDataFlag::Box))) Refresh();
}

void SaveAQiuTreasureChestDialog::OnClickOpen() {
  // A false result means the request was not sent, as with 10 keys held and 30 asked; the screen
  // then stays open.
  if (SaveAQiuHelper::SendOpenBox(_boxId, SeasonId(), 1)) Close();
}

// Keeping the chest for later asks once per login, unless the player ticks "not again".
void SaveAQiuTreasureChestDialog::OnClickGo() {
  SaveAQiuData* d = saqchest::ChestNode();
  if (!d || !d->ShowTreasureChestTipsGoTips) {
    Close();
    return;
  }
  // The message box can outlast this dialog, so its OK handler holds a weak pointer and closes the
  // dialog only if it still exists.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  ui::UIHelper::ShowMsgDialogWithHook(
      saqchest::ChestTip(config::SystemTipID::SaveAQiuBoxTipsTitle), saqchest::ChestTip(config::SystemTipID::SaveAQiuBoxTipsMsg),
      saqchest::ChestTip(config::SystemTipID::Game2048NoShowAgainInThisLogin),
      [self] {
        if (auto dialog = self.lock()) dialog->Close();
      },
      [] {},
      [](bool ticked) {
        // The node is looked up afresh when the answer arrives, and the tick is stored inverted:
        // ticked turns the question off.
        if (SaveAQiuData* node = saqchest::ChestNode()) node->ShowTreasureChestTipsGoTips = !ticked;
      })
      .Forget();
}

// ---- SaveAQiuTreasureChestUseDialog ----

void SaveAQiuTreasureChestUseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_key", _key);
  f.Control("_loaderBoxIcon", _loaderBoxIcon, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_graphCostBg", _graphCostBg);
  f.Control("_loaderCostIcon", _loaderCostIcon, "GLoader");
  f.Control("_txtCostNum", _txtCostNum, "GTextField");
  f.Control("_list1", _list1, "GList");
  f.Control("_bar", _bar, "GSlider");
  f.Control("_barText", _barText, "GTextField");
  f.Control("_addBtn", _addBtn, "GButton");
  f.Control("_minusBtn", _minusBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void SaveAQiuTreasureChestUseDialog::InitComponent() {
  platform::uitk::SelectPage(_key, 1);
  // Set before Assgin gives the list its item count, since the cells are filled through this
  // renderer.
  if (_list1) _list1->SetItemRenderer([this](int i, platform::GObject* cell) { RenderReward(i, cell); });
  if (_bar) _bar->OnChanged().Add([this](platform::EventContext&) { OnSliderChanged(); });
  saqchest::ChestTap(_addBtn, [this] { OnClickAdd(); });
  saqchest::ChestTap(_minusBtn, [this] { OnClickMinus(); });
  saqchest::ChestTap(_okBtn, [this] { OnClickOk(); });
  saqchest::ChestTap(_backBtn, [this] { Close(); });
}

// Fills the dialog for one kind of chest and starts the slider at the most that can be opened.
// With 5 owned at 30 each and 100 held, 100 / 30 gives 3, so the range ends at 3. A costId of 0
// hides the price, and the number owned is the only limit.
void SaveAQiuTreasureChestUseDialog::Assgin(std::int32_t boxId, const std::string& icon, const std::string& name,
                                            std::int32_t boxNum, const std::vector<std::int32_t>& boxReward, std::int32_t costId,
                                            std::int32_t costNum, OnOk onClickOk) {
  _boxId = boxId;
  _boxNum = boxNum;
  _boxReward = boxReward;
  _costId = costId;
  _costNum = costNum;
  _onClickOk = std::move(onClickOk);
  if (_loaderBoxIcon) _loaderBoxIcon->SetUrl(icon);
  saqchest::ChestText(_name, name);
  saqchest::ChestText(_num, std::to_string(boxNum));
  const bool hasCost = costId > 0;
  for (platform::GObject* o :
       {_graphCostBg, static_cast<platform::GObject*>(_loaderCostIcon), static_cast<platform::GObject*>(_txtCostNum)}) {
    if (o) o->SetVisible(hasCost);
  }
  std::int32_t most = boxNum;
  if (hasCost) {
    // Integer division counts whole chests, and the check on costNum prevents a division by zero.
    // The minimum is taken in 64 bits, so the cast narrows a value no larger than boxNum.
    const std::int64_t payable = costNum > 0 ? saqchest::ChestMoneyHeld(costId) / costNum : 0;
    most = static_cast<std::int32_t>(std::min<std::int64_t>(payable, boxNum));
    if (_loaderCostIcon) _loaderCostIcon->SetUrl(item::ItemHelper::GetIcon(costId).value_or(""));
  }
  _count = most;
  _selectCount = most;
  // The slider needs its range and value before the Refresh below, which reads _selectCount back
  // from it.
  if (_bar) {
    _bar->SetMin(0);
    _bar->SetMax(most);
    _bar->SetValue(most);
  }
  Refresh();
}

void SaveAQiuTreasureChestUseDialog::Refresh() {
  // The slider is the source of the count; without one, _selectCount keeps what Assgin set.
  if (_bar) _selectCount = static_cast<std::int32_t>(_bar->Value());
  if (_list1) {
    // Ids and amounts alternate in _boxReward, so four numbers make two cells. The cells are
    // redrawn even when their number is unchanged, because the amounts follow _selectCount.
    _list1->SetNumItems(static_cast<int>(_boxReward.size() / 2));
    _list1->RefreshVirtualList();
  }
  saqchest::ChestText(_barText, std::to_string(_selectCount) + "/" + std::to_string(_count));
  // Widened before multiplying, so a large count times a large price does not overflow 32 bits.
  // Three chests at 30 show 90.
  saqchest::ChestText(_txtCostNum, std::to_string(static_cast<std::int64_t>(_selectCount) * _costNum));
}

void SaveAQiuTreasureChestUseDialog::RenderReward(int index, platform::GObject* cell) {
  const std::size_t at = static_cast<std::size_t>(index) * 2;
  if (index < 0 || at + 1 >= _boxReward.size() || !cell) return;
  const std::int32_t id = _boxReward[at];
  const std::int32_t num = _boxReward[at + 1];
  // Set in both directions, because a list may reuse a cell that was hidden for an earlier entry.
  cell->SetVisible(id != 0 && num != 0);
  if (id == 0 || num == 0) return;
  item::GiftSelectItem gift(cell->AsCom());
  // The amount is for the whole selection: a reward of 2 with 3 chests chosen shows 6.
  gift.SetInfo(item::ItemWrapInfo(id, static_cast<std::int64_t>(num) * _selectCount), false, true, false);
}

void SaveAQiuTreasureChestUseDialog::MoveSlider(std::int32_t value) {
  if (_bar) _bar->SetValue(value);
  Refresh();
}

// The slider never rests below one chest.
void SaveAQiuTreasureChestUseDialog::OnSliderChanged() {
  // The value is put back before Refresh reads it, so in a range up to 3 a drag to 0 leaves the
  // label at 1/3 and the price at that of one chest.
  if (_bar && _bar->Value() < 1) _bar->SetValue(1);
  Refresh();
}

void SaveAQiuTreasureChestUseDialog::OnClickAdd() {
  // At the upper limit the tap does nothing, so the count cannot pass what is owned and payable.
  if (_selectCount < _count) MoveSlider(_selectCount + 1);
}

void SaveAQiuTreasureChestUseDialog::OnClickMinus() {
  if (_selectCount > 1) MoveSlider(_selectCount - 1);
}

void SaveAQiuTreasureChestUseDialog::OnClickOk() {
  // OnClose clears _onClickOk, so the call goes through a copy that stays alive even if the
  // callback itself closes this dialog.
  OnOk ok = _onClickOk;
  if (ok) ok(_boxId, _selectCount);
  Close();
}

}  // namespace activity
