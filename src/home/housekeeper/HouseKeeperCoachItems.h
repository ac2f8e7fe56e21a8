// The housekeeper's world-map mission cards: rhino sweeps (every team with its own level and
// count), snake attacks and snow-monster rallies (one team, one level, a count limited by the
// day's challenges left, and for rallies a waiting time). A card reads its stored plan when it
// is bound to its row and stores it again when the run asks for its data.
//
//   home::HouseKeeperRhinoItem::Register("ui://HouseKeeper/Unit_Rhino");
//   auto data = card->GetHKData();   // its SlgHKData, with the coach missions or none
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/housekeeper/HouseKeeperCoachSettings.h"
#include "home/housekeeper/HouseKeeperCoachWidgets.h"

namespace platform {
class GList;
}

namespace home {

class HouseKeeperRhinoItem : public HouseKeeperBaseItem {
 public:
  static constexpr const char* KEY = "SweepRhinoceros";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperRhinoItem"; }
  std::string BindClassName() const override { return "HouseKeeperRhinoItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnInit() override;
  std::shared_ptr<IHousekeeperData> GetHKData() override;
  void OnFrame() override;

  // The highest level of the tag the player may challenge (1 when none beaten), capped by the
  // table's limit for the current stage.
  static std::int32_t ChallengeableLevel(std::int32_t tag);
  static std::int32_t LevelLimit(std::int32_t tag);

  HouseKeeperUnitCoach* _coach1 = nullptr;
  HouseKeeperUnitCoach* _coach2 = nullptr;
  HouseKeeperUnitCoach* _coach3 = nullptr;
  std::unique_ptr<HouseKeeperRhinoSetting> _setting;
  std::shared_ptr<SlgHKData> _hkData;
};

// The one-team cards: the snake's attacks and, derived, the snow monster's rallies.
class HouseKeeperSnakeItem : public HouseKeeperBaseItem {
 public:
  static constexpr const char* KEY = "HouseKeeperSnakeItem";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperSnakeItem"; }
  std::string BindClassName() const override { return "HouseKeeperSnakeItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnInit() override;
  std::shared_ptr<IHousekeeperData> GetHKData() override;
  void OnFrame() override;
  // The exclusive choice of team k (1 to 3).
  void OnChoose(std::int32_t k);

  HouseKeeperCoachChoose* _chooseItem1 = nullptr;
  HouseKeeperCoachChoose* _chooseItem2 = nullptr;
  HouseKeeperCoachChoose* _chooseItem3 = nullptr;
  HouseKeeperCoachBar* _bar1 = nullptr;
  HouseKeeperCoachBar* _bar2 = nullptr;
  platform::GTextField* _tips = nullptr;
  platform::GTextField* _txtLeftTimes = nullptr;
  platform::Controller* _c1 = nullptr;
  std::int32_t _tag = 0;
  std::unique_ptr<HouseKeeperSnakeSnowMonsterSetting> _setting;
  std::shared_ptr<SlgHKData> _hkData;

 protected:
  virtual std::string CardKey() const { return KEY; }
  virtual std::int32_t Tag() const;
  virtual std::int32_t PrecostRow() const { return 1; }
  virtual std::int32_t LeftTimes() const;
  virtual std::int32_t LevelTop() const;
  virtual std::string TipKey() const;
  virtual void ShowTitle();
  virtual void OnInitExtra() {}
  HouseKeeperCoachChoose* ChooseOf(std::int32_t k) const;
  std::shared_ptr<worldmap::SlgCoachModel> ChosenCoach() const;
};

class HouseKeeperSnowMonsterItem : public HouseKeeperSnakeItem {
 public:
  static constexpr const char* KEY = "HouseKeeperSnowMonsterItem";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperSnowMonsterItem"; }
  std::string BindClassName() const override { return "HouseKeeperSnowMonsterItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnTimeSelect();

  platform::GList* _listSecond = nullptr;

 protected:
  std::string CardKey() const override { return KEY; }
  std::int32_t Tag() const override;
  std::int32_t PrecostRow() const override { return 2; }
  std::int32_t LeftTimes() const override;
  std::int32_t LevelTop() const override;
  std::string TipKey() const override;
  void ShowTitle() override {}
  void OnInitExtra() override;
};

}  // namespace home
