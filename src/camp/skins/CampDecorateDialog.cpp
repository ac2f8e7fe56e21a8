/*
 * Drives the decorate screen: a paged list of skin sets or buildings, a bonus popup and a red dot
 * on one tab. WaitReady loads tables, InitComponent binds controls and handlers, and OnShow
 * restores the last page and calls Refresh, as the toggle and a page change do. Refresh stores the
 * ids for the current page, then sets the list's item count; RenderItem turns an index back into
 * an id and hands it to a cell. The ids must therefore be stored before the count is set. Cells
 * keep their own id and type, which Click uses to build the parameter for the select screen.
 */
#include "camp/skins/CampDecorateDialog.h"

#include "camp/base/SLBDialog.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgCampSkinData.h"
#include "camp/skins/CampSkinHelper.h"
#include "camp/skins/CampSkinServices.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/CampSkinCollectTable.h"
#include "config/CampSkinTable.h"
#include "config/ISLBConfig.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/CampSkins.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace camp {

namespace detail_CampDecorateDialog {

// Builds the "owned/total" label, so 2 and 5 give "2/5".
std::string HaveText(std::int32_t have, std::int32_t all) { return std::to_string(have) + "/" + std::to_string(all); }

}  // namespace detail_CampDecorateDialog

// ---- CampDecorateTips ----

void CampDecorateTips::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_tipsType", _tipsType);
  f.Control("_additionTips", _additionTips);
}

// The index picks the popup's layout page: RefreshAdditionTips passes 0 when there is text and 1
// when there is none.
void CampDecorateTips::Assgin(const std::string& desc, int index) {
  if (_additionTips) _additionTips->SetText(desc);
  platform::uitk::SelectPage(_tipsType, index);
}

// ---- CampSkinSetItem ----

void CampSkinSetItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Attached once per cell here, not in the Assign methods, so filling the same cell again does
  // not add a second handler. Click reads the cell's fields at tap time and so follows its latest
  // content.
  OnClick().Add([this](platform::EventContext&) { Click(); });
}

void CampSkinSetItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_lockType", _lockType);
  f.Controller("_redDot", _redDot);
  f.Controller("_activeController", _activeController);
  f.Controller("_typeController", _typeController);
  f.Control("_icon", _icon);
  f.Control("_name", _name);
  f.Control("_have", _have);
  f.Control("_description", _description);
  f.Control("_lockText", _lockText);
  f.Control("_quality", _quality);
}

void CampSkinSetItem::AssignSuit(std::int32_t collectId) {
  const config::CampSkinCollect* set = config::CampSkinCollectTable::Instance().Get(collectId);
  // An unknown set id leaves the cell exactly as it was.
  if (!set) return;
  // Sets are never locked. Both the flag and the page are reset, because a cell that showed a
  // locked building before would otherwise still ignore taps.
  _isLock = false;
  platform::uitk::SelectPage(_lockType, 0);
  _type = CampDecorateItemType::Set;
  _skinSetId = collectId;
  _haveNum = CampSkinHelper::CollestActiveNum(collectId);
  platform::uitk::SelectPage(_typeController, 0);
  if (_name) _name->SetText(set->Name);
  if (_description) _description->SetText(set->Desc);
  if (_icon) ui::UIHelper::LoadModelObject(_icon, set->Icon);
  if (_have) _have->SetText(detail_CampDecorateDialog::HaveText(_haveNum, set->ContainSkinNum));
  if (_quality) platform::uitk::SelectPage(_quality->GetController("rank"), set->Quality);
  // Must come after _skinSetId and _haveNum are stored, since the method works from those two
  // fields.
  AssignSetActive();
}

// Marks the set complete when the active count equals the configured ContainSkinNum: 3 of 3
// selects page 1, 2 of 3 selects page 0. A missing row also gives page 0.
void CampSkinSetItem::AssignSetActive() {
  const config::CampSkinCollect* set = config::CampSkinCollectTable::Instance().Get(_skinSetId);
  platform::uitk::SelectPage(_activeController, set && _haveNum == set->ContainSkinNum ? 1 : 0);
}

void CampSkinSetItem::AssignCamp(std::int32_t skinGroup) {
  _skinId = skinGroup;
  const config::ISLBConfig* row = CampSkinHelper::GetCampSkinConfig(skinGroup);
  if (!row) return;
  _type = CampDecorateItemType::Normal;
  platform::uitk::SelectPage(_typeController, 1);
  if (_icon) ui::UIHelper::LoadModelObject(_icon, row->GetCampSkinIcon());
  if (_name) _name->SetText(row->GetName());
  if (_description) _description->SetText(row->GetDesc());
  const std::vector<std::int32_t>* skins = config::CampSkinTable::Instance().GetSkinsBySkinGroup(skinGroup);
  // This overload accepts a null list and returns 0, so a group without skins in the table is
  // labelled "0/0".
  _haveNum = CampSkinHelper::CollestActiveNum(skins);
  if (_have) {
    _have->SetText(detail_CampDecorateDialog::HaveText(_haveNum, skins ? static_cast<std::int32_t>(skins->size()) : 0));
  }
  // The check answers true for a building or camp without a record: not built.
  _isLock = CampSkinHelper::CheckCampUnlock(skinGroup);
  platform::uitk::SelectPage(_lockType, _isLock ? 1 : 0);
  if (_lockText) _lockText->SetText(player::UITextHelper::GetStr("BuildingLock", row->GetName()));
  // Runs last because it depends on _type being Normal and on _skinId.
  RefreshRedDot();
}

// Sets the dot from the group's skins and returns the same answer. For a set cell it returns false
// and leaves the controller untouched.
bool CampSkinSetItem::RefreshRedDot() {
  if (_type != CampDecorateItemType::Normal) return false;
  const bool dot = CampSkinHelper::CanSkinActiveInGroup(_skinId);
  platform::uitk::SelectPage(_redDot, dot ? 1 : 0);
  return dot;
}

// Turns the cell into a select screen parameter: a set fills the second field and leaves the camp
// id 0, a building does the reverse. The row is looked up again because _skinId is a skin group,
// while the select screen and PointToID are given the row's own id.
void CampSkinSetItem::Click() {
  if (_isLock) return;
  CampSkinParam param;
  if (_type == CampDecorateItemType::Set) {
    param = CampSkinParam{0, _skinSetId};
  } else {
    const config::ISLBConfig* row = CampSkinHelper::GetCampSkinConfig(_skinId);
    if (!row) return;
    auto base = ui::UIHelper::GetDialog<SLBDialog>();
    if (base && base->state == ui::State::Visible) base->PointToID(row->GetID());
    param = CampSkinParam{row->GetID(), 0};
  }
  // Started without waiting. The parameter is passed by value, so the opening does not depend on
  // this cell once the decorate screen is closed on the next line.
  CampSkinHelper::OpenCampSkinSelectDialog(param).Forget();
  ui::UIHelper::CloseDialog("CampDecorateDialog");
}

// ---- CampDecorateDialog ----

void CampDecorateDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_tips", _tips);
  f.Control("_backBtn", _backBtn);
  f.Control("_tipsBtn", _tipsBtn);
  f.Control("_onlyBtn", _onlyBtn);
  f.Controller("_pageController", _pageController);
  f.Control("_campDecorateOnShowList", _campDecorateOnShowList);
  f.Control("_tab", _tab);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

// The screen's refresh code reads these tables synchronously, so they have to be loaded before it
// runs.
platform::Task<bool> CampDecorateDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampSkinTable>();
  co_await data::TableHelper::LoadTable<config::CampSkinCollectTable, config::AdditionAttrTypeTable>();
  co_return true;
}

void CampDecorateDialog::InitComponent() {
  UIDialog::InitComponent();
  // _widget is itself a bound field, so this second pass, which looks for fields inside it, needs
  // it filled first. The handlers follow because they are attached through the bound pointers.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_onlyBtn) _onlyBtn->OnClick().Add([this](platform::EventContext&) { ClickOnly(); });
  if (_tipsBtn) _tipsBtn->OnClick().Add([this](platform::EventContext&) { ClickTips(); });
  if (_money) _money->SetShowList(data::ClientParameterFields::CampSkinMoneyList);
  if (_pageController) _pageController->OnChanged().Add([this](platform::EventContext&) { ChangePage(); });
  if (_campDecorateOnShowList) {
    _campDecorateOnShowList->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
  }
}

void CampDecorateDialog::OnShow() {
  UIDialog::OnShow();
  _showAll = true;
  // The stored page number is cast straight to the enum, so the controller's page order must match
  // the enum's values.
  _campDecoratePageType = static_cast<CampDecoratePageType>(CampSkinHelper::LastSelectPage);
  if (_pageController && CampSkinHelper::LastSelectPage >= 0 && CampSkinHelper::LastSelectPage < _pageController->PageCount()) {
    // The silent form is used because Refresh is called explicitly below; a change event would run
    // ChangePage and fill the list an extra time.
    _pageController->SetSelectedIndexSilently(CampSkinHelper::LastSelectPage);
  }
  // Done before Refresh, because RefreshAdditionTips copies its totals from this same data object.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<SlgCampSkinData>().AdditionRefresh();
  if (_money) _money->Refresh(true);
  Refresh();
}

void CampDecorateDialog::OnHide() {
  UIDialog::OnHide();
  // The page is kept in a static member, so the next showing starts where this one ended, even
  // with a new dialog object.
  if (_pageController) CampSkinHelper::LastSelectPage = _pageController->SelectedIndex();
}

// Checks for changes on each update but recomputes only the tab's red dot; list cells and tips
// keep their content until the next Refresh. The homeBuildingsChanged hook may be unset, so it is
// tested before it is called, and it is asked only when neither data object is dirty.
void CampDecorateDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_tips) _tips->Update();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const auto& homeChanged = CampSkinServices::Get().homeBuildingsChanged;
  if (agent->Get<SlgBLevelData>().IsDirty() || agent->Get<SlgCampSkinData>().IsDirty() || (homeChanged && homeChanged())) {
    RefreshNormalRedDot();
  }
}

void CampDecorateDialog::ClickOnly() {
  // A selected button means the narrowed list. Without a button the expression is true and
  // everything is listed.
  _showAll = !(_onlyBtn && _onlyBtn->Selected());
  Refresh();
}

void CampDecorateDialog::ClickTips() {
  if (_tips) _tips->SetVisible(true);
}

void CampDecorateDialog::ChangePage() {
  if (_pageController) _campDecoratePageType = static_cast<CampDecoratePageType>(_pageController->SelectedIndex());
  Refresh();
}

void CampDecorateDialog::Refresh() {
  switch (_campDecoratePageType) {
    case CampDecoratePageType::SkinSet:
      RefreshSkinSet();
      break;
    case CampDecoratePageType::NormalBuilding:
    case CampDecoratePageType::CampBuilding:
      RefreshSkins();
      break;
    // A page value outside the three leaves the list as it is; the tips and the red dot are still
    // updated.
    default:
      break;
  }
  RefreshAdditionTips();
  RefreshNormalRedDot();
}

void CampDecorateDialog::RefreshSkinSet() {
  // Copies the result, because the narrowed list is shared and refilled by later GetCollects calls
  // while RenderItem still needs these ids.
  _skinCollects = CampSkinHelper::GetCollects(_showAll);
  if (_campDecorateOnShowList) _campDecorateOnShowList->SetNumItems(static_cast<int>(_skinCollects.size()));
}

void CampDecorateDialog::RefreshSkins() {
  _skins = CampSkinHelper::GetSkinGroups(_campDecoratePageType, _showAll);
  if (_campDecorateOnShowList) _campDecorateOnShowList->SetNumItems(static_cast<int>(_skins.size()));
}

// Picks the id vector by page type, the same choice Refresh made when it set the count. An index
// past the end, or an item that is not a CampSkinSetItem, is skipped.
void CampDecorateDialog::RenderItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<CampSkinSetItem*>(item);
  if (!cell || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (_campDecoratePageType == CampDecoratePageType::SkinSet) {
    if (i < _skinCollects.size()) cell->AssignSuit(_skinCollects[i]);
  } else if (i < _skins.size()) {
    cell->AssignCamp(_skins[i]);
  }
}

void CampDecorateDialog::RefreshAdditionTips() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  _totAddititons = agent ? agent->Get<SlgCampSkinData>().SlgCampSkinTotalAdditionDict : std::map<std::int32_t, double>{};
  std::string text;
  // The map is ordered by key, so the lines appear in ascending attribute type. The line break
  // goes before each entry but the first, which leaves none at the end.
  for (const auto& [type, total] : _totAddititons) {
    if (!text.empty()) text += "\n";
    text += player::UITextHelper::GetAttrName(type, false) + ":" + player::UITextHelper::GetAttrValue(type, total);
  }
  if (_tips) _tips->Assgin(text, text.empty() ? 1 : 0);
}

void CampDecorateDialog::RefreshNormalRedDot() {
  bool dot = false;
  // Asks for the full group list whatever the toggle says, so narrowing the view does not hide the
  // dot. One match is enough to stop.
  for (std::int32_t id : CampSkinHelper::GetSkinGroups(CampDecoratePageType::NormalBuilding, true)) {
    if (CampSkinHelper::CanSkinActiveInGroup(id)) {
      dot = true;
      break;
    }
  }
  auto* normal = _tab ? dynamic_cast<platform::GComponent*>(_tab->GetChild("normal")) : nullptr;
  if (normal) platform::uitk::SelectPage(normal->GetController("redDot"), dot ? 1 : 0);
}

// Has to run before the screen's items are created: RenderItem fills only cells of the type
// registered here.
void RegisterCampDecorate() {
  platform::UIObjectFactory::SetPackageItemExtension(CampSkinSetItem::ComponentUrl,
                                                     [] { return std::make_shared<CampSkinSetItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(CampDecorateTips::ComponentUrl,
                                                     [] { return std::make_shared<CampDecorateTips>(); });
}

}  // namespace camp
