// Where a home building's bonus rate comes from: name, level and base production, the rate by
// source (seated heroes, building level, VIP, month cards, research, workers; the research
// building has no worker line and produces "0%") and the rate each shown level gives.
//
//   auto d = co_await ui::UIHelper::OpenDialog<home::BuffDetailDialog>("BuffDetailDialog");
//   d->Assign(2);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
struct BuildingLevel;
}
namespace platform {
class Controller;
class GLoader3D;
}  // namespace platform

namespace home {

class BuffDetailDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuffDetailDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t buildingId);
  // The VIP rate and the month-card rate of a building, in percent.
  static double VipRate(std::int32_t buildingId);
  static double MonthCardRate(std::int32_t buildingId);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GLoader3D* _buildingIcon = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _buffList = nullptr;
  std::int32_t _buildingId = 0;
  // The building's level rows, kept as their levels in table order; the list looks each row up
  // (building, level) when it draws it, so a reload of the level table is read afresh.
  std::vector<std::int32_t> _levelList;
  // Label, value, label, value, ...
  std::vector<std::string> _buffDescList;

 private:
  // The building's level row of that level as the table holds it now; none when gone.
  const config::BuildingLevel* LevelRow(std::int32_t level) const;
  void BuildRateLines();
  void ShowHeader();
};

}  // namespace home
