/*
 * Shows the camp skin select and detail screens and previews skins on the map. In the select
 * screen, Assign or ResetSkin settles which building or set is shown, InitData derives the skin
 * list and the selection, and RefreshUI draws from those. Previews are written into copies of the
 * camp and building records that the dialog owns, so the player's own data stays as the server
 * sent it. Buttons send requests through CampSkinHelper, and OnUpdate redraws once the changed
 * data arrives. The detail screen fills itself once in OnShow, after WaitReady has loaded its
 * tables.
 */
#include "camp/skins/CampSkinScreens.h"

#include <any>

#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgCampSkinData.h"
#include "camp/scene/SLBWorld.h"
#include "camp/skins/CampSkinHelper.h"
#include "camp/skins/CampSkinServices.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/Camp.h"
#include "config/CampSkinCollectTable.h"
#include "config/CampSkinTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "hero/ui/SkinScreens.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace camp {

namespace detail_CampSkinScreens {

// May be null; the callers check for that and go on without player data.
core::GameAgentBase* SkinAgent() { return core::GameAgentBase::Default(); }

// The copy of the id's record kept in `copies`, made or brought up to date from `live` in place,
// so that the pointer the world holds stays valid.
template <class Record>
const Record* KeepCopy(std::map<std::int32_t, std::unique_ptr<Record>>& copies, std::int32_t id, const Record* live) {
  // Without a live record the answer is null, even if an older copy is still in the map.
  if (!live) return nullptr;
  std::unique_ptr<Record>& slot = copies[id];
  // Assigning into the existing object keeps its address. It also overwrites a preview skin that
  // ShowSkin put into the copy earlier.
  if (slot) {
    *slot = *live;
  } else {
    slot = std::make_unique<Record>(*live);
  }
  return slot.get();
}

}  // namespace detail_CampSkinScreens

// ---- CampSkinSelectItem ----

void CampSkinSelectItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_wear", _wear);
  f.Controller("_state", _state);
  f.Controller("_rank", _rank);
  f.Controller("_select", _select);
  f.Controller("_redDot", _redDot);
  f.Control("_name", _name);
  f.Control("_skinDesc", _skinDesc);
  f.Control("_icon", _icon);
}

// For an id without a table row only _skinId changes, and the cell keeps what it showed before.
void CampSkinSelectItem::Assign(std::int32_t skinId, bool isSelect) {
  _skinId = skinId;
  const config::CampSkin* skin = config::CampSkinTable::Instance().Get(skinId);
  if (!skin) return;
  _isSuit = false;
  if (_name) _name->SetText(skin->Name);
  if (_skinDesc) _skinDesc->SetText(skin->Desc);
  platform::uitk::SelectPage(_rank, skin->Quality);
  if (_icon) ui::UIHelper::LoadModelObject(_icon, skin->Icon);
  platform::uitk::SelectPage(_wear, CampSkinHelper::InSkinWear(skinId) ? 1 : 0);
  // Page 0 is the active look here, the reverse of the other two-page controllers in this cell,
  // where 1 means yes.
  platform::uitk::SelectPage(_state, CampSkinHelper::InActive(skinId) ? 0 : 1);
  platform::uitk::SelectPage(_redDot, CampSkinHelper::CanActive(skinId) ? 1 : 0);
  platform::uitk::SelectPage(_select, isSelect ? 1 : 0);
  _model = skin->Model;
}

// Works from the id kept by the last Assign, so the dot can follow a change in the bag without
// drawing the whole cell again.
void CampSkinSelectItem::RefreshRedDot() { platform::uitk::SelectPage(_redDot, CampSkinHelper::CanActive(_skinId) ? 1 : 0); }

// ---- CampSkinSelectDialog ----

CampSkinSelectDialog::CampSkinSelectDialog() = default;

CampSkinSelectDialog::~CampSkinSelectDialog() = default;

void CampSkinSelectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_conSt", _conSt);
  f.Controller("_c1", _c1);
  f.Control("_previewBtn", _previewBtn);
  f.Control("_getPathBtn", _getPathBtn);
  f.Control("_activeBtn", _activeBtn);
  f.Control("_backBtn", _backBtn);
  f.Control("_downBtn", _downBtn);
  f.Control("_upBtn", _upBtn);
  f.Control("_saveBtn", _saveBtn);
  f.Control("_leftBtn", _leftBtn);
  f.Control("_rightBtn", _rightBtn);
  f.Control("_skinList", _skinList);
  f.Control("_desc", _desc);
  f.Control("_skinNum", _skinNum);
  f.Wrap("_request", _request);
  f.Control("_widget", _widget);
  SLBVisitorBaseDialog::DescribeFields(f);
}

// InitData reads the skin table without waiting, so the table has to be loaded before Assign runs.
platform::Task<bool> CampSkinSelectDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampSkinTable>();
  co_await WaitGrid();
  co_return true;
}

void CampSkinSelectDialog::InitComponent() {
  SLBVisitorBaseDialog::InitComponent();
  // Binds again with _widget as the root, for controls that sit inside it. This must come before
  // the click handlers are added, because a button that is still null is skipped and would stay
  // dead.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // Wraps a plain action as a click handler and tolerates a button the layout lacks. The actions
  // capture the dialog, so they are valid only while it lives.
  auto on = [](platform::GButton* button, std::function<void()> action) {
    if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
  };
  on(_previewBtn, [this] { ClickPreview(); });
  on(_getPathBtn, [this] { ClickGetPath(); });
  on(_activeBtn, [this] { ClickActive(); });
  on(_backBtn, [this] { Close(); });
  on(_downBtn, [this] { ClickDown(); });
  on(_upBtn, [this] { ClickUp(); });
  on(_saveBtn, [this] { ClickSave(); });
  on(_leftBtn, [this] { ClickLeft(); });
  on(_rightBtn, [this] { ClickRight(); });
  if (_skinList) {
    // Must be in place before RefreshUI sets the item count, since the cells are filled through
    // RenderItem.
    _skinList->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
    _skinList->OnClickItem().Add([this](platform::EventContext& context) { ClickItem(context); });
  }
}

void CampSkinSelectDialog::InitHudPanel() {
  SLBVisitorBaseDialog::InitHudPanel();
  // The returned handle is kept because OnRefresh and OnClose need it to remove this handler
  // again.
  if (_panel) onClickHandler_ = _panel->AddOnClick([this](SLBHUDBaseItem* item) { OnClickBuild(item); });
}

// Returns the dialog's own copy, which can be changed for a preview without touching the player's
// data. A call brings the copy up to date from the live record, so a previewed skin in it is lost.
const pbproto::CampInfo* CampSkinSelectDialog::GetCampInfo(std::int32_t id) {
  core::GameAgentBase* agent = detail_CampSkinScreens::SkinAgent();
  return detail_CampSkinScreens::KeepCopy(campCopies_, id, agent ? SlgBuildingHelper::GetCampInfo(*agent, id) : nullptr);
}

// Asks the live record directly and makes no copy, so unlike GetCampInfo it leaves a running
// preview alone.
bool CampSkinSelectDialog::HasCampInfo(std::int32_t id) {
  core::GameAgentBase* agent = detail_CampSkinScreens::SkinAgent();
  return agent && SlgBuildingHelper::GetCampInfo(*agent, id) != nullptr;
}

// The home building side of GetCampInfo, with the same rules for the copy.
const pbproto::BuildingInfo* CampSkinSelectDialog::GetBuildingInfo(std::int32_t id) {
  return detail_CampSkinScreens::KeepCopy(homeCopies_, id, CampSkinServices::HomeRecord(id));
}

void CampSkinSelectDialog::Assign(CampSkinParam skinParam) {
  const bool setMode = skinParam.suit >= 1;
  // Page 0 serves a single building, and also set 1 when at least two sets exist. Set 2, or set 1
  // as the only set, gets page 1.
  const int page = !setMode ? 0 : (skinParam.suit == 1 && CampSkinHelper::SuitAmount() >= 2 ? 0 : 1);
  platform::uitk::SelectPage(_c1, page);
  SetSkinParam(skinParam);
  // Read after SetSkinParam, which may have filled in a campId for a set; the raw argument can
  // still hold 0 there.
  _pointToCampID = _skinParam.campId;
  Init();
  InitData();
  Refresh();
}

// Gives a set a place on the map by taking the group of its first skin. If set 2 holds 503 and
// 504, and 503 belongs to group 200, then {0, 2} becomes {200, 2}. A campId that is already given
// is kept, and an empty set leaves it at 0.
void CampSkinSelectDialog::SetSkinParam(CampSkinParam param) {
  _skinParam = param;
  if (_skinParam.campId != 0) return;
  const std::vector<std::int32_t> skins = CampSkinHelper::GetAllSkinsInSet(_skinParam.suit);
  if (!skins.empty()) _skinParam.campId = CampSkinHelper::GetCampIdBySkinId(skins.front());
}

// Switches an open screen to another building or set. It repeats the data steps of Assign without
// Init, and moves the view to the resolved campId rather than the one passed in.
void CampSkinSelectDialog::ResetSkin(CampSkinParam param) {
  SetSkinParam(param);
  InitData();
  RefreshUI();
  PointToID(_skinParam.campId);
}

void CampSkinSelectDialog::InitData() {
  if (SetMode()) {
    _skins = config::CampSkinTable::Instance().GetSkinsByCollectId(_skinParam.suit);
  } else {
    // The table gives null for an id without skins, which becomes an empty list here.
    const std::vector<std::int32_t>* skins = config::CampSkinTable::Instance().GetSkinsByCampId(_skinParam.campId);
    _skins = skins ? *skins : std::vector<std::int32_t>{};
  }
  if (!_skins.empty()) {
    core::GameAgentBase* agent = detail_CampSkinScreens::SkinAgent();
    // A building starts with the skin it wears selected. A set starts with none, because its skins
    // belong to different places.
    _selectSkin = SetMode() || !agent ? 0 : CampSkinHelper::GetCampSkinId(*agent, _skinParam.campId);
  }
  platform::uitk::SelectPage(_state, 0);
}

void CampSkinSelectDialog::OnRefresh() {
  // The panel loses its subscribers whenever the screen hides: taps come back with the screen.
  if (_panel) {
    // Removing first keeps a tap from being handled twice when the panel still has the old
    // handler.
    _panel->RemoveOnClick(onClickHandler_);
    onClickHandler_ = _panel->AddOnClick([this](SLBHUDBaseItem* item) { OnClickBuild(item); });
  }
  RefreshUI();
}

// Redraws from _skins, _selectSkin and _skinParam without changing them, so it can be called after
// a tap or a server update and the selection stays.
void CampSkinSelectDialog::RefreshUI() {
  if (_skinList) _skinList->SetNumItems(static_cast<int>(_skins.size()));
  RefreshBtnArea();
  RefreshRequestConsume();
  if (_desc) {
    if (SetMode()) {
      if (const auto* set = config::CampSkinCollectTable::Instance().Get(_skinParam.suit)) _desc->SetText(set->Name);
    } else {
      // The id is tried in both tables. If both had it, the home building's name would stand, as
      // it is written last.
      if (const auto* camp = config::CampTable::Instance().Get(_skinParam.campId)) _desc->SetText(camp->Name);
      if (const auto* home = config::BuildingTable::Instance().Get(_skinParam.campId)) _desc->SetText(home->Name);
    }
  }
  if (_skinNum) {
    // Active skins against the number listed: a set of two skins with one active passes 1 and 2 to
    // the text.
    const std::int32_t active =
        SetMode() ? CampSkinHelper::CollestActiveNum(_skinParam.suit) : CampSkinHelper::CampActiveNum(_skinParam.campId);
    _skinNum->SetText(player::UITextHelper::GetStr("SkinNum", active, static_cast<std::int32_t>(_skins.size())));
  }
  RefreshRedDot();
}

// Picks the button layout: pages 0 to 3 belong to a set, 4 to 7 to a single building. An inactive
// skin whose unlock item is held gives 1 or 4, and without the item 3 or 6. With no skin selected
// it is 0 or 7.
void CampSkinSelectDialog::RefreshBtnArea() {
  int page = 0;
  if (_selectSkin == 0) {
    page = SetMode() ? 0 : 7;
  } else if (CampSkinHelper::InActive(_selectSkin)) {
    page = SetMode() ? 2 : 5;
  } else if (CampSkinHelper::CanActive(_selectSkin)) {
    page = SetMode() ? 1 : 4;
  } else {
    page = SetMode() ? 3 : 6;
  }
  platform::uitk::SelectPage(_conSt, page);
}

void CampSkinSelectDialog::RefreshRequestConsume() {
  if (_selectSkin == 0 || !_request) return;
  const config::CampSkin* skin = config::CampSkinTable::Instance().Get(_selectSkin);
  // Request must hold an item id and a count. A default skin has no price to show, and on this
  // return the widget keeps its last content.
  if (!skin || skin->IsDefault == 1 || skin->Request.size() < 2) return;
  core::GameAgentBase* agent = detail_CampSkinScreens::SkinAgent();
  const pbproto::ItemInfo* held = agent ? item::ItemHelper::GetInfo(*agent, skin->Request[0]) : nullptr;
  // For a Request of 9001 and 3 with one item in the bag, this shows item 9001 with 3 needed and 1
  // held. An item that is not in the bag counts as 0.
  _request->SetShowItem(skin->Request[0], skin->Request[1], held ? held->Num : 0, false, true);
}

// Walks the cells that exist now rather than _skins. A cell knows its own skin id, so its position
// in the list does not matter.
void CampSkinSelectDialog::RefreshRedDot() {
  if (!_skinList) return;
  for (int i = 0; i < _skinList->NumChildren(); ++i) {
    if (auto* item = dynamic_cast<CampSkinSelectItem*>(_skinList->GetChildAt(i))) item->RefreshRedDot();
  }
}

void CampSkinSelectDialog::RenderItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<CampSkinSelectItem*>(item);
  // Guards against a cell of another class and against an index that no longer fits _skins.
  if (!cell || index < 0 || index >= static_cast<int>(_skins.size())) return;
  const std::int32_t skin = _skins[static_cast<std::size_t>(index)];
  cell->Assign(skin, skin == _selectSkin);
}

void CampSkinSelectDialog::ClickItem(platform::EventContext& context) {
  // The list passes the clicked index as an int in the event data; the pointer form of any_cast
  // gives null for another type instead of throwing.
  const auto* index = std::any_cast<int>(&context.data);
  if (!index || *index < 0 || *index >= static_cast<int>(_skins.size())) return;
  const std::int32_t skin = _skins[static_cast<std::size_t>(*index)];
  _selectSkin = skin;
  const std::int32_t buildID = CampSkinHelper::GetCampIdBySkinId(skin);
  // The suit is kept, so picking a skin inside a set moves the map to its building but stays in
  // set mode.
  _skinParam = CampSkinParam{buildID, _skinParam.suit};
  PointToID(buildID);
  // Earlier previews must be taken off before the new one goes on. The other way round, the clear
  // would also reset the skin just shown.
  ClearFakeDecorateCampSkin();
  FakeDecorateCampSkin(buildID, skin);
  RefreshUI();
}

// Only sends the request. The buttons change later, when OnUpdate sees the skin data marked dirty.
void CampSkinSelectDialog::ClickActive() { CampSkinHelper::ActiveCampSkin(_selectSkin); }

// Sends the choice and puts the skin on the map copy at once, without waiting for the server's
// answer.
void CampSkinSelectDialog::ClickSave() {
  CampSkinHelper::SetSkin(_skinParam.campId, _selectSkin);
  FakeDecorateCampSkin(_skinParam.campId, _selectSkin);
  RefreshUI();
}

// Dresses the map in the whole set. The places are noted in _fakeSkins, so the next ClickItem
// takes these skins off again.
void CampSkinSelectDialog::ClickPreview() { FakeDecorateCampSkin(CampSkinHelper::GetAllSkinsInSet(_skinParam.suit)); }

void CampSkinSelectDialog::ClickGetPath() {
  const config::CampSkin* skin = _selectSkin != 0 ? config::CampSkinTable::Instance().Get(_selectSkin) : nullptr;
  core::GameAgentBase* agent = detail_CampSkinScreens::SkinAgent();
  if (!skin || skin->Request.empty() || !agent) return;
  // The first Request entry is the item id, so this opens the places where the unlock item can be
  // obtained. The task is not awaited.
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, skin->Request[0], 0).Forget();
}

void CampSkinSelectDialog::ClickUp() {
  platform::uitk::SelectPage(_state, 0);
  for (platform::GButton* arrow : {_leftBtn, _rightBtn}) {
    if (arrow) arrow->SetVisible(true);
  }
}

// Page 1 goes with hidden arrows, so the screen cannot be switched sideways until ClickUp shows
// them again.
void CampSkinSelectDialog::ClickDown() {
  platform::uitk::SelectPage(_state, 1);
  for (platform::GButton* arrow : {_leftBtn, _rightBtn}) {
    if (arrow) arrow->SetVisible(false);
  }
}

// The neighbours wrap round at the ends of their list: with buildings 1, 2 and 99, going left from
// 1 leads to 99.
void CampSkinSelectDialog::ClickLeft() { ResetSkin(CampSkinHelper::GetLeftSkinParam(_skinParam)); }

void CampSkinSelectDialog::ClickRight() { ResetSkin(CampSkinHelper::GetRightSkinParam(_skinParam)); }

void CampSkinSelectDialog::OnClickBuild(SLBHUDBaseItem* item) {
  if (!item || !item->Config) return;
  const std::int32_t id = item->Config->GetID();
  // Ids up to 99 are home buildings; a tap on a camp does nothing here. The zero suit also takes
  // the screen out of set mode.
  if (id <= 99) ResetSkin(CampSkinParam{id, 0});
}

// Shows a skin on the map through the dialog's copy of the record. Without a world or a record it
// does nothing.
void CampSkinSelectDialog::ShowSkin(std::int32_t cfgId, std::int32_t skinId) {
  if (!_world) return;
  if (cfgId > 99) {
    // Called for its effect too: it makes or refreshes the copy, so the other fields are current
    // and at() below is sure to find the entry.
    if (!GetCampInfo(cfgId)) return;
    pbproto::CampInfo& copy = *campCopies_.at(cfgId);
    copy.Skin = skinId;
    // The world is given a pointer into campCopies_. The record is held by unique_ptr, so its
    // address survives later inserts into the map.
    _world->UptCampInfo(&copy);
  } else {
    if (!GetBuildingInfo(cfgId)) return;
    pbproto::BuildingInfo& copy = *homeCopies_.at(cfgId);
    copy.SetSkin(skinId);
    _world->UptBuildingInfo(&copy);
  }
}

void CampSkinSelectDialog::FakeDecorateCampSkin(std::int32_t cfgId, std::int32_t skinId) {
  // Noted before anything is shown, and repeats are allowed; clearing then resets the same id
  // twice with the same result.
  _fakeSkins.push_back(cfgId);
  ShowSkin(cfgId, skinId);
}

// Places a skin by the group in its row and skips ids without a row. If two skins of the list
// share a group, the later one is what stays visible.
void CampSkinSelectDialog::FakeDecorateCampSkin(const std::vector<std::int32_t>& skins) {
  for (std::int32_t skin : skins) {
    const config::CampSkin* row = config::CampSkinTable::Instance().Get(skin);
    if (row) FakeDecorateCampSkin(row->CampSkinGroup, skin);
  }
}

void CampSkinSelectDialog::ClearFakeDecorateCampSkin() {
  // Skin 0 stands for no skin. Only the copies are changed, and no request goes to the server.
  for (std::int32_t id : _fakeSkins) ShowSkin(id, 0);
  _fakeSkins.clear();
}

void CampSkinSelectDialog::OnUpdate() {
  SLBVisitorBaseDialog::OnUpdate();
  core::GameAgentBase* agent = detail_CampSkinScreens::SkinAgent();
  if (!agent || !HasInfo()) return;
  const auto& homeChanged = CampSkinServices::Get().homeBuildingsChanged;
  // The callback may be unset, so it is tested before the call. It is not asked when one of the
  // first two data sets is already dirty.
  if (agent->Get<SlgBLevelData>().IsDirty() || agent->Get<SlgCampSkinData>().IsDirty() || (homeChanged && homeChanged())) {
    // Only the drawing is renewed. InitData is not run again, so a server update does not throw
    // away the player's selection.
    RefreshUI();
  }
}

// Just forgets which places were previewed, so a later clear has nothing to reset; the map itself
// is not touched here.
void CampSkinSelectDialog::RefreshToTrueWorld() { _fakeSkins.clear(); }

void CampSkinSelectDialog::OnClose() {
  SLBVisitorBaseDialog::OnClose();
  // The handler captures this dialog, so it must be off the panel before the dialog is gone.
  if (_panel) _panel->RemoveOnClick(onClickHandler_);
  CampDialogs::Open("CampDecorateDialog").Forget();
}

// ---- CampSkinDetailDialog ----

void CampSkinDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_skinIcon", _skinIcon);
  f.Control("_quality", _quality);
  f.Control("_sameSetListBnt", _sameSetListBnt);
  f.Control("_sameSetList", _sameSetList);
  f.Control("_skinName", _skinName);
  f.Control("_additionList", _additionList);
  f.Control("_backBtn", _backBtn);
  UIDialog::DescribeFields(f);
}

// An argument that is missing or not an int32 leaves id 0, which OnShow then looks up like any
// other id.
void CampSkinDetailDialog::OnCreate(const Args& args) {
  const auto* id = std::any_cast<std::int32_t>(&args);
  _skinId = id ? *id : 0;
}

// The fill steps run from OnShow without waiting, so their tables have to be loaded before the
// dialog is shown.
platform::Task<bool> CampSkinDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampSkinTable>();
  co_await data::TableHelper::LoadTable<config::CampSkinCollectTable>();
  co_await data::TableHelper::LoadTable<config::ItemTable>();
  co_await data::TableHelper::LoadTable<config::AdditionAttrTypeTable>();
  co_return true;
}

void CampSkinDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_sameSetListBnt) {
    _sameSetListBnt->OnClick().Add([this](platform::EventContext&) {
      // The controller is looked up in OnShow, so a click before that has no effect. Afterwards a
      // click switches between pages 0 and 1.
      if (_listShowController) _listShowController->SetSelectedIndex(_listShowController->SelectedIndex() == 0 ? 1 : 0);
    });
  }
  if (_additionList) {
    // Reads _attrs at the time a cell is drawn, so FillAttrs must fill the vector before it sets
    // the item count.
    _additionList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<hero::Unit_SkinInfoCell*>(item);
      if (cell && index >= 0 && index < static_cast<int>(_attrs.size())) {
        cell->Assign(_attrs[static_cast<std::size_t>(index)].first, _attrs[static_cast<std::size_t>(index)].second);
      }
    });
  }
}

void CampSkinDetailDialog::OnShow() {
  UIDialog::OnShow();
  if (!HasOpenArgument()) return;  // refused by the stack before its first step
  const config::CampSkin* skin = config::CampSkinTable::Instance().Get(_skinId);
  // An unknown id is logged and the dialog stays open with nothing filled in.
  if (!skin) {
    core::Log::Error("[CampSkinDetailDialog] no camp skin " + std::to_string(_skinId));
    return;
  }
  if (_skinName) _skinName->SetText(skin->Name);
  if (_skinIcon) ui::UIHelper::LoadModelObject(_skinIcon, skin->Icon);
  if (_quality) platform::uitk::SelectPage(_quality->GetController("quality"), skin->Quality);
  if (_widget) _listShowController = _widget->GetController("listShowController");
  FillAttrs();
  FillSameSet();
}

void CampSkinDetailDialog::FillAttrs() {
  // Cleared first so that showing the dialog again does not double the rows.
  _attrs.clear();
  const config::CampSkin* skin = config::CampSkinTable::Instance().Get(_skinId);
  if (!skin) return;
  const std::vector<double>& list = skin->AdditionList;
  // AdditionList is flat, a type followed by its value: {3, 0.5, 7, 10} gives two rows, type 3
  // with 0.5 and type 7 with 10. A last entry without a partner is dropped. Testing k + 1 also
  // copes with an empty list, where size() - 1 would wrap round.
  for (std::size_t k = 0; k + 1 < list.size(); k += 2) {
    const auto type = static_cast<std::int32_t>(list[k]);
    _attrs.emplace_back(player::UITextHelper::GetAttrName(type, false), player::UITextHelper::GetAttrValue(type, list[k + 1]));
  }
  if (_additionList) _additionList->SetNumItems(static_cast<int>(_attrs.size()));
}

void CampSkinDetailDialog::FillSameSet() {
  const config::CampSkin* skin = config::CampSkinTable::Instance().Get(_skinId);
  if (!skin || !_sameSetList) return;
  const config::CampSkinCollect* set = config::CampSkinCollectTable::Instance().Get(skin->CollectID);
  core::GameAgentBase* agent = detail_CampSkinScreens::SkinAgent();
  int active = 0;
  if (agent) {
    for (const pbproto::CampSkinInfo& info : agent->Get<SlgCampSkinData>().SlgCampSkinDatas) {
      const config::CampSkin* row = config::CampSkinTable::Instance().Get(info.CampSkinId);
      // An active skin counts only if it has a row in the same set. Without an agent the count
      // stays 0.
      if (info.IsActive && row && row->CollectID == skin->CollectID) ++active;
    }
  }
  if (auto* name = dynamic_cast<platform::GTextField*>(_sameSetList->GetChild("setName")); name && set) {
    // The total comes from the set's own row, not from counting its skins: two active skins with a
    // ContainSkinNum of 2 add "(2/2)" to the name.
    name->SetText(set->Name + "(" + std::to_string(active) + "/" + std::to_string(set->ContainSkinNum) + ")");
  }
  auto* list = dynamic_cast<platform::GComponent*>(_sameSetList->GetChild("list"));
  if (!list) return;
  // Drops the cells of an earlier call, as the loop below adds a fresh one for each skin of the
  // set.
  list->RemoveChildren();
  for (const config::CampSkin* member : config::CampSkinTable::Instance().GetValue(skin->CollectID)) {
    auto cell =
        std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("SlbSkin", "Unit_CampSkinItem"));
    if (!cell) continue;
    if (auto* frame = dynamic_cast<platform::GComponent*>(cell->GetChild("icon"))) {
      auto* loader = dynamic_cast<platform::GLoader*>(frame->GetChild("icon"));
      // The icon is that of the item whose id equals the skin's own id, not of the unlock item in
      // Request. Without such an item the loader is left as created.
      const config::Item* item = config::ItemTable::Instance().Get(member->ID);
      if (loader && item) loader->SetUrl(item->Icon);
    }
    // Here page 1 is the active look, while CampSkinSelectItem uses page 0 for it.
    platform::uitk::SelectPage(cell->GetController("state"), CampSkinHelper::InActive(member->ID) ? 1 : 0);
    list->AddChild(cell);
  }
}

// Ties the layout components to their C++ classes. It has to run before the screens create cells:
// otherwise the dynamic_casts in the list renderers give null and the cells stay unfilled.
void RegisterCampSkinScreens() {
  platform::UIObjectFactory::SetPackageItemExtension(CampSkinSelectItem::ComponentUrl,
                                                     [] { return std::make_shared<CampSkinSelectItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://SlbSkin/Unit_SkinInfoCell",
                                                     [] { return std::make_shared<hero::Unit_SkinInfoCell>(); });
}

}  // namespace camp
