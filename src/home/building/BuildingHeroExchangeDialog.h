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

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace hero {
class UnitRole;
}

namespace home {

class BuildingExchangeRole : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Building/Unit_WorkerRole";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuildingExchangeRole"; }

  void Assign(std::int32_t selectIndex, std::int32_t buildingId, const std::string& heroUid);
  void Show();

  hero::UnitRole* _role = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GButton* _upBtn = nullptr;
  platform::GButton* _offBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _buildingName = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  std::int32_t _selectIndex = 0;
  std::int32_t _buildingId = 0;
  std::string _heroUid;

 private:
  bool clickHooked_ = false;
};

class BuildingHeroExchangeDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuildingHeroExchangeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // Slot `index` (from 0) of the building, with every hero a candidate.
  void Assign(std::int32_t index, std::int32_t buildingId);
  void Show();

  platform::GList* _list = nullptr;
  platform::GList* _workerList = nullptr;
  platform::GButton* _tab1 = nullptr;
  platform::GButton* _tab2 = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::int32_t _buildingId = 0;
  std::int32_t _selectIndex = 0;
  bool _isAll = true;
  std::vector<std::string> _heroUidList;
  std::vector<std::string> _allHeroUidList;
};

}  // namespace home
