/*
 * Presents a level-up by comparing the level before the current one with its successor. Show
 * derives both from the building's current level and uses up the auto-complete mark, while Close
 * does extra work for the main city.
 */
#include "camp/buildings/SlgUpgradeTipDialog.h"

#include "camp/base/SLBDialog.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/CampBase.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIHelper.h"

namespace camp {

void SlgUpgradeTipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_mainItem", _mainItem);
  f.Control("_attrList", _attrList, "GList");
  f.Controller("_wait", _wait);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void SlgUpgradeTipDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  if (const auto* id = std::any_cast<std::int32_t>(&args)) _slgBuildingId = *id;
}

void SlgUpgradeTipDialog::InitComponent() {
  UIDialog::InitComponent();
  // A second binding pass inside the nested component; it comes before the renderer is set, so a
  // list held in there gets one too.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_attrList) _attrList->SetItemRenderer([this](int i, platform::GObject* cell) { FillAttrCell(cell, _attrs, i); });
}

void SlgUpgradeTipDialog::OnOpen() {
  UIDialog::OnOpen();
  Show();
}

void SlgUpgradeTipDialog::Show() {
  _curLevel = SlgBuildingHelper::GetCampLevel(_slgBuildingId);
  // The level before the one just reached; a level from the server at the int minimum holds there.
  const std::int32_t before = core::ServerNumber::HeldDifference(_curLevel, 1);
  if (_mainItem) _mainItem->Assign(_slgBuildingId, before);
  // Filled before SetNumItems because the renderer indexes _attrs. At current level 2 the rows
  // start from level 1.
  _attrs = SlgBuildingViewHelper::GetAttrList(_slgBuildingId, before, true, false, false);
  if (_attrList) _attrList->SetNumItems(static_cast<int>(_attrs.size()));
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  auto& levels = agent->Get<SlgBLevelData>();
  const int page = levels.IsAutoComplete ? 1 : 0;
  if (_wait && page < _wait->PageCount()) _wait->SetSelectedIndex(page);
  // Cleared even without a _wait controller, so the mark counts for one Show and the next starts
  // at page 0.
  levels.IsAutoComplete = false;
}

void SlgUpgradeTipDialog::Close() {
  UIDialog::Close();
  if (_slgBuildingId != data::ClientParameterFields::SlgMainCityId) return;
  // Fetched before all popups close; the shared pointer keeps the screen object alive until the
  // effect is started.
  std::shared_ptr<SLBDialog> slb = ui::UIHelper::GetDialog<SLBDialog>();
  ui::UIHelper::CloseALLPopop();
  if (slb) slb->PlayMainCityLevelUpVFX();
}

}  // namespace camp
