/*
 * Shows the housekeeper's skins as a list beside a large view of the selected one, and lets the
 * player wear, activate or raise a skin. The selection is an index into _skinIds, and SelectedId()
 * turns it into the skin ID that the drawing and sending methods work from. Choosing a cell
 * updates that index and then redraws the view, the list and the totals. Wear and upgrade taps
 * only send a request; the screen follows later, when OnUpdate sees that the skin data has
 * changed. Rules and numbers come from HouseKeeperSkinViewHelper, so the classes here hold display
 * state only.
 */
#include "home/housekeeper/HouseKeeperSkinDialog.h"

#include <any>

#include "config/AttributeTextTable.h"
#include "config/HousekeeperSkin.h"
#include "config/HousekeeperSkinStarTable.h"
#include "config/HousekeeperSkinTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi.h"
#include "hero/ui/UnitStarQuality.h"
#include "home/housekeeper/HouseKeeperSkinDialogs.h"
#include "home/housekeeper/HouseKeeperSkinLoader.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "home/wall/WallInfoDialogs.h"
#include "item/AttrLines.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace home {

namespace detail_HouseKeeperSkinDialog {

// May be null, so each caller checks the result before using it.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// A control that the layout lacks is skipped, so only its own action is lost and the rest of the
// dialog still gets wired.
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_HouseKeeperSkinDialog

using namespace detail_HouseKeeperSkinDialog;
using Helper = HouseKeeperSkinViewHelper;

// ---- SkinButton ----

void SkinButton::DescribeFields(ui::BindFieldList& f) {
  ButtonWithRedDot::DescribeFields(f);
  // RefreshButtonArea picks this controller's page to show worn or not worn, and below or at the
  // highest star.
  f.Controller("state", state);
}

// ---- HouseKeeperSkinItem ----

void HouseKeeperSkinItem::Register(const std::string& url) {
  // Cells must be created as this class: the dialog finds them by dynamic_cast, and a plain
  // component would be neither filled nor selectable.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperSkinItem>(); });
}

void HouseKeeperSkinItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_skin", _skin, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_starQuality", _starQuality, "UnitStarQuality");
  f.Control("_bg", _bg, "GLoader");
  f.Controller("_equip", _equip);
  f.Controller("_select", _select);
  f.Controller("_redDot", _redDot);
  f.Controller("_state", _state);
  f.Controller("_star", _star);
}

// The mark lives in the controller's page and not in a flag, so a cell without that controller
// always reads as not selected.
bool HouseKeeperSkinItem::selected() const { return _select && _select->SelectedIndex() == 1; }

void HouseKeeperSkinItem::set_selected(bool value) { platform::uitk::SelectPage(_select, value ? 1 : 0); }

// Fills one cell. The index is kept first because the dialog's SelectSkin reads it back from the
// tapped cell to learn which skin was chosen. Without a skin or an agent the cell keeps its old
// look.
void HouseKeeperSkinItem::Assign(const config::HousekeeperSkin* skinData, int idx, int wornListIndex) {
  SkinIdxInList = idx;
  _skinData = skinData;
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  if (!skinData || !agent) return;
  if (_name) _name->SetText(skinData->Name);
  if (_skin) _skin->SetUrl(skinData->Icon);
  platform::uitk::SelectPage(_redDot, Helper::CanSkinUp(*agent, skinData->ID) ? 1 : 0);
  // The default skin has no stars, so its star area goes to page 0 and no star count is looked up.
  if (skinData->IsDefaut) {
    platform::uitk::SelectPage(_star, 0);
  } else {
    platform::uitk::SelectPage(_star, 1);
    if (_starQuality) _starQuality->SetStar(Helper::GetSkinStar(*agent, skinData->ID), 0, -1, 0, 0);
  }
  platform::uitk::SelectPage(_state, Helper::GetSkinActive(*agent, skinData->ID) ? 0 : 1);
  // A wornListIndex of -1, meaning no worn skin was found, matches no cell, since the list passes
  // indexes from 0 up.
  platform::uitk::SelectPage(_equip, idx == wornListIndex ? 1 : 0);
}

// ---- AdditionTipWindow ----

void AdditionTipWindow::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<AdditionTipWindow>(); });
}

// The stage outlives this window and its handler holds a raw this, so the handler must be removed
// here or a later click would call into a destroyed object. An id of 0 means that none was added.
AdditionTipWindow::~AdditionTipWindow() {
  if (stageClickId_ != 0) platform::Stage::Inst().Root().OnClick().Remove(stageClickId_);
}

void AdditionTipWindow::ConstructFromResource() {
  // Binding comes first, because _list is null until it has run.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* row) {
      platform::GComponent* com = row ? row->AsCom() : nullptr;
      if (!com || index < 0 || static_cast<std::size_t>(index) >= _infoList.size()) return;
      const player::AttrCell& cell = _infoList[static_cast<std::size_t>(index)];
      item::UnitAttrLine(com).SetAttr(0, cell.name, cell.before);
    });
  }
  SetVisible(false);
  // One listener serves the window for its whole life; OnStageClick ignores clicks while the
  // window is hidden.
  stageClickId_ = platform::Stage::Inst().Root().OnClick().Add([this](platform::EventContext&) { OnStageClick(); });
}

void AdditionTipWindow::Assign(std::vector<player::AttrCell> list) {
  // The data is replaced before the row count is set, since the row renderer reads _infoList by
  // index.
  _infoList = std::move(list);
  if (_list) _list->SetNumItems(static_cast<int>(_infoList.size()));
}

void AdditionTipWindow::ShowTips() {
  // The tap that opens the window also reaches the stage's click handler. Remembering the frame
  // lets OnStageClick ignore that tap; otherwise the window would close as soon as it opened.
  // Opened in frame 100, it stays through a click in frame 100 and hides on one in frame 130.
  _visibleFrame = platform::Time::FrameCount();
  SetVisible(true);
}

void AdditionTipWindow::OnStageClick() {
  if (Visible() && platform::Time::FrameCount() != _visibleFrame) SetVisible(false);
}

// ---- HouseKeeperSkinDialog ----

void HouseKeeperSkinDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_loader", _loader);
  f.Control("_adultBg", _adultBg, "GLoader");
  f.Control("_qBg", _qBg, "GLoader");
  f.Control("_skinRank", _skinRank, "GComponent");
  f.Control("_skinName", _skinName, "GTextField");
  f.Wrap("_cost", _cost);
  f.Control("_tip", _tip, "AdditionTipWindow");
  f.Wrap("_activeBtn", _activeBtn);
  f.Wrap("_upBtn", _upBtn);
  f.Wrap("_equipBtn", _equipBtn);
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_switch", _switch, "GButton");
  f.Control("_globalView", _globalView, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Wrap("_money", _money);
  f.Controller("_skinType", _skinType);
  f.Controller("_layout", _layout);
  f.Controller("_addAttr", _addAttr);
  f.Controller("_style", _style);
  UIDialog::DescribeFields(f);
}

// Gives true only after all three tables have loaded; the skin lookups and attribute texts depend
// on them.
platform::Task<bool> HouseKeeperSkinDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HousekeeperSkinTable, config::HousekeeperSkinStarTable,
                                        config::AttributeTextTable>();
  co_return true;
}

void HouseKeeperSkinDialog::InitComponent() {
  UIDialog::InitComponent();
  // The controls sit inside _widget, so the fields are bound a second time with it as the root,
  // and this must come before the wiring below that uses them.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<HouseKeeperSkinItem*>(cell);
      if (!item || index < 0 || static_cast<std::size_t>(index) >= _skinIds.size()) return;
      // A skin a reload took away since the list was counted leaves its cell as it is.
      if (const config::HousekeeperSkin* skin = Helper::GetSkinCfg(_skinIds[static_cast<std::size_t>(index)])) {
        item->Assign(skin, index, _wornListIndex);
      }
    });
    _list->OnClickItem().Add([this](platform::EventContext& e) {
      // The pointer form of any_cast gives null when the event holds something other than an int,
      // where the other form would throw.
      const int* index = std::any_cast<int>(&e.data);
      if (index && *index >= 0 && *index < _list->NumChildren())
        SelectSkin(dynamic_cast<HouseKeeperSkinItem*>(_list->GetChildAt(*index)));
    });
  }
  OnTap(_rightBtn, [this] {
    // No skins: the arrows do nothing (the wrap-around needs at least one).
    const int count = static_cast<int>(_skinIds.size());
    // Steps past the end back to the first skin: with 5 skins, index 4 gives (4 + 1) % 5 = 0.
    if (count > 0) SelectSkin((selectSkinIndex + 1) % count);
  });
  OnTap(_leftBtn, [this] {
    const int count = static_cast<int>(_skinIds.size());
    // Adding count first keeps the value from going negative, as -1 % 5 is -1 in C++. With 5
    // skins, index 0 gives (0 + 5 - 1) % 5 = 4.
    if (count > 0) SelectSkin((selectSkinIndex + count - 1) % count);
  });
  OnTap(_switch, [this] {
    // Flips between page 0, the adult look, and page 1. The model and background both read this
    // page, so they are reloaded after it changes.
    platform::uitk::SelectPage(_skinType, _skinType && _skinType->SelectedIndex() == 0 ? 1 : 0);
    LoadSpine();
    LoadBg();
  });
  // Activating a skin and raising its star share one handler and one request.
  if (_activeBtn && _activeBtn->Content()) OnTap(_activeBtn->Content(), [this] { OnUpClick(); });
  if (_upBtn && _upBtn->Content()) OnTap(_upBtn->Content(), [this] { OnUpClick(); });
  // The ID is looked up at the moment of the tap, so the button acts on the current selection and
  // not on the one from setup.
  if (_equipBtn && _equipBtn->Content()) OnTap(_equipBtn->Content(), [this] { SendWare(SelectedId()); });
  OnTap(_infoBtn, [this] {
    if (_tip) _tip->ShowTips();
  });
  OnTap(_globalView, [this] { OpenHouseKeeperSkinPreview(SelectedId()); });
  OnTap(_backBtn, [this] { Close(); });
  if (_cost) _cost->SetIconMul(1.5f);
  _additionAttrs.clear();
  for (int i = 0; i < 3; ++i) {
    // A missing text is stored as null instead of being left out, so that position i always
    // belongs to "attr" + i.
    _additionAttrs.push_back(_widget ? dynamic_cast<platform::GTextField*>(_widget->GetChild("attr" + std::to_string(i)))
                                     : nullptr);
  }
}

// One pass: the list is drawn with the worn skin already selected and then the worn skin is shown,
// where selecting it after the list's draw would draw every cell and the totals a second time.
void HouseKeeperSkinDialog::OnShow() {
  UIDialog::OnShow();
  platform::uitk::SelectPage(_skinType, 1);
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  // Kept so that the old selection can be restored if the worn skin turns out to have no cell.
  const int previous = selectSkinIndex;
  const int worn = agent ? Helper::GetSkinWearListIndex(*agent) : -1;
  // Set before the list is drawn, so that the draw already marks the worn skin. When none is worn,
  // the earlier selection stays.
  if (worn >= 0) selectSkinIndex = worn;
  RefreshSkinList();
  RefreshTotalAdditionText();
  if (!agent) return;
  if (!_list || worn >= _list->NumChildren()) {
    // No cell there (no skins): the selection stays where it was.
    selectSkinIndex = previous;
    MarkSelectedCell();
    core::Log::Error("idx out of range");
    return;
  }
  ShowSelectedSkin();
}

void HouseKeeperSkinDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  // Checked on every update. This is how the result of a wear or upgrade request reaches the
  // screen, as the send methods do not redraw anything.
  if (agent && Helper::IsDataDirty(*agent)) RefreshSkinShow();
}

void HouseKeeperSkinDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// The ID of the selected skin, or 0 when the index is outside the list. The sign is tested before
// the cast, because a negative index would turn into a huge unsigned one.
std::int32_t HouseKeeperSkinDialog::SelectedId() const {
  return selectSkinIndex >= 0 && static_cast<std::size_t>(selectSkinIndex) < _skinIds.size()
             ? _skinIds[static_cast<std::size_t>(selectSkinIndex)]
             : 0;
}

void HouseKeeperSkinDialog::SelectSkin(int index) {
  // Bounds are checked against the cells that exist, since the selection needs a cell to mark. A
  // bad index is logged and leaves the selection unchanged.
  const int cells = _list ? _list->NumChildren() : 0;
  if (index < 0 || index >= cells) {
    core::Log::Error("idx out of range");
    return;
  }
  if (_selectedSkin) _selectedSkin->set_selected(false);
  SelectSkin(dynamic_cast<HouseKeeperSkinItem*>(_list->GetChildAt(index)));
}

void HouseKeeperSkinDialog::SelectSkin(HouseKeeperSkinItem* cell) {
  if (!cell) return;
  if (_selectedSkin) _selectedSkin->set_selected(false);
  _selectedSkin = cell;
  cell->set_selected(true);
  // The index must change before RefreshSkinShow, which finds the skin through SelectedId().
  selectSkinIndex = cell->SkinIdxInList;
  RefreshSkinShow();  // the button area with it
}

// Rebuilds the IDs and the worn position before setting the count, because the cell renderer reads
// both. Without a list control the IDs are still updated, so SelectedId() keeps working.
void HouseKeeperSkinDialog::RefreshSkinList() {
  _skinIds.clear();
  for (const config::HousekeeperSkin* skin : Helper::GetSkinList()) _skinIds.push_back(skin->ID);
  // The worn skin's place, found once for every cell of the draw.
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  _wornListIndex = agent ? Helper::GetSkinWearListIndex(*agent) : -1;
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_skinIds.size()));
  MarkSelectedCell();
}

// The cell at selectSkinIndex carries the selection mark, every other cell none.
void HouseKeeperSkinDialog::MarkSelectedCell() {
  if (!_list) return;
  // Found again from the index after each draw instead of trusting the old pointer, since a cell
  // may by then show another skin. An index past the last cell gives null, and no cell is marked.
  _selectedSkin =
      selectSkinIndex < _list->NumChildren() ? dynamic_cast<HouseKeeperSkinItem*>(_list->GetChildAt(selectSkinIndex)) : nullptr;
  for (int i = 0; i < _list->NumChildren(); ++i) {
    if (auto* item = dynamic_cast<HouseKeeperSkinItem*>(_list->GetChildAt(i))) item->set_selected(item == _selectedSkin);
  }
}

void HouseKeeperSkinDialog::RefreshSkinShow() {
  // When the selection has no config row, the list and the totals are left as they are.
  if (!ShowSelectedSkin()) return;
  RefreshSkinList();
  RefreshTotalAdditionText();
}

// Draws everything about the selected skin except the list and the totals, and gives false, with
// nothing touched, when there is no such skin. OnShow calls it directly because it has just drawn
// those two itself.
bool HouseKeeperSkinDialog::ShowSelectedSkin() {
  const config::HousekeeperSkin* row = Helper::GetSkinCfg(SelectedId());
  if (!row) return false;
  if (auto* rank = dynamic_cast<hero::UnitQualityLabel*>(_skinRank)) rank->SetQuality(row->Quality);
  if (_skinName) _skinName->SetText(row->Name);
  LoadBg();
  LoadSpine();
  RefreshSkinAdditionText();
  RefreshButtonArea();
  SetConsumeItem();
  if (_switch) _switch->SetVisible(Helper::SkinCanShowAdult(row->ID));
  return true;
}

void HouseKeeperSkinDialog::LoadSpine() {
  const std::int32_t id = SelectedId();
  // Without the controller the style falls back to 1, the ordinary look, in line with LoadBg,
  // which treats a missing controller as not mature.
  const int style = _skinType ? _skinType->SelectedIndex() : 1;
  // The full view button is offered only for a skin that has an adult look and only while that
  // look is showing.
  if (_globalView) _globalView->SetVisible(Helper::SkinCanShowAdult(id) && style == 0);
  if (_loader) _loader->Assign(id, style);
}

void HouseKeeperSkinDialog::LoadBg() {
  const std::int32_t id = SelectedId();
  const std::string qBg = Helper::GetShowQBgRes(id);
  if (_qBg) _qBg->SetUrl(qBg.empty() ? config::ClientParameterTable::DefaultSkinBg : qBg);
  const std::string adultBg = Helper::GetShowAdultBgRes(id);
  const bool mature = _skinType && _skinType->SelectedIndex() == 0;
  if (_adultBg && Helper::SkinCanShowAdult(id) && mature && !adultBg.empty()) _adultBg->SetUrl(adultBg);
}

void HouseKeeperSkinDialog::RefreshButtonArea() {
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  const std::int32_t id = SelectedId();
  if (!agent || id == 0) return;
  // Done before the default skin's early return, because that skin can be worn too.
  if (_equipBtn) platform::uitk::SelectPage(_equipBtn->state, Helper::GetSkinWearIndex(*agent) == id ? 1 : 0);
  if (Helper::IsSkinDefault(id)) {
    platform::uitk::SelectPage(_layout, 1);
    return;
  }
  const bool belowMax = Helper::GetSkinStar(*agent, id) < Helper::GetSkinMaxStar(id);
  // Remembered for OnUpClick, which uses it to choose between sending the request and pointing the
  // player to the item that is short.
  canUp = Helper::CanSkinUp(*agent, id);
  if (_upBtn) platform::uitk::SelectPage(_upBtn->state, belowMax ? 0 : 1);
  // The dot needs both conditions: at star 5 of 5 it stays off whatever items the player holds.
  const auto dot = belowMax && canUp ? widget::ButtonWithRedDot::RedDotType::Notice : widget::ButtonWithRedDot::RedDotType::None;
  if (_upBtn) _upBtn->SetMode(dot);
  if (_activeBtn) _activeBtn->SetMode(dot);
  // Page 2 is for a skin already active and page 0 for one still to be activated; page 1, set
  // above, is the default skin's.
  platform::uitk::SelectPage(_layout, Helper::GetSkinActive(*agent, id) ? 2 : 0);
}

void HouseKeeperSkinDialog::RefreshSkinAdditionText() {
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  const std::int32_t id = SelectedId();
  if (!agent || Helper::IsSkinDefault(id)) {
    platform::uitk::SelectPage(_addAttr, 0);
    return;
  }
  const std::vector<player::AttrCell> lines = Helper::GetSkinAdditionText(*agent, id);
  platform::uitk::SelectPage(_addAttr, lines.empty() ? 0 : 1);
  // One or two lines use page 0 and three use page 1.
  platform::uitk::SelectPage(_style, lines.size() > 2 ? 1 : 0);
  // The layout has three texts, attr0 to attr2. A longer list is logged and none of it is written.
  if (lines.size() > 3) {
    core::Log::Error("Too many addition text");
    return;
  }
  for (std::size_t i = 0; i < lines.size() && i < _additionAttrs.size(); ++i) {
    if (_additionAttrs[i]) _additionAttrs[i]->SetText(player::UITextHelper::GetAttrStr(lines[i]));
  }
}

void HouseKeeperSkinDialog::RefreshTotalAdditionText() {
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  if (_tip && agent) _tip->Assign(Helper::CalculateTotalAddition(*agent));
}

void HouseKeeperSkinDialog::SetConsumeItem() {
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  const std::int32_t id = SelectedId();
  if (!agent || Helper::IsSkinDefault(id) || !_cost) return;
  const bool belowMax = Helper::GetSkinStar(*agent, id) < Helper::GetSkinMaxStar(id);
  // At the highest star there is nothing left to pay for, so the cost is hidden.
  if (_cost->Content()) _cost->Content()->SetVisible(belowMax);
  if (!belowMax) return;
  // The last argument is 1 for an active skin and 0 for one not yet active. OnUpClick asks in the
  // same way, so the cost shown and the item checked there agree.
  for (const auto& [item, count] : Helper::GetNeedItems(*agent, id, Helper::GetSkinActive(*agent, id) ? 1 : 0)) {
    if (count >= 1) _cost->SetItemLong(item, count, item::BuyHelper::GetMoneyNum(*agent, item), true);
  }
}

void HouseKeeperSkinDialog::OnUpClick() {
  core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent();
  const std::int32_t id = SelectedId();
  // Nothing selected, or a skin already at its highest star, makes the tap do nothing.
  if (!agent || id == 0 || Helper::GetSkinStar(*agent, id) >= Helper::GetSkinMaxStar(id)) return;
  if (!canUp) {
    for (const auto& [item, count] : Helper::GetNeedItems(*agent, id, Helper::GetSkinActive(*agent, id) ? 1 : 0)) {
      // Only the first item that is short opens its source dialog: needing 10 and holding 4 stops
      // the loop there. Nothing is sent in this branch, even when no item is found short.
      if (item::BuyHelper::GetMoneyNum(*agent, item) < count) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, item, 0).Forget();
        return;
      }
    }
    return;
  }
  SendActiveOrUp(id);
  // The effect starts with the request and does not wait for an answer.
  _vfxTimer = PlayEffectOnce(_vfx, 1.5);
}

void HouseKeeperSkinDialog::SendWare(std::int32_t skinID) {
  // The last argument selects the action: 1 wears the skin, while SendActiveOrUp passes 2 for both
  // activating and raising a star.
  if (core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent()) Helper::SkinSendReq(*agent, skinID, 1);
}

void HouseKeeperSkinDialog::SendActiveOrUp(std::int32_t skinID) {
  if (core::GameAgentBase* agent = detail_HouseKeeperSkinDialog::Agent()) Helper::SkinSendReq(*agent, skinID, 2);
}

}  // namespace home
