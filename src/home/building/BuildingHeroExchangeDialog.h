// The choice of the hero of one slot of a home building: the building's slots above (the
// camp's UnitBuildingRole cells), the candidate heroes below (BuildingExchangeRole rows of
// "ui://Slb_Building/Unit_WorkerRole"), strongest first with the slot's own hero at the top.
// Every change is a slot request; the screen redraws when the building push arrives.
//
//   auto d = co_await ui::UIHelper::OpenDialog<home::BuildingHeroExchangeDialog>("BuildingHeroExchangeDialog");
//   d->Assign(0, 2);   // slot 0 of building 2, all heroes listed
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "camp/buildings/BuildingHeroExchange.h"
#include "platform/uitk/GList.h"

namespace home {

class BuildingExchangeRole : public camp::BuildingHeroExchangeRow {
 public:
  static constexpr const char* Url = "ui://Slb_Building/Unit_WorkerRole";
  static void Register(const std::string& url = Url);
  std::string BindClassName() const override { return "BuildingExchangeRole"; }

  void Assign(std::int32_t selectIndex, std::int32_t buildingId, const std::string& heroUid);
  void Show() { ShowRow(_selectIndex, _buildingId, _heroUid); }

  std::int32_t _selectIndex = 0;
  std::int32_t _buildingId = 0;

 protected:
  void RequestSlot(const std::string& heroUid) override;
  double AddRate(core::GameAgentBase& agent, const std::string& heroUid) const override;
  std::int32_t WorkplaceOf(core::GameAgentBase& agent, const std::string& heroUid) const override;
  std::int32_t SlotOf(core::GameAgentBase& agent, const std::string& heroUid) const override;
  std::string WorkplaceName(std::int32_t buildingId) const override;
};

class BuildingHeroExchangeDialog : public camp::BuildingHeroExchangeDialogBase {
 public:
  std::string BindClassName() const override { return "BuildingHeroExchangeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;

  // Slot `index` (from 0) of the building, with every hero a candidate.
  void Assign(std::int32_t index, std::int32_t buildingId);
  void Show() override;

  platform::GList* _list = nullptr;
  std::int32_t _buildingId = 0;
  std::int32_t _selectIndex = 0;
  std::vector<std::string> _heroUidList;

 protected:
  void AssignRow(platform::GObject* cell, const std::string& heroUid) override;
};

}  // namespace home
