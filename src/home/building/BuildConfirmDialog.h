// The offer to build a building the player does not have yet: a home building (Building row,
// built through BuildingHelper::ReqUnlock) or a camp building (Camp row, built through the camp
// level-up request). It shows the building, the item it produces, one row per condition (the
// unlock, the level conditions, a house's population) and the first level's cost; OK builds or
// opens the source of the first missing item, Go leads to the first row that can be acted on.
//
//   auto d = co_await ui::UIHelper::OpenDialog<home::BuildConfirmDialog>("BuildConfirmDialog");
//   d->Assign(3, true);
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "camp/base/SLBDialog.h"
#include "config/SystemUnlockID.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GLoader;
class GLoader3D;
}  // namespace platform
namespace widget {
class UnitConsumeAsset;
}

namespace home {

// One condition row of the build screen.
struct ConditionCell {
  ConditionCell(bool ok, std::string text, std::int32_t building, config::SystemUnlockID unlock)
      : isOK(ok), desc(std::move(text)), condBuildID(building), unlockID(unlock) {}
  bool isOK = false;
  std::string desc;
  std::int32_t condBuildID = 0;
  config::SystemUnlockID unlockID{};
};

// The row widget of "ui://Slb_Building/Unit_Condition": page 1 met, 0 unmet, and its text.
class Condition : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Building/Unit_Condition";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Condition"; }
  void Assign(bool isOK, const std::string& desc);

  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
};

class BuildConfirmDialog : public ui::UIDialog, public camp::IBuildConfirmDialog {
 public:
  BuildConfirmDialog();
  ~BuildConfirmDialog() override;
  std::string BindClassName() const override { return "BuildConfirmDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  // A text argument holding a building id opens on that camp building.
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  void OnClickMask() override { DoClose(); }

  void Assign(std::int32_t buildID, bool isBuilding) override;
  // An unknown building leaves the screen as it was.
  void Refresh();
  bool GenCondtionDatas();
  bool InsertLevelCond(std::span<const std::int32_t> array, bool isBuilding);
  int SetConsumeItems();
  void OnOKClicked();
  void OnGoClicked();
  void DoClose() { Close(); }

  std::int32_t _buildID = 0;
  bool _isBuilding = false;
  std::vector<ConditionCell> _conditionDatas;
  std::vector<std::int32_t> _checkLevels;
  bool _condOK = false;
  std::vector<std::pair<std::int32_t, std::int64_t>> needItems;
  bool checkItemsOK = false;

  platform::Controller* _layout = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBgBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GList* _conds = nullptr;
  platform::GTextField* _itemName = nullptr;
  platform::GLoader* _itemIcon = nullptr;
  platform::Controller* _numItem = nullptr;
  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1;
  std::shared_ptr<widget::UnitConsumeAsset> _asset2;
  std::shared_ptr<widget::UnitConsumeAsset> _asset3;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _goBtn = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
};

}  // namespace home
