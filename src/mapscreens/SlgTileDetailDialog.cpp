/*
 * Shows the details of a map tile in a dialog whose content is a panel chosen at run time.
 * SlgTileDetailDialog::Assign asks the unit info for a component name, creates or reuses that
 * panel, places it and then calls Setup, which stores world and info and runs the panel's own
 * Assign. While open, the dialog listens to the store of moving units and tells the panel about
 * marches leaving or reaching the tile. The title inside a panel handles name, position, sharing
 * and marks, and follows mark events by itself. World pointers are kept raw, so the world must
 * outlive their use here.
 */
#include "mapscreens/SlgTileDetailDialog.h"

#include <algorithm>

#include "config/SlgBuff.h"
#include "config/SlgBuffTable.h"
#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "core/ObservableCollection.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/SlgMarkDialog.h"
#include "mapscreens/UnitShareTip.h"
#include "mapscreens/WorldScreenServices.h"
#include "net/messages/SlgInfoExtension.h"
#include "net/messages/SlgUnitViews.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgmark.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgTileDetailDialog {

using Movable = std::shared_ptr<pbproto::ISlgMovableUnitInfo>;
using MovableChanged = core::CollectionChanged<Movable>;

// May be null, so callers test the result before asking for data.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// A null button is ignored, so a layout may lack the control. Handlers are added rather than
// replaced: calling this twice for one button runs both actions on a tap.
void OnTap(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// A personal (0) or shared (1) mark on the tile.
int MarkPage(const worldmap::SlgMarkData* marks, std::int32_t tileIndex) {
  // A negative kind means the tile has no mark, and missing mark data is treated the same way.
  // Kinds 0 and 1 both give page 1; -1 gives page 0.
  const std::int32_t kind = marks ? marks->HadMark(tileIndex) : -1;
  return kind == 0 || kind == 1 ? 1 : 0;
}

// Opens the mark editor for `pos` and hands it the save action and the mark kind shown.
platform::Task<void> OpenMarkEditor(worldmap::SlgTilePos pos, std::function<void(const worldmap::MarkData&)> onSave,
                                    std::int32_t showState) {
  // The position and the callback are taken by value because the caller has long returned when the
  // dialog is ready. If opening yields no dialog, nothing is assigned.
  auto editor = co_await ui::UIHelper::OpenDialog<SlgMarkDialog>("SlgMarkDialog");
  if (editor) editor->Assign(pos, std::move(onSave), showState);
}

}  // namespace detail_SlgTileDetailDialog

namespace tiledetail = detail_SlgTileDetailDialog;

// ---- UnitDefenceBar, UnitResProgressBar, UnitBuffItem ----

void UnitDefenceBar::Assign(std::int64_t maxValue, std::int64_t defValue) {
  // The maximum is raised to at least 1 before the comparison below, so the cached value is the
  // clamped one. With maximum 0 and value 0 the bar runs to 1 and, as 0 is below 1, shows page 0
  // rather than the full page.
  maxValue = std::max<std::int64_t>(1, maxValue);
  // Equal values skip the redraw, so anything else that changes the bar is not put back by
  // assigning the same numbers.
  if (maxValue == _maxValue && defValue == _value) return;
  _maxValue = maxValue;
  _value = defValue;
  platform::GProgressBar* bar = Content();
  if (!bar) return;
  bar->SetMax(static_cast<double>(maxValue));
  bar->SetValue(static_cast<double>(defValue));
  worldmap::SelectPage(bar->GetController("defState"), defValue >= maxValue ? 1 : 0);
  if (auto* text = dynamic_cast<platform::GTextField*>(bar->GetChild("defValue"))) {
    // The text is a template with a "value" variable; setting the variable changes nothing on
    // screen until FlushVars.
    text->SetVar("value", std::to_string(defValue));
    text->FlushVars();
  }
}

void UnitResProgressBar::Assign(double maxValue, double value) {
  // The clamp also reaches the text: a maximum of 0 is printed as the formatted 1.
  maxValue = std::max(1.0, maxValue);
  platform::GProgressBar* bar = Content();
  if (!bar) return;
  bar->SetMax(maxValue);
  bar->SetValue(value);
  if (auto* text = dynamic_cast<platform::GTextField*>(bar->GetChild("txtValue"))) {
    text->SetText(worldmap::SlgViewHelper::FormatBurden(value) + "/" + worldmap::SlgViewHelper::FormatBurden(maxValue));
  }
}

void UnitBuffItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_icon", _icon, "GLoader");
}

// An unknown id returns early and leaves the item's earlier name and icon in place.
void UnitBuffItem::Assign(std::int32_t buffId) {
  const config::SlgBuff* row = config::SlgBuffTable::Instance().Get(buffId);
  if (!row) return;
  if (_name) _name->SetText(row->Name);
  if (_icon) _icon->SetUrl(row->Icon);
  // Must follow SetText, since the width is read from the name field. A name at x 30 that is 80
  // wide gives 30 + 80 + 20 = 130.
  if (Content() && _name) Content()->SetSize(_name->X() + _name->Width() + 20, Content()->Height());
}

// ---- UnitTileDetailTitle ----

UnitTileDetailTitle::~UnitTileDetailTitle() {
  // Covers a title destroyed without Dispose: the event manager holds a handler bound to this
  // object and would otherwise call into freed memory.
  if (_subscribed) {
    core::EventManager::UnSubscribe(
        core::EventHandler<worldmap::SlgMarkNotifyEvent>::Bind<&UnitTileDetailTitle::OnMarkNotify>(this));
  }
}

void UnitTileDetailTitle::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_hasBar", _hasBar);
  f.Controller("_hasDecorate", _hasDecorate);
  f.Controller("_mark", _mark);
  f.Controller("_c1", _c1);
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtPos", _txtPos, "GTextField");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnShare", _btnShare, "GButton");
  f.Control("_btnMark", _btnMark, "GButton");
  f.Control("_btnDecorate", _btnDecorate, "GButton");
  f.Wrap("_defenceBar", _defenceBar);
  f.Control("_shareTip", _shareTip, "UnitShareTip");
}

void UnitTileDetailTitle::InitComponent() {
  worldmap::SelectPage(_hasBar, 0);
  worldmap::SelectPage(_hasDecorate, 0);
  if (_shareTip) _shareTip->SetVisible(false);
  // Stays null without an agent; MarkPage and OnClickMark then treat the tile as unmarked.
  if (core::GameAgentBase* agent = tiledetail::Agent()) _markData = &agent->Get<worldmap::SlgMarkData>();
  // The result is kept so that Dispose and the destructor know whether there is a subscription to
  // take back.
  _subscribed = core::EventManager::Subscribe(
      core::EventHandler<worldmap::SlgMarkNotifyEvent>::Bind<&UnitTileDetailTitle::OnMarkNotify>(this));
  tiledetail::OnTap(_btnHelp, [this] {
    if (!_helpKey.empty()) ui::UIHelper::ShowHelp(_helpKey);
  });
  tiledetail::OnTap(_btnShare, [this] { OnClickShare(); });
  tiledetail::OnTap(_btnDecorate, [] { worldmap::SlgViewHelper::ShowDecorate(); });
  tiledetail::OnTap(_btnMark, [this] { OnClickMark(); });
}

// Clearing the flag lets the destructor, which runs later, skip a second unsubscribe.
void UnitTileDetailTitle::Dispose() {
  if (_subscribed) {
    core::EventManager::UnSubscribe(
        core::EventHandler<worldmap::SlgMarkNotifyEvent>::Bind<&UnitTileDetailTitle::OnMarkNotify>(this));
    _subscribed = false;
  }
  UIObjectWrap::Dispose();
}

// A null info returns before any control is touched; the share and mark buttons then do nothing,
// as they need the info. An empty help key hides the help button.
void UnitTileDetailTitle::Assign(std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info, const std::string& helpKey) {
  _info = std::move(info);
  _helpKey = helpKey;
  if (!_info) return;
  // The unit's name holds player and clan names: a markup field gets it escaped.
  const std::string name = _info->GetFullName().value_or(std::string());
  if (_txtName) {
    platform::SetPlainText(_txtName, name);
  }
  if (_txtPos) _txtPos->SetText(worldmap::SlgViewHelper::FormatPos(_info->CenterTitleIndex()));
  if (_btnHelp) _btnHelp->SetVisible(!helpKey.empty());
  RefreshMark();
  worldmap::SelectPage(_c1, 0);
}

// Page 1 is the ground layout without a unit; Assign puts page 0 back.
void UnitTileDetailTitle::AssignGround() { worldmap::SelectPage(_c1, 1); }

void UnitTileDetailTitle::SetDecorate(bool flag) { worldmap::SelectPage(_hasDecorate, flag ? 1 : 0); }

// InitComponent starts with the bar hidden and this call reveals it. A null info changes nothing,
// so it cannot be used to hide the bar again.
void UnitTileDetailTitle::SetDefence(const pbproto::ISlgDefenseInfo* info) {
  if (!info) return;
  worldmap::SelectPage(_hasBar, 1);
  if (_defenceBar) _defenceBar->Assign(info->DefenseMax(), pbproto::SlgInfoExtension::GetCurrentDefenseValue(*info));
}

void UnitTileDetailTitle::RefreshMark() {
  if (_info) worldmap::SelectPage(_mark, tiledetail::MarkPage(_markData, _info->CenterTitleIndex()));
}

// The event's content is ignored: the mark of the shown tile is looked up afresh, whichever tile
// the event was about.
void UnitTileDetailTitle::OnMarkNotify(const worldmap::SlgMarkNotifyEvent&) { RefreshMark(); }

void UnitTileDetailTitle::OnClickShare() {
  if (!_shareTip || !_info) return;
  worldmap::SlgSareParameter parameter;
  parameter.TileIndex = _info->CenterTitleIndex();
  // The name is passed on as it is, whereas the title's own text field gets it through
  // SetPlainText.
  parameter.Message = _info->GetFullName().value_or(std::string());
  _shareTip->Assign(parameter);
  _shareTip->SetVisible(true);
}

void UnitTileDetailTitle::OnClickMark() {
  if (!_info) return;
  const std::int32_t centre = _info->CenterTitleIndex();
  // The state handed to the editor is -1 in union mode. Otherwise, with a clan or union, it is the
  // tile's current mark kind, or -1 without mark data; with neither it stays 0.
  std::int32_t showState = 0;
  if (worldmap::SlgSeasonStageHelper::UseUnion()) {
    showState = -1;
  } else if (worldmap::SlgViewHelper::HaveClanOrUnion()) {
    showState = _markData ? _markData->HadMark(centre) : -1;
  }
  tiledetail::OpenMarkEditor(
      worldmap::TilePosHelper::IndexToTile(centre),
      [centre](const worldmap::MarkData& data) {
        // The callback captures just the tile index and looks the agent up again, because the
        // title or the agent may be gone by the time the player saves.
        core::GameAgentBase* agent = tiledetail::Agent();
        if (!agent) return;
        worldmap::MarkData copy = data;
        // Whether to add or edit is decided at saving time, not when the editor opened, so a mark
        // that arrived in between is edited instead of added twice.
        if (agent->Get<worldmap::SlgMarkData>().HadMark(centre) < 0) {
          worldmap::SlgMarkData::AddSlgMarkCallSer(*agent, centre, copy);
        } else {
          worldmap::SlgMarkData::EditSlgMarkCallSer(*agent, pbproto::MarkActionType::MarkActionEdit, centre, &copy);
        }
      },
      showState)
      .Forget();
}

// ---- TileDetailPanel ----

TileDetailPanel::~TileDetailPanel() { *alive_ = false; }

// The IsDisposed test keeps a second call from disposing of the title again.
void TileDetailPanel::Dispose() {
  // The title's listeners go while its controls still exist.
  if (UnitTitle && !IsDisposed()) UnitTitle->Dispose();
  GComponent::Dispose();
}

// Field binding runs here because the child controls exist once the component has been built from
// its resource; UnitTitle is filled in by it.
void TileDetailPanel::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TileDetailPanel::DescribeFields(ui::BindFieldList& f) { f.Wrap("UnitTitle", UnitTitle); }

// World and info are stored before Assign runs, so that the panel's Assign and later refreshes can
// rely on them.
void TileDetailPanel::Setup(worldmap::ISlgWorld& world, std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info) {
  World = &world;
  _info = std::move(info);
  Assign(world, _info);
}

void TileDetailPanel::OnTap(platform::GObject* button, std::function<void()> action) {
  tiledetail::OnTap(button, std::move(action));
}

worldmap::SlgData* TileDetailPanel::SlgDataNode() {
  core::GameAgentBase* agent = tiledetail::Agent();
  return agent ? &agent->Get<worldmap::SlgData>() : nullptr;
}

pbproto::CoachCostParam TileDetailPanel::CostOf(pbproto::CoachBehaviorCostType type) {
  pbproto::CoachCostParam cost;
  cost.Type = type;
  cost.DestTileIndex = 0;
  return cost;
}

// The dialog is reached through a weak pointer, so this does nothing once it is gone.
void TileDetailPanel::CloseDetail() const {
  if (auto dialog = Dialog()) dialog->Close();
}

void TileDetailPanel::RequestToRefresh() { RefreshLater().Forget(); }

platform::Task<void> TileDetailPanel::RefreshLater() {
  // The panel can be destroyed during the delay. The weak copy of its flag lives in the coroutine,
  // so it can be tested afterwards without touching the panel.
  std::weak_ptr<bool> alive = alive_;
  // The setting is in milliseconds and the delay in seconds: 1500 becomes 1.5, and a negative
  // setting becomes 0.
  co_await platform::Delay(std::max(0, data::ClientParameterFields::SlgDetailRequestDelay) / 1000.0);
  // The order matters: _info belongs to the panel and may be read once the flag has shown that the
  // panel still exists.
  if (auto a = alive.lock(); !a || !*a || !_info) co_return;
  worldmap::SlgDataHelper::RequestUnitDetailInfo(_info->TileIndex());
}

std::shared_ptr<ui::UIDialog> TileDetailPanel::Dialog() const { return _dialog.lock(); }

// Kept as a weak pointer because the dialog owns the panel; a strong one would form a cycle and
// neither would be freed.
void TileDetailPanel::SetDialog(const std::shared_ptr<SlgTileDetailDialog>& dialog) { _dialog = dialog; }

// ---- SlgTileDetailDialog ----

SlgTileDetailDialog::SlgTileDetailDialog() {
  // Without an agent this stays null and Listen does nothing for the dialog's whole life.
  if (core::GameAgentBase* agent = tiledetail::Agent()) _slgData = &agent->Get<worldmap::SlgData>();
}

// Listening is stopped here too, in case the dialog is destroyed without OnClose; after a normal
// close the call returns at once.
SlgTileDetailDialog::~SlgTileDetailDialog() {
  Listen(false);
  DropPanel();
}

void SlgTileDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_btnBack", _btnBack, "GButton");
  UIDialog::DescribeFields(f);
}

void SlgTileDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  // The shared pointer is made at the tap. Capturing one in the handler would make the dialog's
  // own button keep the dialog alive.
  tiledetail::OnTap(_btnBack, [this] { ui::UIDialogManager::Instance().Close(shared_from_this()); });
}

void SlgTileDetailDialog::OnOpen() {
  UIDialog::OnOpen();
  Listen(true);
}

void SlgTileDetailDialog::OnClose() {
  UIDialog::OnClose();
  Listen(false);
  // The selection mark goes with the dialog.
  if (_world) {
    // There may be no selected tile, and _world is null until the first Assign, so both are
    // checked.
    if (auto* selected = _world->Context().GetGroup<worldmap::SelectedTileEntity>().GetSingleEntity()) selected->Destroy();
  }
}

void SlgTileDetailDialog::OnClickMask() { ui::UIDialogManager::Instance().Close(shared_from_this()); }

void SlgTileDetailDialog::OnUpdate() {
  if (_panel) _panel->OnUpdate();
}

void SlgTileDetailDialog::Listen(bool on) {
  // A repeated call with the same state returns here, which keeps the handlers from being added
  // twice.
  if (!_slgData || on == _listening) return;
  _listening = on;
  auto& added = _slgData->MovableUnitsStore.ElementAddedEvent();
  auto& removed = _slgData->MovableUnitsStore.ElementRemovedEvent();
  // The same method and object are bound for adding and for removing, so that Remove finds the
  // handler that Add registered.
  const auto onAdded = tiledetail::MovableChanged::Bind<&SlgTileDetailDialog::OnMovableAdded>(this);
  const auto onRemoved = tiledetail::MovableChanged::Bind<&SlgTileDetailDialog::OnMovableRemoved>(this);
  if (on) {
    added.Add(onAdded);
    removed.Add(onRemoved);
  } else {
    added.Remove(onAdded);
    removed.Remove(onRemoved);
  }
}

// A march that appears and starts at the shown tile's occupant counts as a departure. Other kinds
// of moving unit fail the cast and are skipped, as is everything while ground is shown, since
// _info is then null.
void SlgTileDetailDialog::OnMovableAdded(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unit) {
  const auto* march = dynamic_cast<const pbproto::SlgCoachInfoNotify*>(unit.get());
  if (!march || !_world || !_info || !_panel) return;
  if (worldmap::TileHelper::IsSameOccupant(*_world, march->StartTileIndex, _info->TileIndex())) _panel->OnCoachDepart();
}

// The mirror case uses the target tile: a march leaving the store counts as arrived, whatever the
// reason for its removal.
void SlgTileDetailDialog::OnMovableRemoved(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unit) {
  const auto* march = dynamic_cast<const pbproto::SlgCoachInfoNotify*>(unit.get());
  if (!march || !_world || !_info || !_panel) return;
  if (worldmap::TileHelper::IsSameOccupant(*_world, march->TargetTileIndex, _info->TileIndex())) _panel->OnCoachArrive();
}

void SlgTileDetailDialog::DropPanel() {
  if (!_panel) return;
  // Disposal comes before the release, because dropping this pointer alone would leave the panel
  // attached to _widget as a child.
  _panel->Dispose();
  _panel.reset();
}

// Expects the old panel to be dropped already, as _panel is overwritten. On failure _panel is null
// and the caller must stop.
bool SlgTileDetailDialog::CreatePanel(const std::string& name) {
  std::shared_ptr<platform::GObject> created = platform::UIPackage::CreateObject(PackageName, name);
  _panel = std::dynamic_pointer_cast<TileDetailPanel>(created);
  if (!_panel) {
    // An object of another type was still created, so it is disposed of here instead of being left
    // without an owner.
    if (created) created->Dispose();
    return false;
  }
  return true;
}

void SlgTileDetailDialog::PlacePanel() {
  if (!_panel) return;
  if (_widget) {
    _widget->SetSize(_panel->Width(), _panel->Height());
    // The widget's origin goes to the middle of the bottom edge: a content of 750 by 1334 puts it
    // at (375, 1334).
    if (Content) _widget->SetXY(Content->Width() * 0.5f, Content->Height());
    // A reused panel is already a child and is not added again.
    if (_panel->Parent() != _widget) _widget->AddChild(_panel);
  }
  _panel->SetXY(0, 0);
  // Set before Setup or AssignGround runs, so a panel can already reach its dialog from there.
  _panel->SetDialog(std::static_pointer_cast<SlgTileDetailDialog>(shared_from_this()));
}

void SlgTileDetailDialog::Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  _world = &world;
  _info = info;
  // A null info leaves the present panel as it is, but the march handlers go quiet because _info
  // is now null.
  if (!info) return;
  const std::string name = info->GetDetailPanelName();
  // A panel of the same component is reused.
  if (_panel && _panel->ResourceURL() != std::string("ui://") + PackageName + "/" + name) DropPanel();
  if (!_panel && !CreatePanel(name)) return;
  PlacePanel();
  _panel->Setup(world, info);
}

void SlgTileDetailDialog::Assign(worldmap::ISlgWorld& world) {
  _world = &world;
  // Clearing the info stops march events from reaching the ground panel. Unlike the other
  // overload, this one rebuilds the panel on every call.
  _info.reset();
  DropPanel();
  if (!CreatePanel(EmptyPanelName)) return;
  PlacePanel();
  _panel->AssignGround(world);
}

// ---- SlgInstructionsDialog ----

void SlgInstructionsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnQuestion", _btnQuestion, "GButton");
  f.Controller("_state", _state);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void SlgInstructionsDialog::InitComponent() {
  UIDialog::InitComponent();
  tiledetail::OnTap(_backBtn, [this] { ui::UIDialogManager::Instance().Close(shared_from_this()); });
  tiledetail::OnTap(_btnQuestion, [this] { ui::UIHelper::ShowHelp(*this); });
  // Page 1 is chosen in union mode; otherwise the controller keeps the page set in the resource.
  if (worldmap::SlgSeasonStageHelper::UseUnion()) worldmap::SelectPage(_state, 1);
}

void SlgInstructionsDialog::OnClickMask() { ui::UIDialogManager::Instance().Close(shared_from_this()); }

}  // namespace mapscreens
