// One mission row in the housekeeper dialog's list: the row's title, a description of what the
// mission would gain now, and the tick box that decides whether the next run includes it. The
// tick is a server-side setting under the mission type's name ("1" / "0"). Every mission row
// class derives from it; the row's Item component names the class.
//
//   home::HouseKeeperBaseItem::Register("ui://HouseKeeper/Unit_Mission");
//   item->Init(row, monthCardId);                 // on every render
//   std::shared_ptr<home::IHousekeeperData> data = item->GetHKData();   // at the run
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/Housekeeper.h"
#include "home/housekeeper/HouseKeeperHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace core {
class GameAgentBase;
}

namespace home {

class HouseKeeperBaseItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Green = "#2cb43c";
  static constexpr const char* Red = "#F74646";
  static constexpr const char* Dark = "#383838";

  static void Register(const std::string& url);

  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperBaseItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HouseKeeperBaseItem"; }

  void Init(const config::Housekeeper& config, std::int32_t monthCardId);
  virtual void OnInit();
  // Saves the tick: "1" ticked, "0" not, under the mission type's name.
  void Select();
  // The row's mission data object, made afresh, with an input when the mission is ticked.
  virtual std::shared_ptr<IHousekeeperData> GetHKData();
  // The owning dialog's per-frame step, for rows that follow other rows' plans.
  virtual void OnFrame() {}
  pbproto::HousekeeperMissionType missionType() const { return Config.Type; }
  // The setting key of the row.
  std::string Key() const { return HouseKeeperHelper::KeyOf(Config.Type); }

  // The description's count texts of the quick idle claims and the free summons.
  static std::string DrawCountText(std::int32_t free, std::int32_t ads);
  static std::string Colored(const std::string& text, bool enough);
  // The friend gifts collectable now, the quick idle claims and the free summons left.
  static std::int32_t RelationGifts(core::GameAgentBase& agent);
  static void TrainingDraws(core::GameAgentBase& agent, std::int32_t& free, std::int32_t& ads);
  static void FreeDraws(core::GameAgentBase& agent, std::int32_t& free, std::int32_t& ads);

  platform::GTextField* title = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GButton* selectBtn = nullptr;
  config::Housekeeper Config;
  std::shared_ptr<IHousekeeperData> HKData;
  std::int32_t MonthCardId = 0;

 protected:
  // A new mission data object for the row with the given input (none: not sent).
  std::shared_ptr<IHousekeeperData> MakeHKData(std::optional<pbproto::HousekeeperInput> input);
  // The base construction: binds the fields, makes the tick box a check box, attaches Select.
  void ConstructBase(bool storeTick = true);
  // A toggle of the row bound by name, made a check box.
  static void MakeCheck(platform::GButton* button);
  core::GameAgentBase* Agent() const;
};

}  // namespace home
