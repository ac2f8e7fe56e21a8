/*
 * Fills the screen for choosing the hero of a building slot and turns taps into server requests.
 * Show reads the slots and the candidates from BuildingHelper and draws both lists; the rows
 * answer the base class's questions through the same helper and remember the slot they serve. A
 * request changes nothing on the client: the screen redraws when the building data is dirty after
 * a push.
 */
#include "home/building/BuildingHeroExchangeDialog.h"

#include "camp/base/HomeBuildingWidgets.h"
#include "config/BuildingTable.h"
#include "core/GameAgentBase.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace home {

// ---- BuildingExchangeRole ----

void BuildingExchangeRole::Register(const std::string& url) {
  // Makes the list create this class for the given cell. Without it the cast in AssignRow fails
  // and the rows stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BuildingExchangeRole>(); });
}

void BuildingExchangeRole::Assign(std::int32_t selectIndex, std::int32_t buildingId, const std::string& heroUid) {
  _selectIndex = selectIndex;
  _buildingId = buildingId;
  ShowRow(selectIndex, buildingId, heroUid);
}

// Uses the slot kept by Assign, since the tap comes later than the drawing. An empty uid asks for
// the slot to be cleared.
void BuildingExchangeRole::RequestSlot(const std::string& heroUid) {
  if (auto* agent = core::GameAgentBase::Default()) BuildingHelper::ReqChangeHero(*agent, _buildingId, _selectIndex, heroUid);
}

double BuildingExchangeRole::AddRate(core::GameAgentBase& agent, const std::string& heroUid) const {
  return BuildingHelper::CalcHeroAddRate(agent, heroUid);
}

std::int32_t BuildingExchangeRole::WorkplaceOf(core::GameAgentBase& agent, const std::string& heroUid) const {
  return BuildingHelper::GetBuildIdByHeroUid(agent, heroUid);
}

std::int32_t BuildingExchangeRole::SlotOf(core::GameAgentBase& agent, const std::string& heroUid) const {
  return BuildingHelper::GetIndexByHeroUid(agent, heroUid);
}

// An id without a table row, such as the 0 of a hero working nowhere, gives an empty name.
std::string BuildingExchangeRole::WorkplaceName(std::int32_t buildingId) const {
  const config::Building* building = config::BuildingTable::Instance().Get(buildingId);
  return building ? building->Name : std::string();
}

// ---- BuildingHeroExchangeDialog ----

void BuildingHeroExchangeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  BuildingHeroExchangeDialogBase::DescribeFields(f);
}

void BuildingHeroExchangeDialog::InitComponent() {
  BuildingHeroExchangeDialogBase::InitComponent();
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* slot = dynamic_cast<camp::UnitBuildingRole*>(cell);
      if (!slot || index < 0 || static_cast<std::size_t>(index) >= _heroUidList.size()) return;
      slot->Assign(index, _buildingId, _heroUidList[static_cast<std::size_t>(index)]);
      slot->IsSelect(index == _selectIndex);
      // The renderer runs again on each redraw, possibly for a reused cell; without the Clear,
      // handlers would pile up and one tap would act several times.
      slot->OnClick().Clear();
      slot->OnClick().Add([this, index](platform::EventContext&) {
        core::GameAgentBase* agent = core::GameAgentBase::Default();
        // A locked slot only shows the tip and the selection stays. An open one redraws through
        // Show and not Assign, so the chosen tab's filter is kept.
        if (agent && BuildingHelper::UnlockBySlot(*agent, _buildingId, index)) {
          _selectIndex = index;
          Show();
        } else {
          ui::UIHelper::ShowTipWithKey("BuildingUnlockTip");
        }
      });
    });
  }
}

void BuildingHeroExchangeDialog::AssignRow(platform::GObject* cell, const std::string& heroUid) {
  if (auto* row = dynamic_cast<BuildingExchangeRole*>(cell)) row->Assign(_selectIndex, _buildingId, heroUid);
}

void BuildingHeroExchangeDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<BuildingData>().IsDirty()) Show();
}

void BuildingHeroExchangeDialog::Assign(std::int32_t index, std::int32_t buildingId) {
  _selectIndex = index;
  _buildingId = buildingId;
  _isAll = true;
  Show();
}

void BuildingHeroExchangeDialog::Show() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  auto slots = BuildingHelper::GetHeroUidListById(*agent, _buildingId);
  _heroUidList = slots ? *slots : std::vector<std::string>{};
  const std::string current = BuildingHelper::GetHeroUidByIdIndex(*agent, _buildingId, _selectIndex);
  _allHeroUidList = BuildingHelper::GetAllHeroUid(*agent, _isAll, current);
  if (_list) {
    // The renderer reads _heroUidList, so the list has to be filled before this. The refresh
    // redraws the cells even when the count is unchanged.
    _list->SetNumItems(static_cast<int>(_heroUidList.size()));
    _list->RefreshVirtualList();
  }
  ShowWorkerList();
}

}  // namespace home
