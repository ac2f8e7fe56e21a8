// The preview of what the season's bosses can give: one cell per boss of the season's boss
// table, in table order, with the monster's icon, name and text, its sure rewards (drop groups
// of one item) and its possible ones (the items of larger groups), counts shown as ranges where
// the drop's minimum and maximum differ. Opened by the main screen's reward button.
//
//   ui::UIHelper::OpenDialog<activity::BeatBossRewardDialog>("BeatBossRewardDialog", std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}
namespace platform {
class GList;
}
namespace widget {
class IdNumItemWrapList;
}

namespace activity {

// One boss of the preview.
class SaveAQiuBossReward : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_Boss";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "SaveAQiuBossReward"; }
  std::string BindClassName() const override { return "SaveAQiuBossReward"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The boss of that ActivityAQiuMonster row of the season; a missing row empties the cell.
  void Assign(const config::ActivitySeason* season, std::int32_t monsterId);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  std::shared_ptr<widget::IdNumItemWrapList> _list1;
  std::shared_ptr<widget::IdNumItemWrapList> _list2;
};

class BeatBossRewardDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BeatBossRewardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  // The drops are read from the Drop table: it is loaded before the screen shows.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnClickMask() override { Close(); }

  ActParam _actParam;
  // The season's row as the season table holds it now, looked up on each render so a reload of
  // the season table reads the new load's nested tables.
  const config::ActivitySeason* Table() const;
  std::vector<std::int32_t> BossIds;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;

 private:
  void RenderBoss(int index, platform::GObject* cell);
};

}  // namespace activity
