/*
 * Fills the upgrade view of one camp building, either as a dialog of its own or as a panel inside
 * a host screen. Both collect their bound controls and hand them to one shared function, which
 * reads the building's current level and passes it to each part. The dialog takes the building id
 * when it is created and draws on opening. The panel gets its id through Assign and then relies on
 * the host calling ListeningChange to stay current. In both, fields must be bound before the first
 * draw, since unbound parts are skipped.
 */
#include "camp/buildings/SlgUpgradeDialog.h"

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgUpgradeDialog2.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampLevelTable.h"
#include "config/CampTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace camp {

namespace {

// The parts the confirmation and the panel share, for the building at its current level:
// the head item, the costs, the upgrading page and the rows of L against L+1.
struct UpgradeParts {
  // Borrowed pointers, built for a single call and not kept. Any of them may be null when a layout
  // lacks that part.
  SlgBuildingMainItem* mainItem;
  SlgCostList* costList;
  platform::Controller* state;
  SlgAttrList* attrList;
  SlgHeroAttrComp* heroAttrComp;
};

// Returns the level it has drawn, which callers keep as _curLevel. The three flags go to the
// attribute list alone: the dialog passes true, false, false and the panel false, true, true.
// Without an agent the building counts as not upgrading.
std::int32_t ShowUpgradeParts(const UpgradeParts& parts, std::int32_t id, bool needScore, bool needCur, bool needAdd) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool upgrading = agent && SlgBuildingHelper::InLevelUpState(*agent, id);
  const std::int32_t level = SlgBuildingHelper::GetCampLevel(id);
  if (parts.mainItem) parts.mainItem->Assign(id, level);
  if (parts.costList) parts.costList->Assign(id, level);
  const int page = upgrading ? 1 : 0;
  // A layout may have fewer pages than needed. With a single page, an upgrading building asks for
  // page 1, 1 < 1 fails and the controller is left as it is.
  if (parts.state && page < parts.state->PageCount()) parts.state->SetSelectedIndex(page);
  if (parts.attrList) parts.attrList->Assign(id, level, needScore, needCur, needAdd);
  if (parts.heroAttrComp) parts.heroAttrComp->Assign(id, level);
  return level;
}

}  // namespace

// ---- SlgUpgradeDialog ----

void SlgUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_upGradeBtn", _upGradeBtn, "GButton");
  f.Wrap("_mainItem", _mainItem);
  f.Wrap("_money", _money);
  f.Wrap("_attrList", _attrList);
  f.Wrap("_heroAttrComp", _heroAttrComp);
  f.Wrap("_costList", _costList);
  f.Wrap("_finishCost", _finishCost);
  f.Control("_finishTime", _finishTime, "GTextField");
  f.Controller("_state", _state);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgUpgradeDialog::WaitReady() {
  // The parts read these tables when drawn, so they are loaded before the dialog reports ready.
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampTable, config::CampLevelTable>();
  co_return true;
}

void SlgUpgradeDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The id must be
  // passed as exactly std::int32_t; with another type, or no argument, it stays 0.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) _slgBuildingId = *id;
}

void SlgUpgradeDialog::OnOpen() {
  UIDialog::OnOpen();
  Show();
}

void SlgUpgradeDialog::InitComponent() {
  UIDialog::InitComponent();
  // A second binding pass with _widget as the root, for controls nested inside it. It has to run
  // before the handlers are attached, or buttons found there would get none.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_upGradeBtn) _upGradeBtn->OnClick().Add([this](platform::EventContext&) { UpGrade(); });
}

void SlgUpgradeDialog::Show() {
  _curLevel = ShowUpgradeParts({_mainItem.get(), _costList.get(), _state, _attrList.get(), _heroAttrComp.get()}, _slgBuildingId,
                               true, false, false);
}

void SlgUpgradeDialog::UpGrade() {
  // The request is not awaited, so the dialog closes without knowing its outcome.
  SlgBuildingHelper::ReqLevelUp(_slgBuildingId);
  Close();
}

// ---- SlgUpgradePanel ----

void SlgUpgradePanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_upGradeBtn", _upGradeBtn, "GButton");
  f.Control("_btnUpgrade", _btnUpgrade, "GButton");
  f.Wrap("_mainItem", _mainItem);
  f.Wrap("_money", _money);
  f.Wrap("_attrList", _attrList);
  f.Wrap("_heroAttrComp", _heroAttrComp);
  f.Wrap("_costList", _costList);
  f.Control("_limit", _limit, "UnitSlgLimitItem");
  f.Wrap("_finishCost", _finishCost);
  f.Control("_finishTime", _finishTime, "GTextField");
  f.Controller("_state", _state);
  f.Control("_widget", _widget, "GComponent");
  f.Control("_widget2", _widget2, "GComponent");
}

void SlgUpgradePanel::InitComponent() {
  // Both nested roots are bound in turn against the same field list, so a control may lie in
  // either. No click handlers are attached here, unlike in the dialog.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_widget2) ui::UIControlBinding::BindFields(this, _widget2);
}

platform::Task<bool> SlgUpgradePanel::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampTable, config::CampLevelTable>();
  co_return true;
}

void SlgUpgradePanel::Assign(std::int32_t slgBuildingId) {
  _slgBuildingId = slgBuildingId;
  Show();
}

void SlgUpgradePanel::Show() {
  // Handed over before _limit is assigned, and again on each Show, so an action set after the
  // first draw takes effect at the next Show.
  if (_limit) _limit->_actionInfo = _closeActionInfo;
  _curLevel = ShowUpgradeParts({_mainItem.get(), _costList.get(), _state, _attrList.get(), _heroAttrComp.get()}, _slgBuildingId,
                               false, true, true);
  if (_limit) _limit->Assign(_slgBuildingId);
}

void SlgUpgradePanel::ListeningChange() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // A change of the building or of help redraws everything. A change in the limit data alone
  // reassigns just _limit and leaves the costs and attribute rows untouched.
  if (SlgBuildingHelper::IsCampDirty(*agent, _slgBuildingId) || CampHelpChanged()) Show();
  if (_limit && CampLimitDataChanged(*agent)) _limit->Assign(_slgBuildingId);
}

// ---- UnitSlgBuildingUpgradeInfo ----

void UnitSlgBuildingUpgradeInfo::Register(const std::string& url) {
  // Makes the factory create this class for the given url, so it must run before such an item is
  // created.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitSlgBuildingUpgradeInfo>(); });
}

// The component is both the owner of the fields and the root they are searched in.
void UnitSlgBuildingUpgradeInfo::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitSlgBuildingUpgradeInfo::DescribeFields(ui::BindFieldList& f) { f.Control("_list", _list, "GList"); }

}  // namespace camp
