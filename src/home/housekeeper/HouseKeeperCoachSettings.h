// The settings of the housekeeper's world-map march-team missions: which teams go, at which
// monster level and how many times (and, for rallies, how long to wait). A settings object
// reads and writes the stored JSON text, builds the run's coach missions and registers the
// stamina its plan will cost each team in the housekeeper node.
//
//   home::HouseKeeperRhinoSetting rhino(storedText);
//   rhino.Set("2", {1, 5, 3});                       // team 2, level 5, three sweeps
//   input.coachMissions = rhino.GetCoachMissions();
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/housekeeper.pb.h"

namespace home {

enum class EHKSettingIndex : std::int32_t { Coach1 = 0, Coach2 = 1, Coach3 = 2, Level = 3, Times = 4, WaitTime = 5 };

class IHouseKeeperSlgSetting {
 public:
  virtual ~IHouseKeeperSlgSetting() = default;
  virtual std::string ToString() const = 0;
  virtual void FromJson(const std::string& json) = 0;
  virtual std::vector<pbproto::HousekeeperInputCoachMission> GetCoachMissions() const = 0;
  // Challenges left today; -1: no daily limit.
  virtual std::int32_t ChallengeLeftTime() const = 0;
};

// Every team may sweep rhinos, each with its own [chosen, level, count].
class HouseKeeperRhinoSetting : public IHouseKeeperSlgSetting {
 public:
  explicit HouseKeeperRhinoSetting(const std::string& text);
  std::string ToString() const override;
  void FromJson(const std::string& json) override;
  std::vector<pbproto::HousekeeperInputCoachMission> GetCoachMissions() const override;
  std::int32_t ChallengeLeftTime() const override { return -1; }

  const std::vector<std::int32_t>* Get(const std::string& coachIndex) const;
  void Set(const std::string& coachIndex, const std::vector<std::int32_t>& list);
  void RefreshPrecost() const;

  std::map<std::string, std::vector<std::int32_t>> _dict;
  std::int32_t slgTaskIndex = 0;
};

// One team attacks the snake or joins snow-monster rallies.
class HouseKeeperSnakeSnowMonsterSetting : public IHouseKeeperSlgSetting {
 public:
  HouseKeeperSnakeSnowMonsterSetting(const std::string& text, std::int32_t slgTaskIndex, std::int32_t leftTimes);
  std::string ToString() const override;
  void FromJson(const std::string& json) override;
  std::vector<pbproto::HousekeeperInputCoachMission> GetCoachMissions() const override;
  std::int32_t ChallengeLeftTime() const override { return _leftTimes; }

  std::int32_t Get(EHKSettingIndex index) const;
  void Set(EHKSettingIndex index, std::int32_t value);
  // The first chosen team as 0 to 2; none: 0 when useCoachAsDefault, else -1.
  std::int32_t GetActiveCoachIndex(bool useCoachAsDefault) const;
  void RefreshPrecost() const;
  // The challenges the plan makes: Times, capped by the day's count when there is one.
  std::int32_t PlannedTimes() const;
  static const char* NameOf(EHKSettingIndex index);

  std::map<std::string, std::int32_t> _dict;
  std::int32_t SlgTaskIndex = 1;
  std::int32_t _leftTimes = -1;
};

}  // namespace home
