// The building board's handbook: every building kind of the season with its price, build time,
// income per level and the date from which it is unlocked (page 1 of a row until that day).
//
//   ui::UIHelper::OpenDialog<activity::ActChoiSanHandbookDialog>("ActChoiSanHandbookDialog", std::any(actParam));
//   auto [month, day] = activity::ChoiSanDauHandbookItem::UnlockDate(start, zone, 3);   // shown date
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "activity/board/building/ChoiSanDauPopupDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityWealthBuilding;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace activity {

// One building kind of the handbook, from its level rows (level 1 first).
class ChoiSanDauHandbookItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1017_ChoiSanDau/Unit_jiangli";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChoiSanDauHandbookItem"; }
  const char* TypeName() const override { return "ChoiSanDauHandbookItem"; }

  void Assgin(const std::vector<const config::ActivityWealthBuilding*>& levels, std::int32_t currentDay,
              const ActParam& actParam);

  // The (month, day) shown as a kind's unlock date: the server-zone calendar date of the season's
  // start plus unlockDay days at 00:00, taken back by the zone offset and read as a UTC date.
  static std::pair<int, int> UnlockDate(std::int64_t startTime, std::int64_t zoneOffset, std::int32_t unlockDay);

  platform::GLoader* _spine = nullptr;
  platform::GLoader* _buyicon = nullptr;
  platform::GTextField* _buynum = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GTextField* _produce = nullptr;
  platform::GTextField* _unlockTime = nullptr;
  platform::Controller* _state = nullptr;
};

class ActChoiSanHandbookDialog : public ChoiSanDauPopupDialog {
 public:
  std::string BindClassName() const override { return "ActChoiSanHandbookDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;

  platform::GList* _list = nullptr;
  platform::GButton* _closeBtn = nullptr;
  platform::GComponent* _widget = nullptr;

  // The building kinds in order of first appearance; each row looks its kind's level rows up when
  // it draws (Levels), so a render after a reload of the building table shows the new load's.
  std::vector<std::int32_t> keyList;
  // The level rows of a kind in table order as the season's building table holds them now.
  std::vector<const config::ActivityWealthBuilding*> Levels(std::int32_t kind) const;
  std::int32_t CurrentDay = 0;
};

}  // namespace activity
