// The housekeeper's missions: the mission data object of a Housekeeper row (the input it
// will send and the result text of its output) and the housekeeper's requests (run, save
// the settings, stop the world-map work) and the march teams' reserved stamina.
//
//   std::shared_ptr<home::IHousekeeperData> data;
//   home::HouseKeeperHelper::GetIHousekeeperData(data, row);   // the row's ClassName picks the class
//   home::HouseKeeperHelper::HousekeeperReqDo(agent, {data}, true);
//   std::string line = data->GeResultDesc(output);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/Housekeeper.h"
#include "net/messages/housekeeper.pb.h"

namespace core {
class GameAgentBase;
}
namespace worldmap {
class SlgCoachModel;
}

namespace home {

// The mission data object of one Housekeeper row.
class IHousekeeperData {
 public:
  virtual ~IHousekeeperData() = default;
  virtual const config::Housekeeper& Config() const = 0;
  virtual pbproto::HousekeeperMissionType missionType() const = 0;
  // The input the next run sends for this mission; none: not ticked.
  virtual const std::optional<pbproto::HousekeeperInput>& GetSendReqData() const = 0;
  virtual void SetSendReqData(std::optional<pbproto::HousekeeperInput> input) = 0;
  // The result line of one output of this mission.
  virtual std::string GeResultDesc(const pbproto::HousekeeperOutput& output) = 0;
};

class baseHKData : public IHousekeeperData {
 public:
  explicit baseHKData(config::Housekeeper config) : _config(std::move(config)) {}

  const config::Housekeeper& Config() const override { return _config; }
  pbproto::HousekeeperMissionType missionType() const override { return _config.Type; }
  const std::optional<pbproto::HousekeeperInput>& GetSendReqData() const override { return _input; }
  void SetSendReqData(std::optional<pbproto::HousekeeperInput> input) override { _input = std::move(input); }
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;

 protected:
  // A failure without reason: ResultFault; with one: the server text of the reason.
  std::string BaseFailure(const pbproto::HousekeeperOutput& output) const;
  // ResultSuccess with every intParams value as an argument; too few values are logged and
  // the format is shown as written.
  std::string AllParamsFormat(const pbproto::HousekeeperOutput& output) const;

  std::optional<pbproto::HousekeeperInput> _input;
  config::Housekeeper _config;
};

class intParamsHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class ClanParamsHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class intParamsAndItemsHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class ClanBargainingHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class itemsShowHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class ClanItemsShowHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class MonthCardHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class SeasonMonthCardHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class MonthSignInHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

class CampHospitalHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

// The world-map march-team missions (sweep, snake, snow monster).
class SlgHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;
};

// The shop mission, run in passes by the result screen.
class ShopHKData : public baseHKData {
 public:
  using baseHKData::baseHKData;
  std::string GeResultDesc(const pbproto::HousekeeperOutput& output) override;

  void SetRefreshTimes(std::int32_t times) { _refreshTimes = times; }
  std::int32_t GetRefreshTimes() const { return _refreshTimes; }
  void SetCurTimes(std::int32_t times) { _curTimes = times; }
  void SetCanBuy(bool canBuy) { _canBuy = canBuy; }
  bool GetCanBuy() const { return _canBuy; }
  void SetMaxRefreshTimes(std::int32_t times) { _maxRefreshTimes = times; }
  // Writes needRefresh into the held input's shop input; nothing without an input.
  void SetNeedRefresh(bool flag);

  std::int32_t _refreshTimes = 1;
  std::int32_t _curTimes = 1;
  bool _canBuy = false;
  std::int32_t _maxRefreshTimes = 0;
};

class HouseKeeperHelper {
 public:
  // The prefix of the registered mission data class names.
  static constexpr std::string_view ClassPrefix = "Game.Home.UI.";

  // The setting key of a mission: the name of its type, or its number without a name.
  static std::string KeyOf(pbproto::HousekeeperMissionType type);

  // Stores the setting and sends the whole set (HousekeeperReqSaveSetting).
  static void Setting(core::GameAgentBase& agent, const pbproto::HousekeeperSetting& setting);
  static void Setting(core::GameAgentBase& agent, const std::string& key, const std::string& value);
  static std::optional<std::string> GetSetting(core::GameAgentBase& agent, const std::string& key);
  // One HousekeeperReqDo with the inputs of the entries that hold one (the shop's left out
  // with filterShop); sent also when none remains.
  static void HousekeeperReqDo(core::GameAgentBase& agent, std::span<const std::shared_ptr<IHousekeeperData>> datas,
                               bool filterShop);
  // Stops the housekeeper's running world-map work.
  static void RequestStopTask(core::GameAgentBase& agent);
  // A new mission data object for the row, by its ClassName (base behaviour when empty or unknown).
  static void GetIHousekeeperData(std::shared_ptr<IHousekeeperData>& data, const config::Housekeeper& config);
  // The team's stamina less what the housekeeper's three task rows reserve of it.
  static std::int64_t GetCoachPrecostValue(core::GameAgentBase& agent, const worldmap::SlgCoachModel& coach);
  static void SetCoachPrecostValue(core::GameAgentBase& agent, const worldmap::SlgCoachModel& coach, std::int32_t taskIndex,
                                   std::int64_t cost);
  // Closes the housekeeper dialog.
  static void CloseAllDialog();

  // The registry of mission data classes, by full name ("Game.Home.UI." + class name).
  using Factory = std::function<std::shared_ptr<IHousekeeperData>(const config::Housekeeper&)>;
  static const Factory* FindClass(std::string_view fullName);
};

}  // namespace home
