/*
 * Drives a camp building screen from one building id. OnCreate stores the id, Show reads the level
 * and hands both to the bound parts, and OnUpdate polls change flags to choose between a full Show
 * and a new assignment of the limit widget alone. The parts used here are null-checked, so a
 * layout may leave some of them out.
 */
#include "camp/buildings/SlgUpgradeDialog2.h"

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBHospitalData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampLevelTable.h"
#include "config/CampRampartLevelTable.h"
#include "config/CampTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "item/ItemData.h"
#include "platform/uitk/GBasicControls.h"
#include "player/MoneyData.h"
#include "widget/MoneyResWidget.h"

namespace camp {

bool CampHelpChanged() {
  // An unset callback counts as no change; it is tested first because calling an empty one would
  // fail.
  const auto& changed = CampServices::Get().helpDataChanged;
  return changed && changed();
}

bool CampLimitDataChanged(core::GameAgentBase& agent) {
  return agent.Get<player::MoneyData>().IsDirty() || agent.Get<item::ItemData>().IsDirty() ||
         agent.Get<SlgBBuilderInfoData>().IsDirty();
}

void SlgUpgradeDialog2::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_mainItem", _mainItem);
  f.Wrap("_money", _money);
  f.Wrap("_attrList", _attrList);
  f.Wrap("_heroAttrComp", _heroAttrComp);
  f.Control("_limit", _limit, "UnitSlgLimitItem");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgUpgradeDialog2::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampLevelTable, config::CampRampartLevelTable>();
  co_return true;
}

void SlgUpgradeDialog2::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the id
  // must be boxed as exactly int32; with anything else SlgBuildingId stays 0.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) SlgBuildingId = *id;
}

void SlgUpgradeDialog2::OnShow() {
  UIDialog::OnShow();
  Show();
}

void SlgUpgradeDialog2::InitComponent() {
  UIDialog::InitComponent();
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { OnShowHelp(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void SlgUpgradeDialog2::Show() {
  if (_limit) {
    _limit->Assign(SlgBuildingId);
    // Assigned rather than added, so repeated Show calls leave a single close action.
    _limit->_actionInfo = [this] { Close(); };
  }
  // Read once before the parts below, so that rows, attribute panel and head item agree on the
  // level.
  CurLevel = SlgBuildingHelper::GetCampLevel(SlgBuildingId);
  if (_attrList) _attrList->Assign(SlgBuildingId, CurLevel, false, true, true);
  if (_heroAttrComp) _heroAttrComp->Assign(SlgBuildingId, CurLevel);
  if (_mainItem) _mainItem->Assign(SlgBuildingId, CurLevel);
  if (_name) {
    const config::Camp* row = config::CampTable::Instance().Get(SlgBuildingId);
    // A missing row clears the text instead of leaving an earlier building's name.
    _name->SetText(row ? row->Name : std::string());
  }
}

void SlgUpgradeDialog2::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (SlgBuildingHelper::IsCampDirty(*agent, SlgBuildingId) || agent->Get<SlgBWarCollegeData>().IsDirty() || CampHelpChanged() ||
      agent->Get<SlgBHospitalData>().IsDirty()) {
    Show();
  }
  // Money, items and builders touch only the limit widget, so CurLevel and the attribute rows stay
  // as they are.
  if (_limit && CampLimitDataChanged(*agent)) _limit->Assign(SlgBuildingId);
}

void SlgUpgradeDialog2::OnShowHelp() {
  const config::Camp* row = config::CampTable::Instance().Get(SlgBuildingId);
  if (!row) return;
  std::int32_t id = SlgBuildingId;
  // Child 10311 with MainCampId 10301 shows the help of 10301; a child without a factory row shows
  // none.
  if (row->Type == pbproto::CampType::CampFactoryChild) {
    const config::CampFactoryChild* child = config::CampFactoryChildTable::Instance().Get(SlgBuildingId);
    if (!child) return;
    id = child->MainCampId;
  }
  SlgBuildingViewHelper::ShowSLBHelp(*this, id);
}

}  // namespace camp
