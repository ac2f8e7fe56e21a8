// The temple achievements: the temple achievement quests (quest type 108, claimable first) as
// quest cells over each temple's passed level, redrawn whenever the quest node changes. The
// temple hub opens it without arguments.
//
//   quest::TempleAchieveItem::Register("ui://Temple/Unit_AchieveItem");
//   ui::UIHelper::OpenDialog<quest::TempleAchieveDialog>("TempleAchieveDialog").Forget();
#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace quest {

// One temple's passed level, as the SystemTip text "LevelOrder".
class TempleAchieveItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TempleAchieveItem"; }
  void Assign(pbproto::HeroRaceType type);

  platform::GTextField* _level = nullptr;
};

class TempleAchieveDialog : public ui::UIDialog {
 public:
  // The temples of the level list, in its order.
  static constexpr std::array<pbproto::HeroRaceType, 5> _raceTypes = {
      pbproto::HeroRaceType::HeroRaceLight, pbproto::HeroRaceType::HeroRaceWood, pbproto::HeroRaceType::HeroRaceFire,
      pbproto::HeroRaceType::HeroRaceDark, pbproto::HeroRaceType::HeroRaceWater};

  std::string BindClassName() const override { return "TempleAchieveDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _templeList = nullptr;
  std::vector<pbproto::QuestInfo> _infos;
};

}  // namespace quest
